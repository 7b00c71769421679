/*
 * Runs the recall window modally from a label or a box code. If the window can't start from what
 * it was given, it is never shown.
 */
#include "open_recall.h"

#include "recolhimento_produto.h"

namespace quality::recall {

namespace {

void show(TF_RecolhimentoProduto &window, bool traced)
{
    // Shown before tracing so the window is already on screen while Rastrear() works; exec() then
    // blocks until it closes.
    window.show();
    if (traced)
        window.Rastrear();
    window.exec();
}

} // namespace

void openRecall(QWidget *parent, db::Database &database, qint64 labelId)
{
    TF_RecolhimentoProduto window(database, parent);
    if (window.iniciarPorEtiqueta(labelId))
        show(window, true);
}

void openRecallFromBox(QWidget *parent, db::Database &database, const QString &boxCode)
{
    TF_RecolhimentoProduto window(database, parent);
    if (boxCode.trimmed().isEmpty())
        show(window, false);
    else if (window.iniciarPorCodigo(boxCode))
        show(window, true);
}

} // namespace quality::recall
