// Blocking and releasing from the screen: the selection checks, the staged keys and the dialog.
#include "bloqueio_producao.h"

#include "block_dialog.h"
#include "documents_tab.h"
#include "picking_list.h"
#include "returns_tab.h"
#include "data_grid.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"
#include "transaction.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace quality {

namespace {

// Compared with the upper-cased status, so entries must be in capitals.
const QStringList kBlockableStatuses = {QStringLiteral("PRODUZIDA"), QStringLiteral("DEVOLVIDA"),
                                        QStringLiteral("RECEPCIONADA")};

const QString kSelectLabels = QStringLiteral("ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!");
const QString kOnlyStatuses = QStringLiteral(
    "ATENÇÃO! É necessário selecionar somente Produto(s) com Status (Produzida | Devolvida | Recepcionada) para realizar "
    "esta operação.");

// The ticked rows of the label list, also rows a grid filter hides: the rows a label block or
// release stages, so the rows its checks look at.
std::vector<int> tickedLabelRows(const db::Query &labels)
{
    // Holds row numbers of the query: ticks of 1, 0, 1 give rows 0 and 2.
    std::vector<int> rows;
    const int selection = labels.fieldIndex(QStringLiteral("SELECIONADO"));
    for (int row = 0; row < labels.recordCount(); ++row)
        if (labels.value(row, selection).toInt() == 1)
            rows.push_back(row);
    return rows;
}

} // namespace

void TF_BloqueioProducao::connectBlockActions()
{
    using toolkit::guarded;
    connect(B_Bloquear, &QToolButton::clicked, this, guarded([this] { B_BloquearClick(); }));
    connect(B_Desbloquear, &QToolButton::clicked, this, guarded([this] { B_DesbloquearClick(); }));
}

// Null on a page that is not a ScreenTab, which the methods below take as the label list.
ScreenTab *TF_BloqueioProducao::activeTab() const
{
    return qobject_cast<ScreenTab *>(PgC_ControleQualidade->currentWidget());
}

toolkit::DataGrid *TF_BloqueioProducao::activeGrid() const
{
    const ScreenTab *tab = activeTab();
    return tab ? tab->grid() : cxGridLoteEntrada;
}

// Falls back to Q_LoteEntrada just as activeGrid and CountSelectedRows fall back to the label
// list; the three have to agree, or rows would be counted in one list and read from another.
db::Query &TF_BloqueioProducao::activeList()
{
    ScreenTab *tab = activeTab();
    return tab ? tab->list() : Q_LoteEntrada;
}

int TF_BloqueioProducao::CountSelectedRows() const
{
    const ScreenTab *tab = activeTab();
    return tab ? tab->countSelectedRows() : int(tickedLabelRows(Q_LoteEntrada).size());
}

// Counts the ticked labels by state, then refuses on the first rule broken. The mixed selection is
// tested first: two blocked labels and one free get the warning about mixing, whichever button was
// pressed. Past that test the selection is all blocked or all free, so the later tests need one
// count each. Nothing is returned; a refusal ends in silentAbort, and the click handlers go
// straight on to staging if this returns.
void TF_BloqueioProducao::CheckLabelSelection(const QString &operation)
{
    const int situation = Q_LoteEntrada.fieldIndex(QStringLiteral("SITUACAO_BLOQUEIO"));
    const int document = Q_LoteEntrada.fieldIndex(QStringLiteral("NUMERO_DOCUMENTO"));
    int blocked = 0, free = 0, documented = 0;
    for (int row : tickedLabelRows(Q_LoteEntrada)) {
        // Only the text 1 means blocked; an empty or any other value counts as free.
        if (Q_LoteEntrada.value(row, situation).toText() == u"1")
            ++blocked;
        else
            ++free;
        if (!Q_LoteEntrada.value(row, document).toText().isEmpty())
            ++documented;
    }
    const auto refuse = [](const QString &warning) {
        toolkit::warning(warning);
        toolkit::silentAbort();
    };
    if (blocked > 0 && free > 0)
        refuse(QStringLiteral("Não é permitido selecionar etiquetas Bloqueadas e Desbloqueadas ao mesmo tempo! "
                              "Por favor, refaça a seleção!"));
    if (operation == u"B" && blocked > 0)
        refuse(QStringLiteral("Para utilizar o botão \"Bloquear\" é necessário selecionar registros desbloqueados! "
                              "Por favor, refaça a seleção!"));
    if (operation == u"D" && free > 0)
        refuse(QStringLiteral("Para utilizar o botão \"Desbloquear\" é necessário selecionar registros bloqueados! "
                              "Por favor, refaça a seleção!"));
    // Tested for a release only; when blocking, a document number on the label is no obstacle
    // here.
    if (operation == u"D" && documented > 0)
        refuse(QStringLiteral("Para desbloquear etiquetas que possuem Número de Documento, utilize a aba Documentos "
                              "Bloqueados! Por favor, refaça a seleção!"));
}

// Refills the key lists that the dialog's operation works from and tells whether anything was
// staged. On the label list, false also comes from the first label whose status does not allow
// blocking, with the current record moved to it so the user sees which one.
bool TF_BloqueioProducao::StageSelectedKeys(const QString &operation)
{
    // Staged in a transaction of their own: one commit for the whole list, not one per key.
    db::Transaction staging(database_);
    // Both lists are emptied whichever tab is active, so keys left by an earlier request, even one
    // cancelled after staging, do not join this one.
    shell::clearKeyList(database_, kLabelKeyList);
    shell::clearKeyList(database_, kDocumentKeyList);
    bool staged = false;
    if (ScreenTab *tab = activeTab()) {
        staged = tab->stageSelectedKeys(operation);
    } else {
        cxGridLoteEntrada->expandAll();
        const int status = Q_LoteEntrada.fieldIndex(QStringLiteral("STATUS"));
        const int id = Q_LoteEntrada.fieldIndex(QStringLiteral("ID_LOTE_ENTRADA"));
        for (int row : tickedLabelRows(Q_LoteEntrada)) {
            // Status limits blocking only; a release takes each ticked row.
            if (operation == u"B" && !kBlockableStatuses.contains(Q_LoteEntrada.value(row, status).toText().toUpper())) {
                staging.commit(); // what was staged stays staged, as the next request clears it
                cxGridLoteEntrada->setCurrentRecord(row);
                return false;
            }
            shell::addKeyToList(database_, kLabelKeyList, Q_LoteEntrada.value(row, id).toInt());
            staged = true;
        }
    }
    // Committed before the caller asks for confirmation, so this transaction is not held open
    // while the user decides.
    staging.commit();
    return staged;
}

void TF_BloqueioProducao::B_BloquearClick()
{
    if (Q_LoteEntrada.recordCount() == 0)
        return;
    if (CountSelectedRows() == 0) {
        toolkit::warning(kSelectLabels);
        return;
    }
    // Runs before staging: a refused selection then leaves the key lists untouched.
    CheckLabelSelection(QStringLiteral("B"));
    if (!StageSelectedKeys(QStringLiteral("B"))) {
        toolkit::warning(kOnlyStatuses + QStringLiteral(" Por favor verifique."));
        return;
    }
    if (!toolkit::confirm(QStringLiteral("Confirma o ") + QStringLiteral("Bloqueio")
                          + QStringLiteral(" dos Produtos selecionados?")))
        return;
    // The dialog gets no rows, just the kind of operation and the company; these must be set
    // before exec, as its captions and reason list depend on the kind.
    TF_BloqueioProducaoDetalhe dialog(database_, this);
    dialog.tipoOperacao = QStringLiteral("B");
    dialog.V_CodigoEmpresa = double(edtEmpresa->value());
    dialog.V_TipoOperacaoDocumento = 0;
    // A cancelled or failed dialog leaves the list as it is; only an accepted one searches again.
    if (dialog.exec() == QDialog::Accepted)
        B_LocalizarClick();
}

void TF_BloqueioProducao::B_DesbloquearClick()
{
    QWidget *tab = PgC_ControleQualidade->currentWidget();
    const bool labels = tab == TbS_Etiquetas;
    if (activeList().recordCount() == 0)
        return;
    const int selected = CountSelectedRows();
    if (selected == 0) {
        toolkit::warning(kSelectLabels);
        return;
    }
    CheckLabelSelection(QStringLiteral("D"));
    if (!StageSelectedKeys(QStringLiteral("D"))) {
        toolkit::warning(kOnlyStatuses);
        return;
    }
    if (!toolkit::confirm(labels ? QStringLiteral("Confirma o Desbloqueio do(s) Produto(s) selecionado(s)?")
                                 : QStringLiteral("Confirma o Desbloqueio do(s) Documento(s) selecionado(s)?")))
        return;
    TF_BloqueioProducaoDetalhe dialog(database_, this);
    dialog.tipoOperacao = QStringLiteral("D");
    // One document ticked: show its number (the ticked row, which need not be the current one).
    if (selected == 1 && !labels) {
        // Taking the front record needs a ticked one, which the count of one above provides.
        const toolkit::DataGrid &grid = *activeGrid();
        dialog.Edt_NumeroDocumento->setText(
            grid.value(selectedRecords(grid).front(), QStringLiteral("NUMERO_DOCUMENTO")).toText());
    }
    dialog.V_CodigoEmpresa = double(edtEmpresa->value());
    // With 0 the dialog signs for the staged labels, with another value for the staged documents.
    dialog.V_TipoOperacaoDocumento = labels ? 0 : 1;
    if (dialog.exec() == QDialog::Accepted)
        B_LocalizarClick();
}

} // namespace quality
