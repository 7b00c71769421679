#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QLabel;

namespace db {
class Database;
}

namespace toolkit {
class NumEdit;
}

// The responsible-sector and reason code fields of the screen and its release windows: how a
// typed code resolves, and their pick-lists.
namespace quality {

enum class ReasonKind { Block, Release };

// Resolves the sector code of `field` into `caption` and returns its internal id (0 for a blank
// code). An unknown or inactive sector warns, empties the caption, keeps the focus in the field
// and aborts the handler; 0 shows `blankCaption`.
qint64 resolveSectorCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption);

// The same for a reason, which must also be of `kind`.
qint64 resolveReasonCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption,
                         ReasonKind kind);

// The shared search dialog over the active sectors / the active reasons of `kind`; a chosen
// code goes into the field and `exit` resolves it.
void pickSectorCode(toolkit::NumEdit *field, const std::function<void()> &exit);
void pickReasonCode(toolkit::NumEdit *field, ReasonKind kind, const std::function<void()> &exit);

} // namespace quality
