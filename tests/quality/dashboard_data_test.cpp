/*
 * Checks the dashboard's totals, bars, weekly counts and document lists against a small planted
 * database, once per engine. The fixture loads companies and free labels and grants the user
 * companies 1 and 2; a test then adds the standard holds or its own history before it computes.
 * Most calculations use a fixed time, so that ages and weeks come out the same on each run.
 * Results are flattened into short strings, so one comparison covers both the values and their
 * order.
 */
#include "dashboard_data.h"
#include "dashboard_plant.h"
#include "database.h"
#include "engines.h"
#include "printers.h"
#include "routines.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

using db::Engine;
using namespace quality::dashboard;

namespace {

// "description boxes weight" per bar, in the figure's order.
QStringList bars(const std::vector<Figure> &figures)
{
    QStringList list;
    for (const Figure &f : figures)
        list << QStringLiteral("%1 %2 %3").arg(f.description).arg(f.boxes).arg(f.weight);
    return list;
}

// "number boxes weight age" per document.
QStringList documents(const std::vector<Document> &list)
{
    // A hold of one box of 10 kg for five days under RNC-B reads "RNC-B 1 10 5d".
    QStringList out;
    for (const Document &d : list)
        out << QStringLiteral("%1 %2 %3 %4d").arg(d.number).arg(d.boxes).arg(d.weight).arg(d.ageDays);
    return out;
}

class DashboardData : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(quality_test::kDashboardPlant));
        // Company 3 is left out on purpose: its label 5 is held too, so a figure that ignored the
        // grants would come out too high.
        testing_support::exec(database,
                              "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (2, :U)",
                              {{"U", testing_support::suiteUser(GetParam())}});
    }

    // Kept out of SetUp because the test across the turn of the year writes its own history, which
    // these rows would disturb.
    void hold() { database.connection().runScript(QString::fromUtf8(quality_test::kDashboardHolds)); }

    // Company 0 stands for the companies granted to the user together, and the default time is the
    // one the planted holds are dated against.
    Figures compute(qint64 empresa = 0, const QDateTime &now = quality_test::kDashboardNow)
    {
        // The qualified name is required: within the class, plain compute finds this member and
        // hides the function under test.
        return quality::dashboard::compute(database, Scope{empresa, now});
    }

    db::Database database;
};

TEST_P(DashboardData, EachLabelCountsOnceByItsNewestBlock)
{
    hold();
    const Figures f = compute();
    EXPECT_EQ(f.boxes, 5) << "labels 1, 2, 3, 6 and 7; 4 and 8 are free, 5 is of a company not granted";
    // 10 + 20 + 30 + 5 + 7 from the gross weights; net weights would add up to 77. In the bars
    // below, the number of boxes sets the order, not the weight: Embalagem leads with 3 boxes and
    // 22 kg over Temperatura with 2 boxes and 50 kg.
    EXPECT_DOUBLE_EQ(f.weight, 72);
    // Label 1 is held for its second block: reason Embalagem, sector SIF, five days.
    EXPECT_EQ(bars(f.byReason), QStringList({"Embalagem 3 22", "Temperatura 2 50"}));
    EXPECT_EQ(bars(f.bySector), QStringList({"SIF 3 47", "Qualidade 2 25"}));
    EXPECT_EQ(bars(f.byWarehouse), QStringList({"Central 3 35", "Filial 2 37"}));
    // The reason's code, 22, differs from its id, 2, so a mix-up of the two would show.
    EXPECT_EQ(f.byReason.at(0).code, 22);
    EXPECT_EQ(f.byWarehouse.at(1).key, 20);
    // Label 7 was blocked exactly one day ago: the day is behind it.
    EXPECT_EQ(bars(f.byAge), QStringList({"Menos de 1 dia 1 20", "1 a 3 dias 1 7", "3 a 7 dias 1 10",
                                          "7 a 30 dias 1 5", "Mais de 30 dias 1 30"}));
}

TEST_P(DashboardData, TheCompanyNarrowsEveryFigure)
{
    hold();
    const Figures two = compute(2);
    EXPECT_EQ(bars(two.byReason), QStringList({"Temperatura 1 30", "Embalagem 1 7"})) << "a tie goes by code";
    EXPECT_EQ(bars(two.byWarehouse), QStringList({"Filial 2 37"}));
    EXPECT_EQ(documents(two.oldest), QStringList({"RNC-D 1 30 40d", "RNC-H 1 7 1d"}));
    // Index 11 is the current week. Label 7 was blocked in it on 09/03; label 2 was too, but it is
    // of company 1 and drops out.
    EXPECT_EQ(two.weeks.at(11).blocked, 1);

    // Label 5 of company 3 is blocked under RNC-F, so the zeros here come from the missing grant
    // and not from a lack of data.
    const Figures notGranted = compute(3);
    EXPECT_EQ(notGranted.boxes, 0);
    EXPECT_TRUE(notGranted.byReason.empty());
    EXPECT_TRUE(notGranted.oldest.empty());
    for (const Week &w : notGranted.weeks)
        EXPECT_EQ(w.blocked + w.released, 0) << w.monday.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(bars(notGranted.byAge).size(), kAgeBuckets) << "the five buckets are always there";
}

TEST_P(DashboardData, TheFiveDocumentsHoldingLabelsLongestWithWhatTheyStillHold)
{
    hold();
    // A and E were released; F belongs to a company not granted; I is open but holds nothing.
    EXPECT_EQ(documents(compute().oldest),
              QStringList({"RNC-D 1 30 40d", "RNC-G 1 5 23d", "RNC-B 1 10 5d", "RNC-H 1 7 1d", "RNC-C 1 20 0d"}));
}

TEST_P(DashboardData, WeeksRunFromMondayOverTheLastTwelve)
{
    hold();
    const Figures f = compute();
    ASSERT_EQ(f.weeks.size(), size_t(kWeeks));
    // Twelve weeks including the current one, so the first Monday lies eleven weeks, 77 days,
    // before 09/03.
    EXPECT_EQ(f.weeks.front().monday, QDate(2025, 12, 22));
    EXPECT_EQ(f.weeks.back().monday, QDate(2026, 3, 9));
    QStringList blocked, released;
    for (const Week &w : f.weeks) {
        // The weeks count history events, not present holds. Label 1 appears as blocked in the
        // weeks of 19/01 and 02/03, and label 4, free by now, still shows as blocked at 40 kg and
        // released a week later.
        blocked << QStringLiteral("%1/%2").arg(w.blocked).arg(w.blockedWeight);
        released << QStringLiteral("%1/%2").arg(w.released).arg(w.releasedWeight);
    }
    // Sunday 15/02 closes the week of 09/02; Sunday 25/01 the week of 19/01.
    EXPECT_EQ(blocked, QStringList({"0/0", "0/0", "1/8", "0/0", "1/10", "1/30", "0/0", "1/5", "1/40", "0/0", "1/10",
                                    "2/27"}));
    EXPECT_EQ(released, QStringList({"0/0", "0/0", "1/8", "0/0", "1/10", "0/0", "0/0", "0/0", "0/0", "1/40", "0/0",
                                     "0/0"}));
}

TEST_P(DashboardData, WeeksAcrossTheTurnOfTheYear)
{
    // Label 2 of company 1 (20 kg); label 5 is of company 3. "Now" is Wednesday 07/01/2026, so
    // the weeks open on Monday 20/10/2025 and the current one on Monday 05/01/2026.
    database.connection().runScript(QStringLiteral(R"(
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado,
       data_operacao, usuario)
  VALUES (2, 1, 1, 1, '2025-10-19 23:59:59', 'ana'), (2, 1, 1, 1, '2025-10-20 00:00:00', 'ana'),
         (2, 1, 1, 1, '2025-12-28 23:59:59', 'ana'), (2, 1, 3, 0, '2025-12-29 00:00:00', 'ana'),
         (2, 1, 1, 1, '2026-01-01 10:00:00', 'ana'), (2, 1, 3, 0, '2026-01-04 23:59:59', 'ana'),
         (2, 1, 1, 1, '2026-01-05 00:00:00', 'ana'), (2, 1, 3, 0, '2026-01-12 00:00:00', 'ana'),
         (5, 1, 1, 1, '2026-01-02 10:00:00', 'ana');
)"));
    // The seconds around midnight test the week limits. The block of 19/10 at 23:59:59 falls
    // before the first week, and the release of 12/01 after the current one. The week of 29/12
    // holds the block of 01/01 and both the release at its first second and the one at its last,
    // hence "+1 -2".
    const Figures f = compute(0, QDateTime(QDate(2026, 1, 7), QTime(12, 0), Qt::UTC));
    QStringList weeks;
    for (const Week &w : f.weeks)
        if (w.blocked + w.released > 0)
            weeks << QStringLiteral("%1 +%2 -%3").arg(w.monday.toString(Qt::ISODate)).arg(w.blocked).arg(w.released);
    EXPECT_EQ(weeks, QStringList({"2025-10-20 +1 -0", "2025-12-22 +1 -0", "2025-12-29 +1 -2", "2026-01-05 +1 -0"}));
    // Index 10 is the week of 29/12: label 2 was released twice in it, and its 20 kg count both
    // times.
    EXPECT_DOUBLE_EQ(f.weeks.at(10).releasedWeight, 40);
}

TEST_P(DashboardData, WithoutAGivenTimeTheServerClockCounts)
{
    // Read before the calculation, so it is a lower bound for the time the calculation takes from
    // the server; the upper bound allows a minute for a slow run.
    const QDateTime before = shell::serverDateTime(database);
    const Figures f = quality::dashboard::compute(database, Scope{});
    EXPECT_GE(f.now, before);
    EXPECT_LE(before.secsTo(f.now), 60);
    // The expected Monday comes from the time the result reports, not from a new clock reading, so
    // a run across midnight on Sunday still agrees.
    EXPECT_EQ(f.weeks.back().monday, weekMonday(f.now.date()));
}

struct BarCase {
    const char *name;
    qint64 empresa;
    Bar bar;
    QStringList documents;
};

TEST_P(DashboardData, ABarListsTheDocumentsHoldingItsLabels)
{
    hold();
    // A field left unset in Bar does not filter: reason 2 alone returns documents aged 23, 5 and 1
    // days. Label 7, blocked exactly 24 hours before, belongs to bucket 1 and not to bucket 0.
    const BarCase cases[] = {
        {"reason", 0, Bar{.idMotivoBloqueio = 2}, {"RNC-G 1 5 23d", "RNC-B 1 10 5d", "RNC-H 1 7 1d"}},
        {"reason of company 2", 2, Bar{.idMotivoBloqueio = 1}, {"RNC-D 1 30 40d"}},
        {"sector", 0, Bar{.idSetorIndustria = 2}, {"RNC-D 1 30 40d", "RNC-B 1 10 5d", "RNC-H 1 7 1d"}},
        {"warehouse", 0, Bar{.codigoAlmoxarifado = 20}, {"RNC-D 1 30 40d", "RNC-H 1 7 1d"}},
        {"under a day", 0, Bar{.ageBucket = 0}, {"RNC-C 1 20 0d"}},
        {"a day, to the second", 0, Bar{.ageBucket = 1}, {"RNC-H 1 7 1d"}},
        {"3 to 7 days", 0, Bar{.ageBucket = 2}, {"RNC-B 1 10 5d"}},
        {"7 to 30 days", 0, Bar{.ageBucket = 3}, {"RNC-G 1 5 23d"}},
        {"over 30 days", 0, Bar{.ageBucket = 4}, {"RNC-D 1 30 40d"}},
        {"not granted", 3, Bar{}, {}},
    };
    // The scope carries no time here; the ages are counted from the time passed as an argument of
    // its own.
    for (const BarCase &c : cases)
        EXPECT_EQ(documents(documentsOf(database, Scope{c.empresa, {}}, quality_test::kDashboardNow, c.bar)),
                  c.documents)
            << c.name;
}

INSTANTIATE_TEST_SUITE_P(Engines, DashboardData, testing_support::kEngines, testing_support::engineName);

} // namespace
