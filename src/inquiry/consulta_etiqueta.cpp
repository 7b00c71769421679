/*
 * Finds the label of a box from a scanned or typed code and shows its data, history and newest
 * status. A code is kept in DadosEntrada, cut to a box number and handed to openLabel(), which
 * reopens Q_LoteEntrada. From there the query events do the work: its afterOpen fills the fields,
 * sets the buttons and opens Q_Operacoes, whose own afterOpen fills the status and history, while
 * afterClose empties the fields. The window either reads one code after another or, through
 * AbrirFormModoConsulta(), shows one given number with the code field locked.
 */
#include "consulta_etiqueta.h"

#include "barcode.h"
#include "choices.h"
#include "consulta_etiqueta_detalhe.h"
#include "consulta_etiqueta_enderecamento.h"
#include "formats.h"
#include "grid_model.h"
#include "guard.h"
#include "history_panel.h"
#include "impressao_etiquetas_mensagem.h"
#include "inquiry_statements.h"
#include "lineedits.h"
#include "routines.h"
#include "fixed_words.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace inquiry {

namespace {

enum class Shown { Text, Word, Weight, Date, DateTime };

struct LabelField {
    // Column of Q_LoteEntrada, key in fields_ and, after "txt", the object name of the label that
    // shows it, so a change here changes all three.
    const char *field;
    const char *caption; // translated where the screen is built
    Shown shown;
};

// The label's data in the order the screen lays it out, two pairs to a row.
const LabelField kLabelFields[] = {
    {"DESCRICAO", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Produto"), Shown::Text},
    {"NUMERO_LOTE", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Lote"), Shown::Text},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Quantidade"), Shown::Text},
    {"PESO_BRUTO", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Peso Bruto"), Shown::Weight},
    {"TARA_TOTAL", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Tara"), Shown::Weight},
    {"PESO_LIQUIDO", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Peso Líquido"), Shown::Weight},
    {"CAMARA", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Câmara"), Shown::Text},
    {"DATA_PRODUCAO", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Data Produção"), Shown::Date},
    {"DATA_VALIDADE", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Data Validade"), Shown::Date},
    {"ID_PALLET", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Pallet"), Shown::Text},
    {"SITUACAO_PALLET", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Situação Pallet"), Shown::Word},
    {"ID_TABELA_PCP", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Ordem Produção"), Shown::Text},
    {"CODIGO_SIF", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "SIF"), Shown::Text},
    {"ALMOXARIFADO", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Almoxarifado"), Shown::Text},
    {"DATA_ETIQUETA", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Emissão"), Shown::DateTime},
    {"SIGLA", QT_TRANSLATE_NOOP("inquiry::TF_ConsultaEtiqueta", "Habilitação"), Shown::Text},
};

QString shownText(const db::Value &value, Shown shown)
{
    if (value.isNull())
        return {};
    switch (shown) {
    case Shown::Weight: return toolkit::formatWeight(value.toDouble());
    case Shown::Date: return toolkit::formatDate(value.toDateTime().date());
    case Shown::DateTime: return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case Shown::Word: return shell::fixedWordText(value.toText());
    case Shown::Text: break;
    }
    // As the grids show a value without a format: a decimal with its comma.
    return toolkit::formatCell(value, QString());
}

void setAddressLook(QLabel *link, bool bold)
{
    QFont font = link->font();
    font.setUnderline(true);
    font.setBold(bold);
    link->setFont(font);
}

} // namespace

TF_ConsultaEtiqueta::TF_ConsultaEtiqueta(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_ParametoCodigoBarras(database), Q_LoteEntrada(database),
      Q_Operacoes(database), database_(database)
{
    setObjectName(QStringLiteral("F_ConsultaEtiqueta"));
    setWindowTitle(tr("Consulta Etiqueta"));
    prepareBarcodeLayoutQuery(Q_ParametoCodigoBarras);
    prepareLabelQuery(Q_LoteEntrada);
    prepareHistoryQuery(Q_Operacoes);

    B_Sair->setText(tr("<F10> &Sair"));
    toolBar()->addSeparator();
    btnLocalizar = addToolButton(QStringLiteral("btnLocalizar"), tr("<F9> &Localizar"),
                                 tr("Localiza Etiqueta"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    B_DetalhesEtiqueta = addToolButton(QStringLiteral("B_DetalhesEtiqueta"), tr("Detalhes"),
                                       tr("Detalhes Etiqueta"), style()->standardIcon(QStyle::SP_FileDialogInfoView));
    B_DetalhesEtiqueta->setEnabled(false);
    B_Recolhimento = addToolButton(QStringLiteral("B_Recolhimento"), tr("Re&colhimento"),
                                   tr("Recolhimento de Produto"), style()->standardIcon(QStyle::SP_BrowserReload));
    B_Recolhimento->setEnabled(false);

    messageBox = new TF_ImpressaoEtiquetasMensagem(this);
    // Creates the widgets that the connections and query events below use, so it must run before
    // them.
    buildLayout();

    // The form sees F9 and F10 first; F9 searches also while its button is hidden.
    const auto key = [this](Qt::Key shortcut) {
        // A shortcut works only once its action is added to a widget; the window context then
        // catches the key wherever the focus is inside the window.
        auto *action = new QAction(this);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    QAction *f9 = key(Qt::Key_F9), *f10 = key(Qt::Key_F10);

    using toolkit::guarded;
    connect(f9, &QAction::triggered, this, guarded([this] { btnLocalizarClick(); }));
    connect(f10, &QAction::triggered, B_Sair, &QToolButton::click);
    connect(btnLocalizar, &QToolButton::clicked, this, guarded([this] { btnLocalizarClick(); }));
    connect(B_DetalhesEtiqueta, &QToolButton::clicked, this, guarded([this] { B_DetalhesEtiquetaClick(); }));
    connect(B_Recolhimento, &QToolButton::clicked, this, guarded([this] { B_RecolhimentoClick(); }));
    // Typed codes only: query mode decodes its number itself, and greying the field must not leave it twice.
    connect(edtCodBar, &QLineEdit::editingFinished, this, guarded([this] {
                if (!edtCodBar->isReadOnly())
                    edtCodBarExit();
            }));
    connect(lblEndereco, &toolkit::ClickLabel::clicked, this, guarded([this] { lblEnderecoClick(); }));
    connect(lblEndereco, &toolkit::ClickLabel::mouseEntered, this, guarded([this] { lblEnderecoMouseEnter(); }));
    connect(lblEndereco, &toolkit::ClickLabel::mouseLeft, this, guarded([this] { lblEnderecoMouseLeave(); }));

    Q_LoteEntrada.afterOpen = [this](db::Query &) { Q_LoteEntradaAfterOpen(); };
    // Also runs on the close that openLabel() makes before a new search, so the fields of the
    // earlier label are emptied before the new one is read.
    Q_LoteEntrada.afterClose = [this](db::Query &) {
        B_DetalhesEtiqueta->setEnabled(false);
        B_Recolhimento->setEnabled(false);
        showFields();
    };
    Q_Operacoes.afterOpen = [this](db::Query &) { Q_OperacoesAfterOpen(); };
}

TF_ConsultaEtiqueta::~TF_ConsultaEtiqueta()
{
    // The queries close as they are destroyed, after the fields their events would fill.
    Q_LoteEntrada.afterClose = nullptr;
}

void TF_ConsultaEtiqueta::buildLayout()
{
    QWidget *client = clientArea();

    auto *reading = new QGroupBox(tr("Leitura"), client);
    cbCodBarManual = new QCheckBox(tr("Informar Manualmente"), reading);
    cbCodBarManual->setObjectName(QStringLiteral("cbCodBarManual"));
    edtCodBar = new QLineEdit(reading);
    edtCodBar->setObjectName(QStringLiteral("edtCodBar"));
    QFont codeFont = edtCodBar->font();
    codeFont.setPointSize(codeFont.pointSize() + 4);
    codeFont.setBold(true);
    edtCodBar->setFont(codeFont);
    auto *readingLayout = new QHBoxLayout(reading);
    readingLayout->addWidget(cbCodBarManual);
    readingLayout->addWidget(edtCodBar, 1);

    auto *data = new QGroupBox(client);
    auto *grid = new QGridLayout(data);
    grid->setHorizontalSpacing(8);
    const auto value = [data](const QString &name) {
        auto *label = new QLabel(data);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText); // database text, never markup
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumWidth(120);
        return label;
    };
    int at = 0;
    for (const LabelField &f : kLabelFields) {
        const QString field = QString::fromLatin1(f.field);
        QLabel *shown = value(QStringLiteral("txt") + field);
        fields_.insert(field, shown);
        // Each pair takes a caption column and a value column: the sixth field, at = 5, goes to
        // row 2 with its caption in column 2 and its value in column 3.
        const int row = at / 2, column = (at % 2) * 2;
        grid->addWidget(new QLabel(tr(f.caption), data), row, column);
        grid->addWidget(shown, row, column + 1);
        ++at;
    }
    // Rounds up to the first free row: 16 fields fill rows 0 to 7 and give 8, and an odd count
    // would still not share its last row.
    const int next = (at + 1) / 2;
    lblEndereco = new toolkit::ClickLabel(data);
    lblEndereco->setObjectName(QStringLiteral("lblEndereco"));
    lblEndereco->setTextFormat(Qt::PlainText); // a link by its font and colour, not by markup
    QPalette navy = lblEndereco->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblEndereco->setPalette(navy);
    setAddressLook(lblEndereco, true);
    grid->addWidget(new QLabel(tr("Endereço"), data), next, 0);
    grid->addWidget(lblEndereco, next, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Detalhes Etiqueta"), data), next + 1, 0);
    pnlStatus = new QLabel(data);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setTextFormat(Qt::PlainText);
    pnlStatus->setAlignment(Qt::AlignCenter);
    pnlStatus->setMinimumHeight(28);
    pnlStatus->setVisible(false);
    grid->addWidget(pnlStatus, next + 1, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *historyBox = new QGroupBox(tr("Histórico"), client);
    ctrlgrdOperacao = new HistoryPanel(historyBox);
    ctrlgrdOperacao->setObjectName(QStringLiteral("ctrlgrdOperacao"));
    auto *historyLayout = new QVBoxLayout(historyBox);
    historyLayout->addWidget(ctrlgrdOperacao);

    auto *left = new QVBoxLayout;
    left->addWidget(reading);
    left->addWidget(data);
    left->addStretch();
    auto *layout = new QHBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(left, 1);
    layout->addWidget(historyBox, 1);
    resize(1100, 640);
}

// Opens the window modally for one number and returns when it is closed; a blank number returns at
// once without a window. The flag has to be set before exec(), because FormShow() reads it while
// the window is coming up.
void TF_ConsultaEtiqueta::AbrirFormModoConsulta(const QString &numeroEtiqueta)
{
    if (numeroEtiqueta.trimmed().isEmpty())
        return;
    modoConsulta = true;
    edtCodBar->setText(numeroEtiqueta);
    exec();
}

void TF_ConsultaEtiqueta::FormShow()
{
    // After the window is up, so a message about the number shows over it.
    if (modoConsulta)
        QTimer::singleShot(0, this, toolkit::guarded([this] { startConsultation(); }));
}

// Locks the code field and decodes the number already in it. edtCodBarExit() is called directly,
// as the editingFinished handler passes over a read-only field.
void TF_ConsultaEtiqueta::startConsultation()
{
    toolkit::paintEditable(edtCodBar, false);
    // Read-only comes before disabling, which can take the focus away and emit editingFinished; by
    // then the handler must already see the field as read-only.
    edtCodBar->setReadOnly(true);
    edtCodBar->setEnabled(false);
    cbCodBarManual->setEnabled(false);
    lblEndereco->clear();
    edtCodBarExit();
    // A toolbar shows and hides its buttons through their actions.
    for (QAction *action : toolBar()->actions())
        if (toolBar()->widgetForAction(action) == btnLocalizar)
            action->setVisible(false);
}

void TF_ConsultaEtiqueta::edtCodBarExit()
{
    const QString code = edtCodBar->text().trimmed();
    // Leaving an empty field is no search: the label on screen stays and no message appears.
    if (code.isEmpty())
        return;
    // Kept apart from the field, whose text is replaced by the box number once the code is
    // decoded.
    DadosEntrada = code;
    DecodeAndFindLabel();
}

std::optional<QString> TF_ConsultaEtiqueta::decodeBoxNumber()
{
    // The namespace is needed, since the plain name would find this member and not the free
    // function.
    return inquiry::decodeBoxNumber(database_, Q_ParametoCodigoBarras, DadosEntrada);
}

// Runs the whole path for one code. A code that can't be cut leaves the field and the label on
// screen as they are. A box that isn't found clears the field, with the old label's data already
// gone because openLabel() closed the query. A box that is found beeps and leaves its number
// selected, so the next scan replaces it.
void TF_ConsultaEtiqueta::DecodeAndFindLabel()
{
    const std::optional<QString> cut = decodeBoxNumber();
    if (!cut) {
        showMessage(tr("Código de barra inválido !"));
        return;
    }
    numero_caixa = *cut;
    edtCodBar->setText(numero_caixa);
    openLabel(numero_caixa.trimmed());
    if (Q_LoteEntrada.recordCount() == 0) {
        edtCodBar->clear();
        if (!messageBox->isVisible())
            showMessage(tr("Caixa não localizada !"));
        return;
    }
    QApplication::beep();
    edtCodBar->selectAll();
}

// Takes the field's text as the box number itself, without cutting it by a barcode layout, and
// gives neither beep nor message of its own when nothing is found.
void TF_ConsultaEtiqueta::btnLocalizarClick()
{
    openLabel(edtCodBar->text().trimmed());
}

// The order matters: closing runs afterClose, which blanks the fields and disables the buttons, so
// if open() fails no data of the earlier label remains in them; the parameter is then set before
// the statement runs with it.
void TF_ConsultaEtiqueta::openLabel(const QString &numeroCaixa)
{
    Q_LoteEntrada.close();
    Q_LoteEntrada.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    Q_LoteEntrada.open();
}

void TF_ConsultaEtiqueta::showMessage(const QString &text)
{
    messageBox->showMessage(text);
}

void TF_ConsultaEtiqueta::Q_LoteEntradaAfterOpen()
{
    const bool found = Q_LoteEntrada.recordCount() > 0;
    B_DetalhesEtiqueta->setEnabled(found);
    // Also needs a callback in abrirRecolhimento, so without one the button stays disabled even
    // for a label that was found.
    B_Recolhimento->setEnabled(found && abrirRecolhimento);
    showFields();
    if (!found)
        return;
    Q_Operacoes.close();
    Q_Operacoes.setParam(QStringLiteral("NUMERO_CAIXA"), Q_LoteEntrada.field(QStringLiteral("NUMERO_CAIXA")));
    Q_Operacoes.open();
}

// The status panel shows the newest operation (the first row): its status in its colour.
void TF_ConsultaEtiqueta::Q_OperacoesAfterOpen()
{
    const bool any = Q_Operacoes.recordCount() > 0;
    // Without an operation the colour is null and the text below empty, but statusColour() is
    // still called and the panel is still shown.
    const db::Value cor = any ? Q_Operacoes.value(0, Q_Operacoes.fieldIndex(QStringLiteral("COR"))) : db::Value();
    pnlStatus->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; font-weight: bold; }")
                                 .arg(colourOf(statusColour(cor)).name()));
    pnlStatus->setVisible(true);
    pnlStatus->setText(
        any ? shell::fixedWordText(Q_Operacoes.value(0, Q_Operacoes.fieldIndex(QStringLiteral("STATUS"))).toText())
            : QString());
    ctrlgrdOperacao->setCards(historyCards(Q_Operacoes));
}

// Serves both events: with an open query that has a row it fills the fields, otherwise it empties
// them. The query's fields are thus read only when there is a row.
void TF_ConsultaEtiqueta::showFields()
{
    const bool row = Q_LoteEntrada.isActive() && Q_LoteEntrada.recordCount() > 0;
    for (const LabelField &f : kLabelFields) {
        const QString field = QString::fromLatin1(f.field);
        fields_.value(field)->setText(row ? shownText(Q_LoteEntrada.field(field), f.shown) : QString());
    }
    lblEndereco->setText(row ? Q_LoteEntrada.field(QStringLiteral("ENDERECO")).toText() : QString());
}

// Returns the text as the screen shows it, formatted, and not the query's value. The address has a
// label of its own outside fields_; a name found in neither gives an empty text.
QString TF_ConsultaEtiqueta::shownField(const QString &field) const
{
    if (field == QLatin1String("ENDERECO"))
        return lblEndereco->text();
    const QLabel *shown = fields_.value(field);
    return shown ? shown->text() : QString();
}

// Reads the addressing rows before the dialog is shown, so that a label without them gets a
// message in place of an empty window. An empty link means there is no label or no address, and
// the click does nothing.
void TF_ConsultaEtiqueta::lblEnderecoClick()
{
    if (lblEndereco->text().isEmpty())
        return;
    TF_ConsultaEtiquetaEnderecamento addressing(database_, this);
    addressing.Q_Enderecamento.close();
    addressing.Q_Enderecamento.setParam(QStringLiteral("ID_LOTE_ENTRADA"),
                                        Q_LoteEntrada.field(QStringLiteral("ID_LOTE_ENTRADA")));
    addressing.Q_Enderecamento.open();
    if (addressing.Q_Enderecamento.recordCount() > 0)
        addressing.exec();
    else
        showMessage(tr("Etiqueta sem Histórico de Endereçamento!"));
}

// The link starts bold, loses the bold when the mouse first leaves and regains it on entry;
// without an address it gets no hand cursor.
void TF_ConsultaEtiqueta::lblEnderecoMouseEnter()
{
    if (lblEndereco->text().isEmpty())
        return;
    lblEndereco->setCursor(Qt::PointingHandCursor);
    setAddressLook(lblEndereco, true);
}

void TF_ConsultaEtiqueta::lblEnderecoMouseLeave()
{
    if (lblEndereco->text().isEmpty())
        return;
    lblEndereco->unsetCursor();
    setAddressLook(lblEndereco, false);
}

void TF_ConsultaEtiqueta::B_DetalhesEtiquetaClick()
{
    // The button is enabled only once a label's row was found and disabled when the query closes,
    // so this test also covers the fields read below.
    if (!B_DetalhesEtiqueta->isEnabled())
        return;
    TF_ConsultaEtiquetaDetalhe detail(database_, this);
    detail.exibirDetalhes(Q_LoteEntrada.field(QStringLiteral("ID_LOTE_ENTRADA")),
                          Q_LoteEntrada.field(QStringLiteral("DATA_PRODUCAO")).toDateTime().date());
}

void TF_ConsultaEtiqueta::B_RecolhimentoClick()
{
    // Tests both again, so a direct call with no label or no callback does nothing.
    if (!B_Recolhimento->isEnabled() || !abrirRecolhimento)
        return;
    abrirRecolhimento(Q_LoteEntrada.field(QStringLiteral("ID_LOTE_ENTRADA")).toInt());
}

} // namespace inquiry
