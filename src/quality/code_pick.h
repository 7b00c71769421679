#pragma once

#include <QString>

#include <functional>

namespace toolkit {
class NumEdit;
}

namespace quality {

// A code field's pick list: the shared search dialog on `statement`, returning its first column
// and searching its second with "Contendo"; a chosen code goes into the field and `exit`
// resolves it.
void pickCode(toolkit::NumEdit *field, const QString &statement, const std::function<void()> &exit);

} // namespace quality
