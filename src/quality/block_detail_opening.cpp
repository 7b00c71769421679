// Opening the release windows of one block document from the documents and returns tabs.
#include "bloqueio_producao.h"

#include "document_block_detail.h"
#include "return_block_detail.h"

namespace quality {

namespace {

// Shows the window maximized and modal on the block; true when it released.
bool runReleaseWindow(ReleaseDetailForm &window, const db::Value &idBloqueioLoteEntrada)
{
    window.loadBlock(idBloqueioLoteEntrada);
    window.V_TipoOperacao = QStringLiteral("D");
    window.setWindowFlags(window.windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint);
    window.setWindowState(Qt::WindowMaximized);
    return window.exec() == QDialog::Accepted;
}

} // namespace

void TF_BloqueioProducao::Spb_DetalhesDocumentosBloqueioClick()
{
    TF_BloqueioProducaoDetalheDocumento window(database_, this);
    if (runReleaseWindow(window, Qr_Bloqueio_Lote_Entrada.field(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"))))
        B_LocalizarClick();
}

void TF_BloqueioProducao::openReturnBlockDetail(const db::Value &idBloqueioLoteEntrada)
{
    TF_BloqueioProducaoDetalheDevolucao window(database_, this);
    if (runReleaseWindow(window, idBloqueioLoteEntrada))
        B_LocalizarClick();
}

} // namespace quality
