/*
 * Cuts a fixed field from a trimmed code: start 3 with 4 digits plus 2 extra takes "123456" from
 * "0012345678".
 */
#include "barcode.h"

#include <algorithm>

namespace inquiry {

std::optional<QString> cutBoxNumber(const QString &code, BarcodeField box, int extraDigits)
{
    const int count = box.qtdDigitos + extraDigits;
    if (count < 0)
        return std::nullopt;
    const int start = std::max(box.posicao, 1);
    const QString cut = code.trimmed().mid(start - 1, count);
    // mid() shortens the cut without an error when the code ends early.
    if (cut.size() != count)
        return std::nullopt;
    return cut;
}

} // namespace inquiry
