#include "error_dialog.h"

#include "accelerators.h"
#include "database.h"
#include "error.h"
#include "messages.h"
#include "owner_window.h"
#include "query.h"
#include "services.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace shell {

const QString TF_Erro::AccountingMarker = QStringLiteral("CTB_ONLINE");
const QStringList TF_Erro::TranslateSql = {QStringLiteral("SELECT mensagem_erro(:1) MENSAGEM")};
const QStringList TF_Erro::RecordSql = {QStringLiteral("SELECT grava_inconsistencia()")};
const QStringList TF_Erro::ResetSql = {QStringLiteral("SELECT zera_inconsistencia()")};
const QStringList TF_Erro::DeleteRecordedSql = {QStringLiteral("DELETE FROM velda_fis.inconsistencia_contabilizacao")};

namespace {

constexpr int kWidth = 479;
constexpr int kHeight = 208;
const QColor Navy(0, 0, 128);

// The background: white, a pale band behind the icon and a thin navy frame, since the dialog
// has no border of its own.
QPixmap backgroundPicture()
{
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, 80, 0);
    band.setColorAt(0, QColor(214, 226, 246));
    band.setColorAt(1, Qt::white);
    painter.fillRect(QRect(0, 0, 80, kHeight), band);
    painter.setPen(QColor(200, 208, 224));
    painter.drawLine(80, kHeight - 46, kWidth - 12, kHeight - 46);
    painter.setPen(Navy);
    painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
    return picture;
}

void runStatement(db::Database &database, const QStringList &sql)
{
    db::Query query(database);
    query.setSql(sql);
    query.execSql();
}

} // namespace

TF_Erro::TF_Erro(db::Database &database, ListFactory listFactory, QWidget *parent)
    : QDialog(parent), database_(database), listFactory_(std::move(listFactory))
{
    setObjectName(QStringLiteral("F_Erro"));
    toolkit::orderAccelerators(this);
    setWindowTitle(tr("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setPixmap(backgroundPicture());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 18, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(88, 16, kWidth - 88 - 14, kHeight - 16 - 54);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(QFont(QStringLiteral("Arial"), 10));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Text, Navy);
    memoPalette.setColor(QPalette::Base, Qt::transparent); // the picture shows through
    Memo1->setPalette(memoPalette);
    Memo1->viewport()->setAutoFillBackground(false);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tr("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setGeometry(kWidth - 14 - 90, kHeight - 38, 90, 28);
    QFont buttonFont = SpeedButton1->font();
    buttonFont.setBold(true);
    SpeedButton1->setFont(buttonFont);
    QPalette buttonPalette = SpeedButton1->palette();
    buttonPalette.setColor(QPalette::ButtonText, Navy);
    SpeedButton1->setPalette(buttonPalette);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(tr("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, toolkit::guarded([this] { Copiarinformaestcnicas1Click(); }));
    Fechar1 = PopupMenu1->addAction(tr("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1); // Enter closes without the menu being open
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
}

TF_Erro::~TF_Erro() = default;

toolkit::UnhandledErrorHandler TF_Erro::unhandledErrorHandler()
{
    return [this](const std::exception_ptr &error) { Translate(error); };
}

void TF_Erro::Translate(const std::exception_ptr &error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const db::ConnectionLost &lost) {
        // Worded by the driver already: the wording routine lives on the lost server. Every
        // statement the user's action still runs fails with the same loss: one message says it,
        // once the action's event is over, so the window behind it is whole again.
        if (lossPending_)
            return;
        lossPending_ = true;
        QTimer::singleShot(0, this, [this, shown = lost.message(), technical = lost.technical(),
                                     owner = QPointer<QWidget>(toolkit::ownerWindow())] {
            showMessage(shown, technical, owner);
            lossPending_ = false;
        });
        return;
    } catch (...) {
    }
    const QString message = toolkit::exceptionText(error);
    if (!message.contains(AccountingMarker, Qt::CaseSensitive)) {
        showMessage(translated(message), message, toolkit::ownerWindow());
        return;
    }
    try {
        showInconsistencies();
    } catch (...) {
        // The handler cannot rethrow into the event loop: the failure goes to the plain box,
        // never back here, so an accounting error in it cannot loop.
        toolkit::error(toolkit::exceptionText(std::current_exception()));
    }
}

void TF_Erro::showMessage(const QString &shown, const QString &technical, QWidget *owner)
{
    sMensagemTecnica = technical;
    Memo1->setPlainText(shown);
    // The dialog is shared and has no parent: without one the window manager places it where
    // it likes, a screen's corner included. Set each time, so no earlier owner, perhaps closed
    // since, keeps it.
    const bool owned = owner && owner != this;
    winId();
    windowHandle()->setTransientParent(owned ? owner->windowHandle() : nullptr);
    if (owned)
        move(owner->frameGeometry().center() - rect().center());
    exec();
}

QString TF_Erro::translated(const QString &message)
{
    try {
        db::Query query(database_);
        query.setSql(TranslateSql);
        query.setParam(QStringLiteral("1"), message);
        query.declareFieldType(QStringLiteral("MENSAGEM"), db::FieldType::Text);
        query.open();
        return query.field(QStringLiteral("MENSAGEM")).toText();
    } catch (...) {
        // Connection lost or no wording routine: the raw text beats an empty box.
        return message;
    }
}

void TF_Erro::showInconsistencies()
{
    runStatement(database_, RecordSql);
    try {
        std::unique_ptr<InconsistencyList> list = listFactory_();
        if (list->reopen())
            list->showModal();
    } catch (...) {
        try {
            resetInconsistencies();
        } catch (...) {
            // The first failure is the one worth reporting.
        }
        throw;
    }
    resetInconsistencies();
}

void TF_Erro::resetInconsistencies()
{
    runStatement(database_, ResetSql);
    runStatement(database_, DeleteRecordedSql);
}

QString TF_Erro::technicalInformation() const
{
    return tr("****** Mensagem Exibida ******\n%1\n\n****** Mensagem Técnica ******\n%2\n")
        .arg(Memo1->toPlainText(), sMensagemTecnica);
}

void TF_Erro::SpeedButton1Click()
{
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    toolkit::setClipboardText(technicalInformation());
}

} // namespace shell
