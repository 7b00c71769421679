// Blocking and releasing from the toolbar: the active tab's selection is checked and staged,
// then the block dialog runs the operation.
#include "bloqueio_producao.h"

#include "block_dialog.h"
#include "picking_list.h"

#include "data_grid.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"

#include <QLineEdit>
#include <QToolButton>

namespace quality {

namespace {

// Only marked for translation here; tr looks it up when the warning is shown, in the language of
// that moment.
const char *const kSelectLabels = QT_TRANSLATE_NOOP(
    "quality::TF_BloqueioProducao", "ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!");

} // namespace

void TF_BloqueioProducao::connectBlockActions()
{
    using toolkit::guarded;
    connect(B_Bloquear, &QToolButton::clicked, this, guarded([this] { B_BloquearClick(); }));
    connect(B_Desbloquear, &QToolButton::clicked, this, guarded([this] { B_DesbloquearClick(); }));
}

// Stages the keys the active tab gives for the operation, "B" or "D". False means there were none,
// and then nothing was staged.
bool TF_BloqueioProducao::StageSelectedKeys(const QString &operation)
{
    ScreenTab *tab = activeTab();
    const std::vector<qint64> keys = tab->selectedKeys(operation);
    if (keys.empty())
        return false;
    const bool labels = tab->staging() == ScreenTab::Staging::Labels;
    // A tab of labels stages list 1 and names list 9 as the other one; a tab of documents does the
    // reverse.
    shell::stageKeyList(database_, labels ? kLabelKeyList : kDocumentKeyList, keys,
                        {labels ? kDocumentKeyList : kLabelKeyList});
    return true;
}

void TF_BloqueioProducao::B_BloquearClick()
{
    checkCompany();
    // Only labels are blocked from the screen.
    ScreenTab *tab = activeTab();
    if (tab->staging() != ScreenTab::Staging::Labels || tab->list().recordCount() == 0)
        return;
    // Tells "nothing ticked" apart from "ticked, but no key for this operation", which
    // StageSelectedKeys reports further down with another warning.
    if (tab->countSelectedRows() == 0) {
        toolkit::warning(tr(kSelectLabels));
        return;
    }
    tab->checkSelection(QStringLiteral("B"));
    if (!StageSelectedKeys(QStringLiteral("B"))) {
        toolkit::warning(tr("ATENÇÃO! É necessário selecionar somente Produto(s) com Status "
                            "(Produzida | Devolvida | Recepcionada) para realizar esta operação. Por favor verifique."));
        return;
    }
    // The keys are already staged at this point; the dialog is handed no keys from here, only the
    // operation, the company and the operation type.
    if (!toolkit::confirm(tr("Confirma o Bloqueio dos Produtos selecionados?")))
        return;
    TF_BloqueioProducaoDetalhe dialog(database_, this);
    dialog.tipoOperacao = QStringLiteral("B");
    dialog.V_CodigoEmpresa = double(edtEmpresa->value());
    dialog.V_TipoOperacaoDocumento = 0;
    // The list is searched again only after an accepted dialog; a cancelled one skips the search.
    if (dialog.exec() == QDialog::Accepted)
        B_LocalizarClick();
}

// Follows the path of B_BloquearClick with "D", but also takes tabs that stage documents; labels
// then picks the wording of the question and the operation type.
void TF_BloqueioProducao::B_DesbloquearClick()
{
    checkCompany();
    ScreenTab *tab = activeTab();
    const bool labels = tab->staging() == ScreenTab::Staging::Labels;
    if (tab->list().recordCount() == 0)
        return;
    // Kept for later: a count of exactly 1 decides whether the dialog shows a document number.
    const int selected = tab->countSelectedRows();
    if (selected == 0) {
        toolkit::warning(tr(kSelectLabels));
        return;
    }
    tab->checkSelection(QStringLiteral("D"));
    if (!StageSelectedKeys(QStringLiteral("D"))) {
        toolkit::warning(tr("ATENÇÃO! É necessário selecionar somente Produto(s) com Status "
                            "(Produzida | Devolvida | Recepcionada) para realizar esta operação."));
        return;
    }
    if (!toolkit::confirm(labels ? tr("Confirma o Desbloqueio do(s) Produto(s) selecionado(s)?")
                                 : tr("Confirma o Desbloqueio do(s) Documento(s) selecionado(s)?")))
        return;
    TF_BloqueioProducaoDetalhe dialog(database_, this);
    dialog.tipoOperacao = QStringLiteral("D");
    // One document ticked: show its number (the ticked row, which need not be the current one).
    if (selected == 1 && !labels) {
        const toolkit::DataGrid &grid = *tab->grid();
        // With a single row ticked, the first selected record is that row.
        dialog.Edt_NumeroDocumento->setText(
            grid.value(selectedRecords(grid).front(), QStringLiteral("NUMERO_DOCUMENTO")).toText());
    }
    dialog.V_CodigoEmpresa = double(edtEmpresa->value());
    // 0 for labels, as in B_BloquearClick, and 1 for documents.
    dialog.V_TipoOperacaoDocumento = labels ? 0 : 1;
    if (dialog.exec() == QDialog::Accepted)
        B_LocalizarClick();
}

} // namespace quality
