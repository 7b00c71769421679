/*
 * Shows a finished mass balance in a dialog with two grids, one for the balance lines and one for
 * the boxes without a recorded destination. The caller supplies a function that computes the
 * figures; exibir runs it and, if it gives a result, passes it to mostrar. That method turns the
 * figures into in-memory rows and opens both queries on them, so no SQL is set here. The
 * constructor ties each grid to its query and hooks a refresh to the opening, which is why it must
 * come before any rows are loaded.
 */
#include "balanco_massa.h"

#include "mass_balance_content.h"

#include "grid_columns.h"
#include "label_expressions.h"

#include "data_grid.h"
#include "services.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quality::recall {

namespace {

// Both names are passed to the column helpers, so every column of a grid has to use the name of
// its own view.
const QString kBalanceView = QStringLiteral("cxGridBalancoDBTV");
const QString kMissingView = QStringLiteral("cxGridSemDestinoDBTV");


// Keeps "no figure" apart from zero: a missing value becomes a null cell, while 0.0 stays a
// number.
db::Value orNull(std::optional<double> value)
{
    return value ? db::Value(*value) : db::Value();
}

} // namespace

TF_BalancoMassa::TF_BalancoMassa(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_Balanco(database), Q_SemDestino(database)
{
    setObjectName(QStringLiteral("F_BalancoMassa"));
    setWindowTitle(tr("Balanço de Massa"));
    QWidget *client = clientArea();
    lblChave = new QLabel(client);
    lblChave->setObjectName(QStringLiteral("lblChave"));
    lblContabilizadas = new QLabel(client);
    lblContabilizadas->setObjectName(QStringLiteral("lblContabilizadas"));
    for (QLabel *label : {lblChave, lblContabilizadas}) {
        // Plain text keeps a key containing characters such as < or & from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    using columns::plain;
    cxGridBalanco = new toolkit::DataGrid(client);
    cxGridBalanco->setObjectName(QStringLiteral("cxGridBalanco"));
    // No footer: the rows are lines and totals of one whole, a sum of them means nothing.
    auto decimals = [](toolkit::GridColumn c, const char *format) {
        c.displayFormat = QString::fromLatin1(format);
        return c;
    };
    cxGridBalanco->setColumns({
        plain(kBalanceView, "SITUACAO", tr("Situação"), 190),
        plain(kBalanceView, "CAIXAS", tr("Caixas"), 70),
        decimals(plain(kBalanceView, "PCT_CAIXAS", tr("% Caixas"), 75), ",0.00"),
        decimals(plain(kBalanceView, "PESO", label::weightCaption(), 100), ",0.000"),
        decimals(plain(kBalanceView, "PCT_PESO", tr("% Peso"), 75), ",0.00"),
        plain(kBalanceView, "SEM_PESO", tr("Sem peso"), 70),
    });
    cxGridBalanco->setQuery(&Q_Balanco);

    lblSemDestino = new QLabel(tr("Caixas sem destino registrado"), client);
    lblSemDestino->setObjectName(QStringLiteral("lblSemDestino"));
    cxGridSemDestino = new toolkit::DataGrid(client);
    cxGridSemDestino->setObjectName(QStringLiteral("cxGridSemDestino"));
    // The footer counts boxes on the label column. Unlike the balance lines, these rows are
    // separate boxes, so a total over them has a meaning.
    cxGridSemDestino->setColumns({
        columns::summed(plain(kMissingView, "NUMERO_CAIXA", tr("Etiqueta"), 100), toolkit::Summary::Count, ",0"),
        plain(kMissingView, "PRODUTO", tr("Produto"), 170),
        columns::fixedWords(plain(kMissingView, "STATUS", tr("Status"), 100)),
        plain(kMissingView, "CODIGO_EMPRESA", tr("Empresa"), 60),
        plain(kMissingView, "ALMOXARIFADO", tr("Almoxarifado"), 150),
        plain(kMissingView, "DATA_PRODUCAO", tr("Data Produção"), 120),
        columns::weight(kMissingView, "PESO", label::weightCaption(), 90),
    });
    cxGridSemDestino->setQuery(&Q_SemDestino);

    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lblChave);
    layout->addWidget(lblContabilizadas);
    // The spare height is shared 3 to 2 between the balance grid and the missing boxes, so 500
    // spare pixels split into 300 and 200.
    layout->addWidget(cxGridBalanco, 3);
    layout->addWidget(lblSemDestino);
    layout->addWidget(cxGridSemDestino, 2);
    resize(960, 600);
    // The handlers capture this and use the grids, so they may run only while the dialog is alive.
    // The destructor clears them.
    Q_Balanco.afterOpen = [this](db::Query &) { cxGridBalanco->refresh(); };
    Q_SemDestino.afterOpen = [this](db::Query &) { cxGridSemDestino->refresh(); };
}

TF_BalancoMassa::~TF_BalancoMassa()
{
    // Cleared in the destructor's body, while the queries and grids still exist, so nothing that
    // happens during teardown can call back into a half-destroyed dialog.
    Q_Balanco.afterOpen = nullptr;
    Q_SemDestino.afterOpen = nullptr;
}

// Fills the labels and both grids from one balance. Percentages are taken against the produced
// totals, boxes against boxes and weight against weight, and a percentage that cannot be given
// shows as an empty cell.
void TF_BalancoMassa::mostrar(const QString &chave, const MassBalance &balance)
{
    lblChave->setText(chave);
    lblContabilizadas->setText(accountedText(balance));

    std::vector<db::Row> lines;
    // Each row is a plain list of values matched by position to the columns named in openRows
    // below. A value added or moved here needs the same change there.
    for (const BalanceRow &row : balanceRows(balance))
        lines.push_back({row.caption, qint64(row.figure.boxes), orNull(percentOf(row.figure.boxes, balance.produced.boxes)),
                         row.figure.kg, orNull(percentOf(row.figure.kg, balance.produced.kg)),
                         qint64(row.figure.unweighed)});
    Q_Balanco.openRows({columns::dataColumn("SITUACAO", db::FieldType::Text), columns::dataColumn("CAIXAS", db::FieldType::Integer),
                        columns::dataColumn("PCT_CAIXAS", db::FieldType::Decimal), columns::dataColumn("PESO", db::FieldType::Decimal),
                        columns::dataColumn("PCT_PESO", db::FieldType::Decimal), columns::dataColumn("SEM_PESO", db::FieldType::Integer)},
                       std::move(lines));

    std::vector<db::Row> boxes;
    // An unweighed box keeps a null weight instead of 0, so it can be told apart from a box
    // weighing nothing.
    for (const UnaccountedBox &box : balance.unaccounted)
        boxes.push_back({box.numeroCaixa, box.produto, box.status, box.codigoEmpresa, box.almoxarifado, box.dataProducao,
                         orNull(box.peso)});
    Q_SemDestino.openRows({columns::dataColumn("NUMERO_CAIXA", db::FieldType::Text), columns::dataColumn("PRODUTO", db::FieldType::Text),
                           columns::dataColumn("STATUS", db::FieldType::Text), columns::dataColumn("CODIGO_EMPRESA", db::FieldType::Integer),
                           columns::dataColumn("ALMOXARIFADO", db::FieldType::Text), columns::dataColumn("DATA_PRODUCAO", db::FieldType::DateTime),
                           columns::dataColumn("PESO", db::FieldType::Decimal)},
                          std::move(boxes));
}

// Computes first and shows afterwards. The result tells whether the dialog was shown, not how the
// user closed it.
bool TF_BalancoMassa::exibir(db::Database &database, QWidget *parent, const QString &chave,
                             const std::function<std::optional<MassBalance>()> &balance)
{
    TF_BalancoMassa dialog(database, parent);
    {
        // The inner block ends the busy cursor before exec starts. Without it the cursor would
        // stay busy for as long as the dialog is open.
        toolkit::BusyCursor busy;
        const std::optional<MassBalance> figures = balance();
        // Leaving here destroys the dialog before it was ever shown.
        if (!figures)
            return false;
        dialog.mostrar(chave, *figures);
    }
    // exec blocks until the dialog is closed, so the dialog can live on the stack.
    dialog.exec();
    return true;
}

} // namespace quality::recall
