#pragma once

#include <QString>

namespace db {
class Database;
}

namespace inquiry_test {

// The tests' accented texts.
inline QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A small plant where every box number tells what happened to it:
// 'HIST000001' produced, blocked, released, deboned, shipped, invoiced, declassified (seven reasons)
//   and requisitioned, with three storage movements (own room; own address; neither);
// 'RECE000002' received with a posted invoice, 'RECE000003' without an invoice, 'RECE000004' from a
//   cancelled NF-e; 'DEVO000005' returned; 'CANC000006' cancelled in an inventory;
// 'BLOQ000007' blocked last; 'PROD000008' only produced (no address, no traceability);
// 'ESTO000001' to 'ESTO000003' reversed (production, physical return, reception);
// 'DUPL000009' live on 02/03/2024 and reversed on 29/02/2024; 'DUPL000010' live on 31/01/2024 and
//   reversed on 01/02/2024;
// traceability: 'HIST000001' received quarters, 'OSSO000011' bone-in, 'SOSS000012' boneless (its
//   print day), 'MIUD000015' offal.
// Barcode layouts: 10 digits (box 1..10), 38 and 44 digits (box from 27, factory code of 3 after it);
// company 2 prints its factory code. Both companies are granted to `user`; the session's company is 1.
void loadPlant(db::Database &database, const QString &user);

} // namespace inquiry_test
