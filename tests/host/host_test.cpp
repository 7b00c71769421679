// qc-host (and, where both behave alike, qc-suite) as processes: exit codes and messages.
#include "command_line.h"
#include "silent_server.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// No settings file and none of the settings' variables: each test gives what it means.
QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys())
        if (name.startsWith(QStringLiteral("QC_")) || name.startsWith(QStringLiteral("PG")))
            environment.remove(name);
    environment.insert(QStringLiteral("QC_SETTINGS"), QStringLiteral("/nonexistent/qc.ini"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    static const QTemporaryDir runtime; // else Qt warns on stderr that XDG_RUNTIME_DIR is unset
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

struct Finished {
    int exitCode;
    QString errors;
};

Finished finish(QProcess &process)
{
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "still running after 30 s";
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

void start(QProcess &process, const char *program, const QStringList &arguments,
           const QProcessEnvironment &environment = cleanEnvironment())
{
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), arguments);
}

// Qt takes "--plugin NAME" for one of its own options; the host's --plugin must reach the host.
TEST(HostCommand, LoadsTheModuleThatPluginNames)
{
    QTemporaryDir folder;
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("QC_DEMO_DIR"), folder.filePath(QStringLiteral("demo")));
    const QString missing = folder.filePath(QStringLiteral("elsewhere/libnada.so"));
    QProcess host;
    start(host, QC_HOST_TOOL, {"--demo", "--plugin", missing}, environment);
    const Finished finished = finish(host);
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(finished.errors.startsWith(QStringLiteral("Não foi possível carregar o módulo: ") + missing))
        << finished.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("demo/velda_pcp.db")))) << "the demo was made";
}

// Settings the connection would ignore are refused before anything is opened or made.
TEST(HostCommand, RefusesAnUnknownEngineAndARoleOnSqlite)
{
    QTemporaryDir folder;
    const QString suiteFolder = folder.filePath(QStringLiteral("suite"));
    const struct {
        const char *variable, *value;
        QStringList arguments;
        const char *message;
    } cases[] = {
        {"QC_ENGINE", "foo", {}, "A configuração engine = \"foo\" não é válida: use sqlite ou postgresql.\n"},
        {"QC_ROLE", "velda_user", {"--sqlite", suiteFolder},
         "A configuração role = \"velda_user\" só vale para o PostgreSQL: o SQLite não tem papéis. Retire-a (ou deixe "
         "QC_ROLE vazio) para usar o SQLite.\n"},
    };
    for (const auto &c : cases) {
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(QString::fromUtf8(c.variable), QString::fromUtf8(c.value));
        QProcess host;
        start(host, QC_HOST_TOOL, c.arguments, environment);
        const Finished finished = finish(host);
        EXPECT_EQ(finished.exitCode, 1) << c.variable;
        EXPECT_EQ(finished.errors, QString::fromUtf8(c.message));
        EXPECT_FALSE(QFileInfo::exists(suiteFolder));
    }
}

// Neither the host nor the tool hangs on a server that accepts and never answers: the driver's
// own connect timeout (10 s) ends the attempt with libpq's message.
TEST(HostCommand, NeitherTheHostNorTheToolHangsOnAServerThatNeverAnswers)
{
    const testing_support::SilentServer server;
    QProcess host, tool;
    QElapsedTimer timer;
    timer.start();
    start(host, QC_HOST_TOOL, {"--postgres", server.conninfo()});
    start(tool, QC_SUITE_TOOL, {"--postgres", server.conninfo(), "--summary"});
    for (QProcess *process : {&host, &tool}) {
        const Finished finished = finish(*process);
        EXPECT_EQ(finished.exitCode, 1);
        EXPECT_TRUE(finished.errors.contains(QStringLiteral("timeout expired"))) << finished.errors.toStdString();
    }
    EXPECT_GE(timer.elapsed(), 9000);
    EXPECT_LT(timer.elapsed(), 25000);
}

TEST(HostCommand, WarnsOfAPasswordOnTheCommandLine)
{
    QProcess host;
    start(host, QC_HOST_TOOL, {"--postgres", "host=/nonexistent-socket-folder dbname=suite password=segredo"});
    const Finished finished = finish(host);
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(finished.errors.startsWith(suite::passwordWarning(QStringLiteral("password=segredo"))))
        << finished.errors.toStdString();
}

} // namespace
