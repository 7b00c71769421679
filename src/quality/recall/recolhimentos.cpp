/*
 * Builds the window that lists saved recall cases and opens the selected one in a modal window.
 * Showing the form fills in a default period and runs the first search; a search checks the dates,
 * gathers the filter widgets into a CaseFilter, binds it to the query and opens it. The grid
 * redraws from the query's open and close hooks, so the search never touches it directly. Closing
 * a case runs the search again and looks the case up by its id to make it current.
 */
#include "recolhimentos.h"

#include "case_list_statements.h"
#include "recolhimento_caso.h"

#include "form_parts.h"
#include "grid_columns.h"

#include "data_grid.h"
#include "guard.h"
#include "lineedits.h"
#include "routines.h"
#include "services.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality::recall {

namespace {

const QString kView = QStringLiteral("cxGridRecolhimentosDBTV");

// caseColumns is a free function and has no tr() of its own; this gives it one. Translations are
// looked up under the context named here, so renaming it detaches the existing ones.
struct ListCaptions {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::CaseListColumns)
};

// The field names have to match the columns of the case query. NUMERO carries a count of the rows,
// since a sum of case numbers would mean nothing.
std::vector<toolkit::GridColumn> caseColumns()
{
    const auto column = [](const char *field, const QString &caption, int width = 90) {
        return columns::plain(kView, field, caption, width);
    };
    return {
        column("CODIGO_EMPRESA", ListCaptions::tr("Empresa"), 55),
        columns::summed(column("NUMERO", ListCaptions::tr("Número"), 55), toolkit::Summary::Count, ",0"),
        columns::fixedWords(column("TIPO", ListCaptions::tr("Tipo"), 70)),
        columns::fixedWords(column("SITUACAO", ListCaptions::tr("Situação"), 75)),
        column("DATA_ABERTURA", ListCaptions::tr("Aberto em"), 120),
        column("USUARIO_ABERTURA", ListCaptions::tr("Aberto por"), 90),
        column("CHAVE", ListCaptions::tr("Chave"), 70),
        column("VALOR_CHAVE", ListCaptions::tr("Valor"), 130),
        column("NUMERO_CAIXA_INICIAL", ListCaptions::tr("Caixa Inicial"), 80),
        column("CAIXAS", ListCaptions::tr("Caixas"), 55),
        column("CLIENTES", ListCaptions::tr("Clientes"), 55),
        column("CLIENTES_DESTINO", ListCaptions::tr("Com Destino"), 75),
        column("DATA_ENCERRAMENTO", ListCaptions::tr("Encerrado em"), 120),
        column("USUARIO_ENCERRAMENTO", ListCaptions::tr("Encerrado por"), 90),
        columns::memo(kView, "MOTIVO", ListCaptions::tr("Motivo"), 200),
        columns::hidden(columns::plain(kView, "ID_RECOLHIMENTO"), false),
    };
}

} // namespace

TF_Recolhimentos::TF_Recolhimentos(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_Recolhimentos(database), database_(database)
{
    setObjectName(QStringLiteral("F_Recolhimentos"));
    setWindowTitle(tr("Recolhimentos"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    prepareCaseList(Q_Recolhimentos);
    B_Localizar = addToolButton(QStringLiteral("B_Localizar"), tr("&Localizar"), tr("Localizar os recolhimentos"),
                                style()->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Abrir = addToolButton(QStringLiteral("B_Abrir"), tr("&Abrir"), tr("Abrir o recolhimento selecionado"),
                            style()->standardIcon(QStyle::SP_DirOpenIcon));
    placeExitLast();
    buildLayout();
    resize(1100, 600);

    using toolkit::guarded;
    connect(B_Localizar, &QToolButton::clicked, this, guarded([this] { B_LocalizarClick(); }));
    connect(B_Abrir, &QToolButton::clicked, this, guarded([this] { B_AbrirClick(); }));
    // The row number of the double click is dropped: B_AbrirClick reads the query's current
    // record, as it does for the button.
    connect(cxGridRecolhimentos, &toolkit::DataGrid::recordDoubleClicked, this, guarded([this](int) { B_AbrirClick(); }));
    // Both hooks use the grid, so they are set after buildLayout has created it.
    Q_Recolhimentos.afterOpen = [this](db::Query &) { cxGridRecolhimentos->refresh(); };
    Q_Recolhimentos.afterClose = [this](db::Query &) { cxGridRecolhimentos->refresh(); };
    updateButtons();
}

TF_Recolhimentos::~TF_Recolhimentos()
{
    // The query is a member and is destroyed after this body. A close at that point would
    // otherwise call a hook into a window already being taken apart.
    Q_Recolhimentos.afterOpen = nullptr;
    Q_Recolhimentos.afterClose = nullptr;
}

void TF_Recolhimentos::buildLayout()
{
    QWidget *client = clientArea();
    QFrame *filters = parts::band(client, QStringLiteral("pnlFiltros"));
    edtDataInicial = parts::dateEdit(filters, QStringLiteral("edtDataInicial"));
    edtDataFinal = parts::dateEdit(filters, QStringLiteral("edtDataFinal"));
    for (toolkit::DateEdit *date : {edtDataInicial, edtDataFinal}) {
        date->setEnabled(true); // the screen's date filters wait for a switch; these are the period itself
        toolkit::paintEditable(date, true);
    }
    cbTipo = new QComboBox(filters);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // The position is the value: B_LocalizarClick casts the index to CaseFilter::Kind, so these
    // items and that enum must keep the same order. The situation box below works the same way
    // with CaseFilter::Situation.
    cbTipo->addItems({tr("Todos"), tr("Real"), tr("Simulado")});
    cbSituacao = new QComboBox(filters);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->addItems({tr("Todas"), tr("Aberto"), tr("Encerrado")});
    auto *row = new QHBoxLayout(filters);
    row->addWidget(parts::caption(filters, QStringLiteral("lblPeriodo"), tr("Período")));
    row->addWidget(edtDataInicial);
    row->addWidget(parts::caption(filters, QStringLiteral("lblAte"), tr("até")));
    row->addWidget(edtDataFinal);
    row->addSpacing(16);
    row->addWidget(parts::caption(filters, QStringLiteral("lblTipo"), tr("Tipo")));
    row->addWidget(cbTipo);
    row->addSpacing(16);
    row->addWidget(parts::caption(filters, QStringLiteral("lblSituacao"), tr("Situação")));
    row->addWidget(cbSituacao);
    row->addStretch();

    cxGridRecolhimentos = new toolkit::DataGrid(client);
    cxGridRecolhimentos->setObjectName(QStringLiteral("cxGridRecolhimentos"));
    cxGridRecolhimentos->setColumns(caseColumns());
    cxGridRecolhimentos->setQuery(&Q_Recolhimentos);

    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(filters);
    layout->addWidget(cxGridRecolhimentos, 1);
}

void TF_Recolhimentos::FormShow()
{
    // The last ninety days of the server's calendar.
    const QDate today = shell::serverDateTime(database_).date();
    // With a server date of 30 June the period starts on 1 April. The dates are set before the
    // search because it reads them from the fields.
    edtDataInicial->setDate(today.addDays(-90));
    edtDataFinal->setDate(today);
    B_LocalizarClick();
}

void TF_Recolhimentos::B_LocalizarClick()
{
    // A date that fails leaves before the query is touched, so the list already on screen stays.
    if (!edtDataInicial->validate() || !edtDataFinal->validate())
        return;
    toolkit::BusyCursor busy;
    CaseFilter filter;
    filter.from = edtDataInicial->date();
    filter.to = edtDataFinal->date();
    filter.kind = CaseFilter::Kind(cbTipo->currentIndex());
    filter.situation = CaseFilter::Situation(cbSituacao->currentIndex());
    bindCaseList(Q_Recolhimentos, filter);
    Q_Recolhimentos.open();
    updateButtons();
}

void TF_Recolhimentos::B_AbrirClick()
{
    // A double click gets here even while the button is disabled, so the empty and closed cases
    // are tested again.
    if (!Q_Recolhimentos.isActive() || Q_Recolhimentos.recordCount() == 0 || Q_Recolhimentos.eof())
        return;
    // The id is copied before the window opens, because the search afterwards reads the list again
    // and can move the current record.
    const qint64 id = Q_Recolhimentos.field(QStringLiteral("ID_RECOLHIMENTO")).toInt();
    {
        // The inner block destroys the case window before the list is read again.
        TF_RecolhimentoCaso window(database_, id, this);
        window.exec();
    }
    // What was done in the case shows in the list; the same case stays current.
    B_LocalizarClick();
    // The case may have left the list, for instance when it was closed while the filter shows open
    // ones. Then no row matches and the current record stays where the search left it.
    for (int row = 0; row < Q_Recolhimentos.recordCount(); ++row)
        if (Q_Recolhimentos.value(row, Q_Recolhimentos.fieldIndex(QStringLiteral("ID_RECOLHIMENTO"))).toInt() == id)
            cxGridRecolhimentos->setCurrentRecord(row);
}

void TF_Recolhimentos::updateButtons()
{
    B_Abrir->setEnabled(Q_Recolhimentos.isActive() && Q_Recolhimentos.recordCount() > 0);
}

} // namespace quality::recall
