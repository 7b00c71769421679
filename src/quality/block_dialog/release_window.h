#pragma once

namespace db {
class Value;
}

namespace quality {

class ReleaseDetailForm;

// Shows a release window of one block document maximized and modal; true when it released.
bool runReleaseWindow(ReleaseDetailForm &window, const db::Value &idBloqueioLoteEntrada);

} // namespace quality
