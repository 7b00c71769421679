#pragma once

#include <QString>

namespace shell {

// The words the module's statements compute (a label's status, yes and no, a return's
// situation, the operations of a label's history): stored and compared in Portuguese, shown in
// the session's language. Any other text is data and comes back as it is.
QString fixedWordText(const QString &stored);

} // namespace shell
