// qc-suite: creates a suite database on SQLite or PostgreSQL, fills it with the demo plant
// or a generated one, and prints what it holds.
#include "error.h"
#include "plant_generator.h"
#include "suite.h"
#include "summary.h"
#include "verify.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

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
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Usuário da sessão SQLite."),
                                  QStringLiteral("usuario"), QStringLiteral("demo"));
    const QCommandLineOption create(QStringLiteral("create"), QStringLiteral("Cria os objetos da suíte."));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Carrega a planta de demonstração."));
    const QCommandLineOption labels(QStringLiteral("labels"),
                                    QStringLiteral("Gera uma planta com N etiquetas (sobre a demonstração)."),
                                    QStringLiteral("N"));
    const QCommandLineOption summary(QStringLiteral("summary"), QStringLiteral("Mostra o que o banco contém."));
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        QStringLiteral("Confere os bloqueios (etiquetas, histórico, documentos, auditoria e, no SQLite, os arquivos); "
                       "sai com 3 se houver inconsistência."));
    parser.addOptions({sqlite, postgres, user, create, demo, labels, summary, verify});
    parser.process(app);

    QTextStream out(stdout), err(stderr);
    if (parser.isSet(sqlite) == parser.isSet(postgres)) {
        err << "Informe --sqlite PASTA ou --postgres CONEXAO.\n";
        return 2;
    }
    try {
        std::unique_ptr<db::Connection> connection;
        if (parser.isSet(sqlite)) {
            const QString folder = parser.value(sqlite);
            connection = parser.isSet(create) ? suite::createSqlite(folder, parser.value(user))
                                              : suite::openSqlite(folder, parser.value(user));
        } else {
            connection = suite::openPostgres(parser.value(postgres));
            if (parser.isSet(create))
                suite::createPostgres(*connection);
        }
        if (parser.isSet(demo) || parser.isSet(labels))
            suite::loadDemoData(*connection);
        if (parser.isSet(labels)) {
            bool ok = false;
            const int count = parser.value(labels).toInt(&ok);
            if (!ok || count < 0) {
                err << "--labels espera um número inteiro positivo.\n";
                return 2;
            }
            suite::generatePlant(*connection, count);
            // A plant this size is for measuring.
            suite::settlePlant(*connection);
        }
        if (parser.isSet(summary))
            out << suite::summary(*connection);
        if (parser.isSet(verify)) {
            const std::vector<suite::Inconsistency> findings = suite::verifyBlocks(*connection);
            for (const suite::Inconsistency &finding : findings)
                out << suite::describe(finding) << '\n';
            out << QStringLiteral("Verificação dos bloqueios: %1 inconsistência(s).\n").arg(findings.size());
            if (!findings.empty())
                return 3;
        }
    } catch (const db::Error &e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
