/*
 * Shows one saved recall case in a window: labels with its header, a grid of customers with their
 * follow-up steps, and a grid of boxes. Data comes in through recarregar, which loads the case
 * into record_, fills the labels and customer rows from it and runs the box query again. A step or
 * the closing is written to the database first and then read back through recarregar, so the
 * window shows what was stored rather than what was typed. The buttons follow from record_ and the
 * current customer row, which is matched to record_ by customer code.
 */
#include "recolhimento_caso.h"

#include "balanco_massa.h"
#include "case_follow_up_statements.h"
#include "case_report.h"
#include "encerrar_recolhimento.h"
#include "etapa_recolhimento.h"

#include "grid_columns.h"
#include "label_expressions.h"

#include "data_grid.h"
#include "formats.h"
#include "guard.h"
#include "messages.h"
#include "report_output.h"
#include "routines.h"
#include "services.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality::recall {

namespace {

// Both grids have a PESO, a CLIENTE and an ENDERECO column, so a column is built from the name of
// its view as well as its field.
const QString kCustomersView = QStringLiteral("cxGridClientesDBTV");
const QString kBoxesView = QStringLiteral("cxGridCaixasDBTV");

// Gives the free functions below a tr() under the context quality::recall::CaseColumns.
// Translations are looked up by that string, so changing it detaches the captions from them.
struct CaseCaptions {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::CaseColumns)
};

// The field names have to match those that fillCustomers gives to openRows. The customer code
// stays hidden from the user, but currentCustomer and escolherCliente depend on it being in the
// rows.
std::vector<toolkit::GridColumn> customerColumns()
{
    const auto column = [](const char *field, const QString &caption, int width = 90) {
        return columns::plain(kCustomersView, field, caption, width);
    };
    return {
        columns::summed(column("CLIENTE", CaseCaptions::tr("Cliente"), 170), toolkit::Summary::Count, ",0"),
        columns::summed(column("CAIXAS", CaseCaptions::tr("Caixas"), 55), toolkit::Summary::Sum, ",0"),
        columns::weight(kCustomersView, "PESO", label::weightCaption(), 80),
        column("NOTAS", CaseCaptions::tr("Notas"), 80),
        column("NOTIFICADO", CaseCaptions::tr("Notificado"), 210),
        column("NOTIFICADO_POR", CaseCaptions::tr("Registrado por"), 140),
        column("ENDERECO", CaseCaptions::tr("Endereço do Cliente"), 180),
        column("LOCALIZADO", CaseCaptions::tr("Localizado e sob controle"), 210),
        column("LOCALIZADO_POR", CaseCaptions::tr("Registrado por"), 140),
        column("DESTINO", CaseCaptions::tr("Destino"), 260),
        column("DESTINO_POR", CaseCaptions::tr("Registrado por"), 140),
        columns::hidden(columns::plain(kCustomersView, "CODIGO_CLIENTE"), false),
    };
}

// Status, warehouse, address and document come twice: as they were at the recall, and as they are
// now under the names ending in _ATUAL. The chamber has only its present value. The fields come
// from sql::kCaseBoxes, so a column added here needs its field there.
std::vector<toolkit::GridColumn> boxColumns()
{
    const auto column = [](const char *field, const QString &caption, int width = 90) {
        return columns::plain(kBoxesView, field, caption, width);
    };
    return {
        columns::summed(column("NUMERO_CAIXA", CaseCaptions::tr("Etiqueta"), 90), toolkit::Summary::Count, ",0"),
        column("DESCRICAO_PRODUTO", CaseCaptions::tr("Descrição Produto"), 150),
        columns::weight(kBoxesView, "PESO", label::weightCaption(), 75),
        columns::fixedWords(column("STATUS_RECOLHIMENTO", CaseCaptions::tr("Status no Recolhimento"), 110)),
        column("ALMOXARIFADO", CaseCaptions::tr("Almoxarifado no Recolhimento"), 130),
        column("ENDERECO", CaseCaptions::tr("Endereço no Recolhimento"), 110),
        column("CLIENTE", CaseCaptions::tr("Cliente"), 150),
        column("NUMERO_NOTA", CaseCaptions::tr("Nota Fiscal"), 70),
        column("DOCUMENTO", CaseCaptions::tr("Documento no Recolhimento"), 110),
        columns::fixedWords(column("STATUS_ATUAL", CaseCaptions::tr("Status Atual"), 100)),
        column("ALMOXARIFADO_ATUAL", CaseCaptions::tr("Almoxarifado Atual"), 120),
        column("CAMARA_ATUAL", CaseCaptions::tr("Câmara Atual"), 100),
        column("ENDERECO_ATUAL", CaseCaptions::tr("Endereço Atual"), 100),
        column("DOCUMENTO_ATUAL", CaseCaptions::tr("Documento Atual"), 100),
        columns::hidden(columns::plain(kBoxesView, "ID_LOTE_ENTRADA"), false),
    };
}


// A step's two cells: what and when, who wrote it and when.
std::pair<db::Value, db::Value> stepCells(const std::optional<StepRecord> &step)
{
    // A step not registered yet gives two default values, so its cells hold neither a text nor an
    // author.
    if (!step)
        return {};
    return {stepText(*step), stepAuthorText(*step)};
}

} // namespace

// The order matters: the buttons and grids are made before the query hooks that use them are set,
// and the first load comes last because it opens both queries.
TF_RecolhimentoCaso::TF_RecolhimentoCaso(db::Database &database, qint64 caseId, QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_Clientes(database), Q_Caixas(database), database_(database), caseId_(caseId)
{
    setObjectName(QStringLiteral("F_RecolhimentoCaso"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    Q_Caixas.setSql(sql::kCaseBoxes);
    Q_Caixas.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    for (const char *text : {"STATUS_RECOLHIMENTO", "STATUS_ATUAL", "DOCUMENTO", "DOCUMENTO_ATUAL"})
        Q_Caixas.declareFieldType(QString::fromLatin1(text), db::FieldType::Text);
    // This field gets a type but has no column in boxColumns, so the grid does not show it.
    Q_Caixas.declareFieldType(QStringLiteral("EM_ESTOQUE_ATUAL"), db::FieldType::Integer);
    // Bound once, since caseId_ stays the same for the life of the window; recarregar can close
    // and reopen the query without binding again.
    Q_Caixas.setParam(QStringLiteral("ID_RECOLHIMENTO"), caseId);

    QStyle *s = style();
    B_Notificado = addToolButton(QStringLiteral("B_Notificado"), tr("&Notificado"),
                                 tr("Registrar a notificação do cliente"), s->standardIcon(QStyle::SP_MessageBoxInformation));
    B_Localizado = addToolButton(QStringLiteral("B_Localizado"), tr("&Localizado"),
                                 tr("Registrar o produto localizado e sob controle no cliente"),
                                 s->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Destino = addToolButton(QStringLiteral("B_Destino"), tr("&Destino"), tr("Registrar o destino dado ao produto"),
                              s->standardIcon(QStyle::SP_ArrowRight));
    B_Encerrar = addToolButton(QStringLiteral("B_Encerrar"), tr("&Encerrar"), tr("Encerrar o recolhimento"),
                               s->standardIcon(QStyle::SP_DialogApplyButton));
    B_BalancoMassa = addToolButton(QStringLiteral("B_BalancoMassa"), tr("&Balanço de Massa"),
                                   tr("Onde está agora cada caixa da chave do recolhimento e quais não têm destino registrado"),
                                   s->standardIcon(QStyle::SP_FileDialogDetailedView));
    B_Imprimir = addToolButton(QStringLiteral("B_Imprimir"), tr("&Imprimir"), tr("Imprimir o relatório do recolhimento"),
                               shell::printerIcon());
    placeExitLast();
    buildLayout();
    resize(1150, 640);

    using toolkit::guarded;
    // The three step buttons share one handler and differ only in the Step they pass;
    // updateButtons decides which of them the current customer allows.
    connect(B_Notificado, &QToolButton::clicked, this, guarded([this] { registrarEtapa(Step::Notified); }));
    connect(B_Localizado, &QToolButton::clicked, this, guarded([this] { registrarEtapa(Step::Located); }));
    connect(B_Destino, &QToolButton::clicked, this, guarded([this] { registrarEtapa(Step::Disposition); }));
    connect(B_Encerrar, &QToolButton::clicked, this, guarded([this] { B_EncerrarClick(); }));
    connect(B_BalancoMassa, &QToolButton::clicked, this, guarded([this] { B_BalancoMassaClick(); }));
    connect(B_Imprimir, &QToolButton::clicked, this, guarded([this] { B_ImprimirClick(); }));
    Q_Clientes.afterOpen = [this](db::Query &) { cxGridClientes->refresh(); };
    // The step buttons depend on the current customer, so they are worked out again when the row
    // changes. The box query needs no such hook, because no button depends on the current box.
    Q_Clientes.afterScroll = [this](db::Query &) { updateButtons(); };
    Q_Caixas.afterOpen = [this](db::Query &) { cxGridCaixas->refresh(); };
    recarregar();
}

TF_RecolhimentoCaso::~TF_RecolhimentoCaso()
{
    // The hooks capture this and lead to record_, the grids and the buttons. record_ is declared
    // after the queries and is therefore destroyed before them, so the hooks are cleared first and
    // a query cannot call into a window that is partly gone.
    Q_Clientes.afterOpen = nullptr;
    Q_Clientes.afterScroll = nullptr;
    Q_Caixas.afterOpen = nullptr;
}

void TF_RecolhimentoCaso::buildLayout()
{
    QWidget *client = clientArea();
    lblCaso = new QLabel(client);
    lblCaso->setObjectName(QStringLiteral("lblCaso"));
    QFont bold = lblCaso->font();
    bold.setBold(true);
    lblCaso->setFont(bold);
    lblChave = new QLabel(client);
    lblChave->setObjectName(QStringLiteral("lblChave"));
    lblMotivo = new QLabel(client);
    lblMotivo->setObjectName(QStringLiteral("lblMotivo"));
    lblSituacao = new QLabel(client);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    lblTempo = new QLabel(client);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));

    PgC_Caso = new QTabWidget(client);
    PgC_Caso->setObjectName(QStringLiteral("PgC_Caso"));
    cxGridClientes = new toolkit::DataGrid(PgC_Caso);
    cxGridClientes->setObjectName(QStringLiteral("cxGridClientes"));
    cxGridClientes->setColumns(customerColumns());
    cxGridClientes->setQuery(&Q_Clientes);
    cxGridCaixas = new toolkit::DataGrid(PgC_Caso);
    cxGridCaixas->setObjectName(QStringLiteral("cxGridCaixas"));
    cxGridCaixas->setColumns(boxColumns());
    cxGridCaixas->setQuery(&Q_Caixas);
    PgC_Caso->addTab(cxGridClientes, tr("Clientes"));
    PgC_Caso->addTab(cxGridCaixas, tr("Caixas: no recolhimento e agora"));

    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    for (QLabel *label : {lblCaso, lblChave, lblMotivo, lblSituacao, lblTempo}) {
        // The labels show stored text such as the reason and user names; as plain text, a "<" in
        // it is displayed and not taken for markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    // The stretch of 1 gives the spare height to the tabs, so the labels above keep to what their
    // text needs.
    layout->addWidget(PgC_Caso, 1);
}

// Runs at construction, after a step dialog and after closing. Pointers got earlier from
// currentCustomer are invalid once it has run.
void TF_RecolhimentoCaso::recarregar()
{
    const CaseCustomer *current = currentCustomer();
    // The code is taken out now because current points into record_.customers, which the load
    // below replaces. 0 stands for no current customer, as on the first load, when Q_Clientes is
    // not open yet.
    const qint64 keep = current ? current->codigoCliente : 0;
    toolkit::BusyCursor busy;
    record_ = loadCase(database_, caseId_);
    showHeader();
    fillCustomers();
    // An open query keeps the rows it has read, so it is closed and opened again to pick up the
    // boxes' present status and place.
    Q_Caixas.close();
    Q_Caixas.open();
    if (keep)
        escolherCliente(keep);
    // Needed even when no customer was kept: the reload may have found the case closed, or without
    // customers.
    updateButtons();
}

void TF_RecolhimentoCaso::showHeader()
{
    const CaseHeader &h = record_.header;
    setWindowTitle(tr("Recolhimento %1 - Empresa %2").arg(h.numero).arg(h.codigoEmpresa));
    // The user name and the time go in through one two-argument arg, which replaces both in a
    // single pass; a "%5" inside the name would stay as text instead of being swapped for the
    // time.
    lblCaso->setText(tr("Recolhimento %1 (%2) da empresa %3, aberto por %4 em %5")
                         .arg(h.numero)
                         .arg(kindName(h.kind))
                         .arg(h.codigoEmpresa)
                         .arg(h.openedBy, toolkit::formatDateTime(h.openedAt)));
    lblChave->setText(caseKeyText(h));
    lblMotivo->setText(tr("Motivo: %1").arg(h.reason));
    lblSituacao->setText(caseSituationText(h));
    // The timing text is set for both real and mock cases, but the label is visible only for a
    // mock recall.
    lblTempo->setVisible(h.kind == CaseKind::Mock);
    lblTempo->setText(mockTimingText(mockTiming(record_)));
}

// Turns record_.customers into rows for the grid, one per customer, without a query of its own.
// record_ must be loaded before this runs.
void TF_RecolhimentoCaso::fillCustomers()
{
    using db::FieldType;
    std::vector<db::Row> rows;
    for (const CaseCustomer &c : record_.customers) {
        const auto [notified, notifiedBy] = stepCells(c.notified);
        const auto [located, locatedBy] = stepCells(c.located);
        const auto [disposed, disposedBy] = stepCells(c.disposition);
        // The values are matched to the columns below by position, so both lists must change
        // together. The address belongs to the notification: a customer not yet notified has a
        // default value there, as well as in the two notification cells.
        rows.push_back({c.codigoCliente, c.cliente, c.boxes, c.weight, c.invoices.join(QStringLiteral(", ")),
                        notified, notifiedBy, c.notified ? db::Value(c.notified->address) : db::Value(), located,
                        locatedBy, disposed, disposedBy});
    }
    Q_Clientes.openRows({columns::dataColumn("CODIGO_CLIENTE", FieldType::Integer), columns::dataColumn("CLIENTE", FieldType::Text),
                         columns::dataColumn("CAIXAS", FieldType::Integer), columns::dataColumn("PESO", FieldType::Decimal),
                         columns::dataColumn("NOTAS", FieldType::Text), columns::dataColumn("NOTIFICADO", FieldType::Text),
                         columns::dataColumn("NOTIFICADO_POR", FieldType::Text), columns::dataColumn("ENDERECO", FieldType::Text),
                         columns::dataColumn("LOCALIZADO", FieldType::Text), columns::dataColumn("LOCALIZADO_POR", FieldType::Text),
                         columns::dataColumn("DESTINO", FieldType::Text), columns::dataColumn("DESTINO_POR", FieldType::Text)},
                        std::move(rows));
}

// Returns a pointer into record_, valid until the next recarregar. It is null when the query is
// closed, has no rows or stands past the end, and also when the row's code is not in record_;
// callers test for that.
const CaseCustomer *TF_RecolhimentoCaso::currentCustomer() const
{
    if (!Q_Clientes.isActive() || Q_Clientes.recordCount() == 0 || Q_Clientes.eof())
        return nullptr;
    const qint64 code = Q_Clientes.field(QStringLiteral("CODIGO_CLIENTE")).toInt();
    for (const CaseCustomer &c : record_.customers)
        if (c.codigoCliente == code)
            return &c;
    return nullptr;
}

// Searches by code because a customer's row number can differ after a reload. Without a match the
// current row stays where it was.
bool TF_RecolhimentoCaso::escolherCliente(qint64 codigoCliente)
{
    const int field = Q_Clientes.fieldIndex(QStringLiteral("CODIGO_CLIENTE"));
    for (int row = 0; row < Q_Clientes.recordCount(); ++row)
        if (Q_Clientes.value(row, field).toInt() == codigoCliente) {
            cxGridClientes->setCurrentRecord(row);
            updateButtons();
            return true;
        }
    return false;
}

// Notification comes first and opens both other steps; the disposition does not wait for the
// location. For a customer notified but not located, Localizado and Destino are both enabled; once
// the disposition is written, Localizado stays enabled until the location is written too. A closed
// case disables the steps and the closing, while mass balance and printing are left alone and
// remain available.
void TF_RecolhimentoCaso::updateButtons()
{
    const bool open = !record_.header.closed();
    const CaseCustomer *c = currentCustomer();
    B_Notificado->setEnabled(open && c && !c->notified);
    B_Localizado->setEnabled(open && c && c->notified && !c->located);
    B_Destino->setEnabled(open && c && c->notified && !c->disposition);
    B_Encerrar->setEnabled(open);
}

void TF_RecolhimentoCaso::registrarEtapa(Step step)
{
    const CaseCustomer *current = currentCustomer();
    // The method is public, so it checks for itself what the disabled buttons prevent in the
    // window.
    if (!current || record_.header.closed())
        return;
    // A copy, because recarregar below replaces record_ and the warning at the end still needs the
    // customer's name.
    const CaseCustomer customer = *current;
    // The dialog gets the write as a callback and keeps its outcome for resultado. The callback
    // holds customer by reference, which works because customer is declared before the dialog and
    // outlives it. The server's clock supplies the time, so it does not depend on the workstation.
    TF_EtapaRecolhimento dialog(
        step, customer, shell::serverDateTime(database_),
        [this, &customer](const StepRecord &record) { return recordStep(database_, caseId_, customer.codigoCliente, record); },
        this);
    const int answer = dialog.exec();
    // Also after a refusal: someone else may have closed the case or written the step meanwhile.
    recarregar();
    if (answer != QDialog::Accepted)
        return;
    // An accepted dialog does not prove that the step was written. With written false, someone had
    // registered it before, and outcome.step carries that earlier record, whose author and text
    // the warning shows.
    const StepOutcome &outcome = dialog.resultado();
    if (!outcome.written)
        toolkit::warning(tr("ATENÇÃO! \"%1\" do cliente %2 já havia sido registrado por %3: %4. O que foi informado "
                            "agora não foi gravado.")
                             .arg(stepName(step), customer.cliente, stepAuthorText(outcome.step), stepText(outcome.step)));
}

// There are two ways to close: with dispositions missing, the user goes through a dialog that
// yields a justification; with none missing, a plain confirmation is enough and the justification
// stays empty. Cancelling either leaves the case open.
void TF_RecolhimentoCaso::B_EncerrarClick()
{
    if (record_.header.closed())
        return;
    // Only a missing disposition counts as pending. With three customers of whom one has a
    // disposition, the dialog gets the other two names, whether or not they were notified or
    // located.
    QStringList pending;
    for (const CaseCustomer &c : record_.customers)
        if (!c.disposition)
            pending << c.cliente;
    QString justification;
    if (!pending.isEmpty()) {
        TF_EncerrarRecolhimento dialog(record_.header.numero, pending, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        justification = dialog.justificativa();
    } else if (!toolkit::confirm(tr("Confirma o encerramento do recolhimento %1?").arg(record_.header.numero))) {
        return;
    }
    const CloseOutcome outcome = closeCase(database_, caseId_, justification);
    // Reloads before the warning, so the window already shows the closed state when the user reads
    // that somebody else closed the case first.
    recarregar();
    if (!outcome.closed)
        toolkit::warning(tr("ATENÇÃO! O recolhimento %1 já havia sido encerrado por %2 em %3.")
                             .arg(record_.header.numero)
                             .arg(outcome.user, toolkit::formatDateTime(outcome.at)));
}

// The balance is computed through the callback from the saved case. It may turn out that there is
// none to show; exibir then returns false and the user gets a message in its place.
void TF_RecolhimentoCaso::B_BalancoMassaClick()
{
    if (!TF_BalancoMassa::exibir(database_, this, caseKeyText(record_.header),
                                 [this] { return caseMassBalance(database_, caseId_); }))
        toolkit::warning(noBalanceText());
}

// Header, customers and boxes are printed as last loaded, whereas the mass balance is computed at
// the time of the call.
void TF_RecolhimentoCaso::printReport(QPagedPaintDevice &device)
{
    caseReport(record_, Q_Caixas, caseMassBalance(database_, caseId_)).print(device);
}

// The suggested file name carries number and company: case 12 of company 3 gives
// Recolhimento_12_empresa_3.pdf.
void TF_RecolhimentoCaso::B_ImprimirClick()
{
    shell::printReport(windowTitle(), [this](QPagedPaintDevice &device) { printReport(device); },
                       tr("Recolhimento_%1_empresa_%2.pdf").arg(record_.header.numero).arg(record_.header.codigoEmpresa));
}

} // namespace quality::recall
