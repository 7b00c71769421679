#pragma once

#include <QString>

#include <optional>

namespace inquiry {

// One field of a barcode layout: its 1-based start and its digit count (0 and 0 when the layout
// has no such field).
struct BarcodeField {
    int posicao = 0;
    int qtdDigitos = 0;
};

// The box number cut out of a scanned code: `extraDigits` (the factory code printed after the box
// number, when the company prints it) lengthen the box field. A start below 1 counts as 1. Empty
// when the code is too short for the field; an empty layout field cuts an empty box number.
std::optional<QString> cutBoxNumber(const QString &code, BarcodeField box, int extraDigits);

} // namespace inquiry
