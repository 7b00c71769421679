// The screen's one search entry point.
#include "bloqueio_producao.h"

namespace quality {

// Searches the active tab: the label search (and the searches of the documents and returns
// tabs) fill this method in. Until then it searches nothing; its callers (the label field's
// exit, the tab change, the situation radio groups, "&Localizar") already reach it.
void TF_BloqueioProducao::B_LocalizarClick()
{
}

} // namespace quality
