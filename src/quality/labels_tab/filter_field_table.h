#pragma once

#include "codefield.h"

#include <QString>

// The filter fields of the labels tab that the generic handlers serve (btnClick, edtExit,
// edtKeyDown): per field stem, its pick-list, its description statement and its empty caption.
namespace quality {

// What the statements depend on besides the typed code.
struct FilterContext {
    qint64 empresaCorrente = 0;  // lookup company; 0 lets every company through
    qint64 camara = 0;           // the camera field's value
    qint64 ordemRecebimento = 0; // the receiving-order field's value
};

struct FilterField {
    const char *stem; // the name without its prefix: "Camara" for edtCamara, btnCamara, txtCamara
    const char *caption; // as the tab shows it, translated in the tab's context
    toolkit::EmptyCaption emptyCaption;
    QString (*pickList)(const FilterContext &);
    // nullptr: the field has no description (the origin fields).
    QString (*description)(const FilterContext &);
    // Whether edtExit resolves the field (the four origin fields have exit handlers of their own).
    bool resolvedByExit;
};

// The row of a stem; nullptr when the table has none.
const FilterField *filterField(const QString &stem);

} // namespace quality
