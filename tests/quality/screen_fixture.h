#pragma once

#include "bloqueio_producao.h"
#include "labels_tab.h"
#include "documents_tab.h"
#include "returns_tab.h"

#include "connection.h"
#include "database.h"
#include "messages.h"
#include "pesquisa_global.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

class QLineEdit;

namespace quality_test {

// A small plant on a fresh suite of the engine, the module's search dialog, and the screen.
//
// Companies: 1 "Frigorífico Boa Carne Ltda" (returns switch 1), 2 "Carnes do Sul S.A." (switch 0),
// 4 "Charqueada Norte" (no parameters row), all granted to the session's user; 3 "Frigorífico
// Vizinho" is not granted. The session's current company is 1.
// Production lines: 3 (company 1, inactive), 5 "Desossa" (company 2), 7 "Abate" (company 1): the
// first active line is company 2's, so the lookup company starts as 2.
// Warehouses 10 (company 1) and 20 (company 2); products 100 "Picanha Bovina" and 200 "Costela
// Bovina"; camera code 31; addresses 501 (warehouse 10) and 502 (warehouse 20); sales orders 41
// (company 1) and 42 (company 2); destinations 61 (active) and 62 (inactive); receptions 71
// (company 1, supplier "Fazenda Boa Vista") and 72 (company 2, no supplier); occurrence report
// 91 of 04/03/2024; production order 301; pallet 900 opened 05/03/2024; origin items 401
// (reception 71) and 402 (reception 72).
// Labels: "000123" (product 100, warehouse 10), "000124" and "000125" on pallet 900 (products 200
// and 100, warehouse 20), "000999" cancelled, "000555" shipped, "p12" (product 200, warehouse 10).
class ScreenTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new screen, shown and active.
    quality::TF_BloqueioProducao &showScreen();
    void run(const QString &sql);

    // Types text into a field that has the focus first, then moves the focus on, as a user
    // leaving the field with the mouse would.
    void typeAndLeave(QLineEdit *field, const QString &text);

    // Runs `trigger`; when it opens the search dialog, runs `act` while the dialog shows and
    // cancels the dialog if `act` left it open. True when the dialog came up.
    bool withSearch(const std::function<void()> &trigger, const std::function<void()> &act = {});
    // Column titles and the first column of every row of the shown dialog.
    QStringList searchTitles() const;
    QStringList searchFirstColumn() const;
    // Accepts the row whose first column reads `code`.
    void chooseInSearch(const QString &code);

    db::Database database;
    toolkit::ScriptedMessages messages;
    std::unique_ptr<search::TF_PesquisaGlobal5> dialog;
    std::unique_ptr<quality::TF_BloqueioProducao> screen;
};

} // namespace quality_test
