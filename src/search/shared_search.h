#pragma once

namespace search {

class TF_PesquisaGlobal5;

// The module's one search dialog, shared by every lookup button: made at the first DBSync and
// released at LibExit by the plug-in.
TF_PesquisaGlobal5 &F_PesquisaGlobal5();
void setSharedSearchDialog(TF_PesquisaGlobal5 *dialog);

} // namespace search
