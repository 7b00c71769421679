#pragma once

#include <QString>

class QWidget;

namespace db {
class Database;
}

namespace quality::recall {

// Opens the product recall window modally, traced from the label (by the production lot when
// the box has one). Says why and opens nothing when the label is not there or its company is
// not granted to the user.
void openRecall(QWidget *parent, db::Database &database, qint64 labelId);

// The same from a typed or scanned box code, decoded as the label inquiry decodes it; an empty
// code opens the window waiting for one.
void openRecallFromBox(QWidget *parent, db::Database &database, const QString &boxCode);

} // namespace quality::recall
