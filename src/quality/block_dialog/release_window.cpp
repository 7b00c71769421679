/*
 * Runs a release window as a maximized modal dialog, loading the block before exec shows it and
 * reducing the dialog's result to true for Accepted alone.
 */
#include "release_window.h"
#include "release_detail_form.h"

namespace quality {

bool runReleaseWindow(ReleaseDetailForm &window, const db::Value &idBloqueioLoteEntrada)
{
    window.loadBlock(idBloqueioLoteEntrada);
    window.V_TipoOperacao = QStringLiteral("D");
    window.setWindowFlags(window.windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint);
    window.setWindowState(Qt::WindowMaximized);
    return window.exec() == QDialog::Accepted;
}

} // namespace quality
