// qc-suite: creates a suite database on SQLite or PostgreSQL, fills it with the demo plant
// or a generated one, prints what it holds, checks its block records and sets up signed release.
#include "command_line.h"
#include "error.h"
#include "plant_generator.h"
#include "signing_commands.h"
#include "suite.h"
#include "summary.h"
#include "verify.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Ten times the largest plant the benchmarks measure; on SQLite about 5 GB of files.
constexpr int kMaxLabels = 10'000'000;

} // namespace

// Exit codes: 0 done, 1 a database error, 2 arguments refused, 3 inconsistencies found by
// --verify. The steps run in the order written here, whatever the order on the command line, and
// share one connection, so a single run can create, fill, configure, summarise and check a suite.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qc-suite"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cria e preenche o banco de dados da suíte."));
    parser.addHelpOption();
    const QCommandLineOption sqlite(QStringLiteral("sqlite"), QStringLiteral("Pasta do banco SQLite."),
                                    QStringLiteral("pasta"));
    const QCommandLineOption postgres(QStringLiteral("postgres"),
                                      QStringLiteral("Banco PostgreSQL vazio (string de conexão libpq)."),
                                      QStringLiteral("conexao"));
    // Without --user the session user is "demo"; the PostgreSQL branch does not read this option.
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Usuário da sessão SQLite."),
                                  QStringLiteral("usuario"), QStringLiteral("demo"));
    const QCommandLineOption create(QStringLiteral("create"), QStringLiteral("Cria os objetos da suíte."));
    const QCommandLineOption upgrade(
        QStringLiteral("upgrade"),
        QStringLiteral("Acrescenta a uma suíte existente os objetos das versões novas que lhe faltam, sem mudar o que "
                       "ela já tem; pode ser executado de novo."));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Carrega a planta de demonstração."));
    const QCommandLineOption labels(
        QStringLiteral("labels"),
        QStringLiteral("Gera uma planta com N etiquetas (1 a %1) sobre a demonstração.").arg(kMaxLabels),
        QStringLiteral("N"));
    const QCommandLineOption summary(QStringLiteral("summary"), QStringLiteral("Mostra o que o banco contém."));
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        QStringLiteral("Confere os bloqueios (etiquetas, histórico, documentos, auditoria e, no SQLite, os arquivos); "
                       "sai com 3 se houver inconsistência."));
    parser.addOptions({sqlite, postgres, user, create, upgrade, demo, labels, summary, verify});
    parser.addOptions(signing_commands::options());
    // Ends the process by itself on --help or an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);

    QTextStream out(stdout), err(stderr);
    // Equal flags mean that both engines were given or neither was; exactly one is required.
    if (parser.isSet(sqlite) == parser.isSet(postgres)) {
        err << "Informe --sqlite PASTA ou --postgres CONEXAO.\n";
        return 2;
    }
    // Checked before anything is created or loaded.
    int labelCount = 0;
    // A labelCount of 0 stands for "no --labels" further down, so an explicit 0 is refused here
    // instead of being silently ignored. Text that is not a number, or a number too large for an
    // int such as 3000000000, clears ok; 10000001 converts but exceeds the limit.
    if (parser.isSet(labels)) {
        bool ok = false;
        labelCount = parser.value(labels).toInt(&ok);
        if (!ok || labelCount < 1 || labelCount > kMaxLabels) {
            err << QStringLiteral("--labels espera um número inteiro de 1 a %1.\n").arg(kMaxLabels);
            return 2;
        }
    }
    // validate() has already printed the reason when it returns false.
    if (!signing_commands::validate(parser, err))
        return 2;
    if (parser.isSet(postgres))
        err << suite::passwordWarning(parser.value(postgres));
    try {
        std::unique_ptr<db::Connection> connection;
        if (parser.isSet(sqlite)) {
            const QString folder = parser.value(sqlite);
            // On SQLite, --create also decides how the folder is opened, besides asking for the
            // schema below. PostgreSQL is opened the same way in both cases.
            connection = parser.isSet(create) ? suite::attachNewSqlite(folder, parser.value(user))
                                              : suite::openSqlite(folder, parser.value(user));
        } else {
            connection = suite::openPostgres(parser.value(postgres));
        }
        // One commit: a run stopped at any point leaves the suite as it found it, to be run again.
        const suite::Contents contents{.schema = parser.isSet(create),
                                       .upgrade = parser.isSet(upgrade),
                                       .demo = parser.isSet(demo) || parser.isSet(labels),
                                       .labels = labelCount};
        // A run with only --summary, --verify or signing options writes nothing here. --labels
        // switches the demo plant on as well: --labels 500 alone gives demo = true and labels =
        // 500.
        if (contents.schema || contents.upgrade || contents.demo)
            suite::write(*connection, contents);
        // A plant this size is for measuring.
        if (labelCount > 0)
            suite::settlePlant(*connection);
        // Comes after the write, so that signing settings can be stored in a suite created by the
        // same run, and before the summary and the check, which then read the final state.
        signing_commands::run(parser, *connection, out);
        if (parser.isSet(summary))
            out << suite::summary(*connection);
        if (parser.isSet(verify)) {
            const std::vector<suite::Inconsistency> findings = suite::verifyBlocks(*connection);
            for (const suite::Inconsistency &finding : findings)
                out << suite::describe(finding) << '\n';
            out << QStringLiteral("Verificação dos bloqueios: %1 inconsistência(s).\n").arg(findings.size());
            // Finding inconsistencies undoes nothing: what the earlier steps committed stays. The
            // separate code lets a script tell a bad result from a check that could not run, which
            // exits with 1.
            if (!findings.empty())
                return 3;
        }
    } catch (const db::Error &e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
