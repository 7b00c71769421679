// qc-host: opens a suite database, hands its connection and session parameters to the
// quality-control module, and shows the module's screen.
#include "command_line.h"
#include "database.h"
#include "error.h"
#include "hand_over.h"
#include "plugin.h"
#include "query.h"
#include "suite.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <vector>

namespace {

// The user's own data folder: an installed host may be started from anywhere, a desktop entry
// included, where the working folder may not be writable.
QString demoFolder()
{
    const QString fromEnv = qEnvironmentVariable("QC_DEMO_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("demo"));
}

// In one commit, so a first start that was stopped leaves empty files, and the next start makes
// the demo again.
void ensureDemo(const QString &folder)
{
    if (suite::sqliteSuiteExists(folder))
        return;
    suite::write(*suite::attachNewSqlite(folder, QStringLiteral("demo")), {.schema = true, .demo = true});
}

// QGuiApplication takes "--plugin NAME" as its own option (an input plug-in to load) and removes
// it from the arguments, so the host's --plugin never reached the host: it is kept out of Qt's
// sight and given back to the host's parser.
std::vector<char *> argumentsForQt(int argc, char *argv[], QStringList &hostOnly)
{
    std::vector<char *> forQt;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && qstrcmp(argv[i], "--plugin") == 0) {
            hostOnly << QStringLiteral("--plugin");
            if (i + 1 < argc)
                hostOnly << QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        forQt.push_back(argv[i]);
    }
    forQt.push_back(nullptr);
    return forQt;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList hostOnly;
    std::vector<char *> forQt = argumentsForQt(argc, argv, hostOnly);
    int qtArgc = int(forQt.size()) - 1;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Abre o módulo de controle de qualidade."));
    parser.addHelpOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Usa o banco de demonstração (criado se faltar)."));
    const QCommandLineOption sqlite(QStringLiteral("sqlite"), QStringLiteral("Pasta do banco SQLite."),
                                    QStringLiteral("pasta"));
    const QCommandLineOption postgres(QStringLiteral("postgres"), QStringLiteral("String de conexão PostgreSQL."),
                                      QStringLiteral("conexao"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Usuário do banco."),
                                  QStringLiteral("usuario"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Idioma: 1 português, 2 espanhol, 3 inglês."),
                                      QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Empresa padrão."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"), QStringLiteral("Abre a tela não modal."));
    const QCommandLineOption plugin(QStringLiteral("plugin"), QStringLiteral("Caminho do módulo."),
                                    QStringLiteral("arquivo"), Plugin::defaultPath());
    parser.addOptions({demo, sqlite, postgres, user, language, company, nonModal, plugin});
    {
        // --help and a wrong option print and end here, before QApplication needs a display.
        QCoreApplication arguments(qtArgc, forQt.data());
        QCoreApplication::setApplicationName(QStringLiteral("qc-host"));
        parser.process(QCoreApplication::arguments() + hostOnly);
    }
    QApplication app(qtArgc, forQt.data());
    QApplication::setApplicationName(QStringLiteral("qc-host"));

    suite::Settings settings = suite::Settings::load();
    if (parser.isSet(demo)) {
        settings.engine = QStringLiteral("sqlite");
        settings.serverName = demoFolder();
        settings.userName = QStringLiteral("demo");
    } else if (parser.isSet(sqlite)) {
        settings.engine = QStringLiteral("sqlite");
        settings.serverName = parser.value(sqlite);
    } else if (parser.isSet(postgres)) {
        settings.engine = QStringLiteral("postgresql");
        settings.serverName = parser.value(postgres);
    }
    if (parser.isSet(user))
        settings.userName = parser.value(user);

    QTextStream err(stderr);
    if (parser.isSet(postgres))
        err << suite::passwordWarning(parser.value(postgres));
    try {
        if (parser.isSet(demo))
            ensureDemo(settings.serverName);
        db::Database host(QStringLiteral("Host"));
        host.adopt(suite::open(settings));
        // The session as the suite's login leaves it: its settings (on PostgreSQL: no JIT, more
        // memory per hash), then the company.
        {
            db::Query setSession(host);
            setSession.sql() << QStringLiteral("SELECT velda_set_nls_parameters()");
            setSession.open();
        }
        {
            db::Query setCompany(host);
            setCompany.sql() << QStringLiteral("SELECT velda_set_empresa(:EMPRESA)");
            setCompany.setParam(QStringLiteral("EMPRESA"), parser.value(company).toLongLong());
            setCompany.open();
        }
        writeHandOver(host, {{QStringLiteral("SERVER NAME"), settings.serverName},
                             {QStringLiteral("USER NAME"), settings.userName},
                             {QStringLiteral("LANGUAGE"), parser.value(language)},
                             {QStringLiteral("DEFAULT COMPANY"), parser.value(company)}});

        const qc_db_handle handle{settings.isPostgres() ? QC_ENGINE_POSTGRESQL : QC_ENGINE_SQLITE,
                                  host.connection().native()};
        Plugin module(parser.value(plugin));
        module.dbSync(handle);
        if (parser.isSet(nonModal)) {
            module.openScreen(false);
            app.exec();
        } else {
            module.openScreen(true);
        }
        module.libExit();
    } catch (const db::Error &e) {
        err << e.message() << '\n';
        return 1;
    } catch (const std::exception &e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}
