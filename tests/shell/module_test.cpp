/*
 * Checks the module that a host application drives through a database handle: DBSync takes over
 * the host's connection and session values, and Ex_F_BloqueioProducao opens the screen after
 * comparing clocks. The fixture plays the host, writing hand-over rows into velda_session before
 * calling DBSync. TestWiring supplies plain dialogs and counts how often they are made and
 * released. Modal opens block, so a timer set beforehand looks at the screen and closes it.
 */
#include "data_module.h"
#include "database.h"
#include "engines.h"
#include "error.h"
#include "messages.h"
#include "module.h"
#include "query.h"
#include "suite_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimeZone>
#include <QTimer>

#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using db::Engine;
using testing_support::exec;
using testing_support::scalar;

namespace {

// Instants are compared, each in whatever zone it is given.
TEST(ClockCheck, OnlyMoreThanThreeHoursApartIsRefused)
{
    // The limit is inclusive on both sides: 10800 seconds either way is accepted, 10801 is
    // refused.
    const QDateTime server(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    const struct {
        const char *zone;
        qint64 localOffsetSecs;
        bool refused;
    } cases[] = {{"UTC", 0, false},           {"UTC", 3 * 3600, false},           {"UTC", -3 * 3600, false},
                 {"UTC", 3 * 3600 + 1, true}, {"UTC", -3 * 3600 - 1, true},       {"Asia/Tokyo", 0, false},
                 {"America/Cuiaba", 0, false}, {"Asia/Tokyo", 3 * 3600 + 1, true}, {"America/Cuiaba", -3 * 3600 - 1, true}};
    // toTimeZone changes how the instant is written, not the instant. Tokyo with offset 0 reads
    // 21:00 against the server's 12:00 and is still accepted.
    for (const auto &c : cases)
        EXPECT_EQ(shell::clockTooFar(server, server.addSecs(c.localOffsetSecs).toTimeZone(QTimeZone(c.zone))), c.refused)
            << c.zone << " " << c.localOffsetSecs;
}

// The desktop's time zone (TZ) for a scope.
class DesktopZone {
public:
    // An unset variable and an empty one both read back as an empty array, so whether it was set
    // has to be kept separately to restore it properly.
    explicit DesktopZone(const char *zone) : saved_(qgetenv("TZ")), wasSet_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone need not affect local
        // time already in use.
        tzset();
    }
    // TZ belongs to the whole process, so leaving it changed would move the clock of the tests
    // that follow.
    ~DesktopZone()
    {
        if (wasSet_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray saved_;
    bool wasSet_;
};

// Plain dialogs for screens; counts what the module asks of it.
class TestWiring : public shell::ModuleWiring {
public:
    // The module owns the wiring, so the count of screens lives with the test and is reached by
    // reference.
    explicit TestWiring(int &screensMade) : screensMade_(screensMade) {}
    void createSharedDialogs(shell::TDataModule_Library &) override { ++dialogsMade; }
    void releaseSharedDialogs() override { --dialogsMade; }
    void installErrorTranslator() override {}
    QDialog *createMainScreen() override
    {
        ++screensMade_;
        return new QDialog;
    }
    // Dialogs made less dialogs released, so making them again after a release leaves it at 1. It
    // is static because the module owns the wiring and the count is read after both are gone.
    static inline int dialogsMade = 0;

private:
    int &screensMade_;
};

// The module as the plug-in holds it, on a host connection of each engine.
class ModuleTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        host.adopt(testing_support::openFreshSuite(GetParam()));
        // The handle carries an engine code and the native connection. The host keeps ownership,
        // and the module only works on it.
        handle = {GetParam() == Engine::Sqlite ? QC_ENGINE_SQLITE : QC_ENGINE_POSTGRESQL, host.connection().native()};
        module = std::make_unique<shell::Module>(std::make_unique<TestWiring>(screensMade));
    }

    void handOver(const QString &name, const QString &value, int order)
    {
        // The name is stored with a prefix that the resulting parameter no longer has:
        // "*BDE*LANGUAGE" arrives as "LANGUAGE=2".
        exec(host, "INSERT INTO velda.velda_session (name, c_value, n_value) VALUES (:N, :V, :O)",
             {{"N", "*BDE*" + name}, {"V", value}, {"O", order}});
    }

    // Declared before the module, so the connection is still there while the module is being
    // destroyed.
    db::Database host;
    qc_db_handle handle{};
    std::unique_ptr<shell::Module> module;
    int screensMade = 0;
};

TEST_P(ModuleTest, DBSyncTakesTheHandOverAsParameterListAndLanguage)
{
    handOver("USER NAME", "app", 1);
    handOver("LANGUAGE", "2", 2);
    handOver("DEFAULT COMPANY", "7", 3);
    module->DBSync(handle);

    db::Database &database = module->dataModule().Database1;
    EXPECT_EQ(database.params(), (QStringList{"USER NAME=app", "LANGUAGE=2", "DEFAULT COMPANY=7"}));
    EXPECT_EQ(module->dataModule().siLangDispatcher_Main.activeLanguage(), 2);
    EXPECT_FALSE(database.ownsConnection());
    // The hand-over is consumed when read, which is why a second DBSync without new rows finds
    // nothing.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda.velda_session").toInt(), 0) << "rows deleted";
    EXPECT_EQ(scalar(database, "SELECT 6 * 7").toInt(), 42) << "works on the host's connection";
}

// A host may hand over a connection string with its password inside: the diagnostics never show it.
TEST_P(ModuleTest, SessionInfoMasksEveryPassword)
{
    // The quoted password contains a space, so masking must run to the closing quote; stopping at
    // the space would leave part of it visible.
    handOver("SERVER NAME", "host=db dbname=suite password='se gredo' user=app", 1);
    // The name is given in small letters and still has to be recognised; it comes out as PASSWORD.
    handOver("password", "segredo", 2);
    module->DBSync(handle);
    EXPECT_EQ(module->sessionInfo(), "SERVER NAME=host=db dbname=suite password=**** user=app\nPASSWORD=****\n"
                                     "ACTIVE LANGUAGE=1");
}

TEST_P(ModuleTest, LanguageFallsBackToPortuguese)
{
    // A null string means that no row is handed over at all. The others are an empty value, a word
    // and a number that is not whole, and each ends in language 1.
    for (const QString &value : {QString(), QStringLiteral(""), QStringLiteral("dois"), QStringLiteral("2.5")}) {
        if (!value.isNull())
            handOver("LANGUAGE", value, 1);
        module->DBSync(handle);
        EXPECT_EQ(module->dataModule().siLangDispatcher_Main.activeLanguage(), 1) << value.toStdString();
    }
}

TEST_P(ModuleTest, SecondDBSyncWithoutRowsEmptiesTheListAndKeepsTheConnection)
{
    handOver("LANGUAGE", "3", 1);
    module->DBSync(handle);
    // The first call deleted the row, so this one finds no language and goes from 3 back to 1.
    module->DBSync(handle);
    EXPECT_TRUE(module->dataModule().Database1.params().isEmpty());
    EXPECT_EQ(module->dataModule().siLangDispatcher_Main.activeLanguage(), 1);
    EXPECT_EQ(scalar(module->dataModule().Database1, "SELECT 1").toInt(), 1);
}

// Each DBSync puts the handed-over language into every text made after it, the shared dialogs
// included, and the module takes its catalogues out again when it goes.
TEST_P(ModuleTest, DBSyncSwitchesTheLanguageOfTheModuleAndOfQtsDialogs)
{
    const char *clockWarning = "Data/hora do servidor é muito diferente do computador local.";
    const struct {
        const char *handedOver;
        const char *warning;
        const char *qtUndo;
    } cases[] = {
        {"2", "La fecha/hora del servidor es muy distinta de la del equipo local.", "&Deshacer"},
        {"3", "The server's date/time is very different from this computer's.", "&Undo"},
        {"9", clockWarning, "&Desfazer"},
        {"2", "La fecha/hora del servidor es muy distinta de la del equipo local.", "&Deshacer"},
        {"1", clockWarning, "&Desfazer"},
    };
    // Starts the count afresh. The module from SetUp has not been synchronised yet, so it has made
    // no dialogs.
    TestWiring::dialogsMade = 0;
    for (const auto &c : cases) {
        handOver("LANGUAGE", c.handedOver, 1);
        module->DBSync(handle);
        EXPECT_EQ(QCoreApplication::translate("shell::Module", clockWarning), QString::fromUtf8(c.warning))
            << c.handedOver;
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.qtUndo)) << c.handedOver;
        EXPECT_EQ(TestWiring::dialogsMade, 1) << "the shared dialogs are made again, once";
    }
    module.reset();
    EXPECT_EQ(QCoreApplication::translate("shell::Module", clockWarning), QString::fromUtf8(clockWarning));
    // With the module gone, Qt's text is back to its English source, while under Portuguese it was
    // "&Desfazer".
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

// A desktop in Tokyo or Cuiabá (its own zone, and its session's on the server) opens the screen
// on a server in UTC with its own clock; a desktop clock that is really more than three hours
// off is refused in any zone.
TEST_P(ModuleTest, ModalOpenComparesTheClocksAsInstantsInEveryTimeZone)
{
    const QString warning = QString::fromUtf8("Data/hora do servidor é muito diferente do computador local.");
    const struct {
        const char *zone;
        // Moved clocks stay a minute away from the three-hour limit, because real time passes
        // between the two readings.
        std::optional<qint64> movedSecs; // the desktop's clock moved; none: its own clock
        bool refused;
    } cases[] = {
        {"Asia/Tokyo", std::nullopt, false},      {"America/Cuiaba", std::nullopt, false},
        {"UTC", std::nullopt, false},             {"Asia/Tokyo", 3 * 3600 - 60, false},
        {"America/Cuiaba", -3 * 3600 + 60, false}, {"Asia/Tokyo", 3 * 3600 + 60, true},
        {"America/Cuiaba", -3 * 3600 - 60, true},  {"UTC", 3 * 3600 + 60, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zone + (c.movedSecs ? " moved " + std::to_string(*c.movedSecs) : std::string()));
        const DesktopZone zone(c.zone);
        // Makes sure the zone really took effect in this process; otherwise the case would pass
        // without testing it.
        ASSERT_EQ(QDateTime::currentDateTime().offsetFromUtc(),
                  QTimeZone(c.zone).offsetFromUtc(QDateTime::currentDateTimeUtc()));
        // On PostgreSQL the session has a time zone of its own, which is set to the desktop's so
        // that a server time read as local text would be caught.
        if (GetParam() == Engine::Postgres)
            host.connection().runScript(QStringLiteral("SET TimeZone = '%1'").arg(QLatin1String(c.zone)));
        // A new module for each case, so a clock set by an earlier case is not carried over.
        module = std::make_unique<shell::Module>(std::make_unique<TestWiring>(screensMade));
        if (c.movedSecs)
            module->setLocalClock([moved = *c.movedSecs] { return QDateTime::currentDateTime().addSecs(moved); });
        module->DBSync(handle);
        toolkit::ScriptedMessages messages;
        bool shown = false;
        QTimer closer; // gone with the case: a refused open runs no event loop to fire it
        closer.setSingleShot(true);
        closer.callOnTimeout([&] {
            if (QDialog *screen = module->F_BloqueioProducao()) {
                shown = screen->isVisible();
                screen->reject();
            }
        });
        // Started before the open, which blocks while the screen is up; the timer then fires
        // inside that modal loop.
        closer.start(0);
        module->Ex_F_BloqueioProducao(true);
        // Exactly the warning when refused and no message otherwise.
        EXPECT_EQ(messages.texts().join(u'|').toStdString(), (c.refused ? warning : QString()).toStdString());
        EXPECT_EQ(shown, !c.refused);
    }
}

TEST_P(ModuleTest, ModalOpenShowsTheScreenUntilItCloses)
{
    module->DBSync(handle);
    toolkit::ScriptedMessages messages;
    bool wasVisible = false;
    // Looks at the screen from inside the modal loop, and must close it, or the open below would
    // not return.
    QTimer::singleShot(0, [&] {
        QDialog *screen = module->F_BloqueioProducao();
        wasVisible = screen && screen->isVisible();
        if (screen)
            screen->reject();
    });
    module->Ex_F_BloqueioProducao(true);
    EXPECT_TRUE(wasVisible);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(ModuleTest, EachNonModalOpenMakesANewScreen)
{
    module->DBSync(handle);
    module->Ex_F_BloqueioProducao(false);
    QDialog *first = module->F_BloqueioProducao();
    module->Ex_F_BloqueioProducao(false);
    EXPECT_EQ(screensMade, 2);
    // The accessor gives the latest screen, while the earlier one stays open beside it.
    EXPECT_NE(module->F_BloqueioProducao(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(module->F_BloqueioProducao()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Engines, ModuleTest, testing_support::kEngines, testing_support::engineName);

TEST(ModuleHandles, SharedDialogsLiveFromTheFirstDBSyncToRelease)
{
    int screens = 0;
    {
        shell::Module module(std::make_unique<TestWiring>(screens));
        // A null connection makes DBSync throw, but the shared dialogs have been made by then and
        // are kept for the next attempt.
        EXPECT_THROW(module.DBSync(qc_db_handle{QC_ENGINE_POSTGRESQL, nullptr}), db::Error);
        EXPECT_EQ(TestWiring::dialogsMade, 1);
        EXPECT_THROW(module.DBSync(qc_db_handle{QC_ENGINE_POSTGRESQL, nullptr}), db::Error);
        EXPECT_EQ(TestWiring::dialogsMade, 1) << "made once";
    }
    // Leaving the block destroyed the module, which released them.
    EXPECT_EQ(TestWiring::dialogsMade, 0);
}

TEST(ModuleHandles, ABrokenHandleFailsWithAMessage)
{
    int screens = 0;
    shell::Module module(std::make_unique<TestWiring>(screens));
    // Both calls pass a null connection, the second with a different engine code; either way the
    // failure has to reach the caller as a db::Error.
    EXPECT_THROW(module.DBSync(qc_db_handle{QC_ENGINE_POSTGRESQL, nullptr}), db::Error);
    EXPECT_THROW(module.DBSync(qc_db_handle{42, nullptr}), db::Error);
}

} // namespace
