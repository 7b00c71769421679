// The plug-in as a host sees it: loaded with dlopen in a process that has no Qt application.
#include "database.h"
#include "engines.h"
#include "hand_over.h"
#include "plugin.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using db::Engine;
using testing_support::scalar;

namespace {

class PluginTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        host.adopt(testing_support::openFreshSuite(GetParam()));
        handle = {GetParam() == Engine::Sqlite ? QC_ENGINE_SQLITE : QC_ENGINE_POSTGRESQL, host.connection().native()};
    }

    db::Database host{QStringLiteral("Host")};
    qc_db_handle handle{};
};

TEST_P(PluginTest, LoadsSyncsOpensReleasesAndLoadsAgain)
{
    for (const char *language : {"3", "2"}) {
        SCOPED_TRACE(language);
        writeHandOver(host, {{"USER NAME", "app"}, {"PASSWORD", "segredo"}, {"LANGUAGE", language}});
        Plugin module(QStringLiteral(QC_PLUGIN_PATH));
        module.dbSync(handle);
        EXPECT_EQ(module.sessionInfo(), QStringLiteral("USER NAME=app\nPASSWORD=****\nLANGUAGE=%1\nACTIVE LANGUAGE=%1")
                                            .arg(QLatin1String(language)));
        EXPECT_EQ(scalar(host, "SELECT COUNT(*) FROM velda.velda_session").toInt(), 0);
        module.openScreen(false);
        module.libExit();
    }
    EXPECT_EQ(scalar(host, "SELECT 2 + 2").toInt(), 4) << "the host's connection survives the module";
}

// The hand-over rows are in the database: a password inside the connection string never gets there.
TEST_P(PluginTest, AConnectionStringsPasswordIsNeverHandedOver)
{
    writeHandOver(host, {{"SERVER NAME", "postgresql://app:segredo@db/suite?password=segredo&sslmode=require"}});
    EXPECT_EQ(scalar(host, "SELECT c_value FROM velda.velda_session").toText(),
              "postgresql://app:****@db/suite?password=****&sslmode=require");
}

TEST_P(PluginTest, FailuresComeBackAsStatusAndText)
{
    Plugin module(QStringLiteral(QC_PLUGIN_PATH));
    try {
        module.dbSync(qc_db_handle{QC_ENGINE_POSTGRESQL, nullptr});
        FAIL() << "a null connection was accepted";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("nulo"), std::string::npos) << e.what();
    }
    module.dbSync(handle);
    module.libExit();
}

// The catalogues are found beside the plug-in: after a DBSync in Spanish the module's own
// messages come back in Spanish.
TEST_P(PluginTest, SpeaksTheHandedOverLanguageFromTheCataloguesBesideIt)
{
    writeHandOver(host, {{"LANGUAGE", "2"}});
    Plugin module(QStringLiteral(QC_PLUGIN_PATH));
    module.dbSync(handle);
    try {
        module.dbSync(qc_db_handle{QC_ENGINE_POSTGRESQL, nullptr});
        FAIL() << "a null connection was accepted";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("no válida: el identificador recibido es nulo"), std::string::npos)
            << e.what();
    }
    module.libExit();
}

// Unloading leaves the plug-in and the Qt libraries it brought in the process: Qt keeps pointers
// into both, and a host that links only QtCore would otherwise lose its GUI libraries under them.
TEST(PluginResidence, ThePlugInAndItsQtLibrariesStayLoadedAfterUnload)
{
    {
        Plugin module(QStringLiteral(QC_PLUGIN_PATH));
        module.libExit();
    }
    for (const char *library : {QC_PLUGIN_PATH, "libQt6Gui.so.6", "libQt6Widgets.so.6"}) {
        void *resident = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE(resident, nullptr) << library;
        if (resident)
            dlclose(resident);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PluginTest, testing_support::kEngines, testing_support::engineName);

} // namespace
