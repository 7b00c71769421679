// The check of a signing password on both engines (the server's own login on PostgreSQL, a
// salted slow hash on SQLite), and qc-suite's commands for signed release as an administrator
// runs them.
#include "engines.h"
#include "error.h"
#include "pg_connection.h"
#include "signing.h"
#include "suite.h"
#include "suite_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libpq-fe.h>

using suite::signing::Verdict;

namespace {

// Passwords that would break a connection string or a quoted statement, and non-ASCII ones.
const QList<QByteArray> kPasswords = {
    QByteArray("simples123"),
    QByteArray("aspas ' e \" e barra \\ e = espaço"),
    QString::fromUtf8("ação-ñ-日本語-Ωμέγα").toUtf8(),
};

// Takes the password by value because checkPassword empties the buffer it is given; the constants
// and the caller's copy stay usable for the next check.
Verdict check(db::Connection &connection, QByteArray password)
{
    return suite::signing::checkPassword(connection, password).verdict;
}

TEST(SigningPassword, OnSqliteTheSaltedHashChecksEveryPasswordAndKeepsNoneOfIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("suite"));
    suite::createSqlite(path, QStringLiteral("ana"));
    auto ana = suite::openSqlite(path, QStringLiteral("ana"));
    for (const QByteArray &password : kPasswords) {
        SCOPED_TRACE(password.toStdString());
        QByteArray typed = password;
        suite::signing::setSigner(*ana, QStringLiteral("ana"), QStringLiteral("Ana Souza"), typed);
        EXPECT_TRUE(typed.isEmpty()) << "the caller's buffer is wiped";
        const QString stored =
            ana->run(QStringLiteral("SELECT senha FROM velda_pcp.assinante WHERE usuario = 'ana'"), {}).rows[0][0].toText();
        // $y$ is the prefix of a yescrypt hash in crypt format, so the column holds a hash and not
        // the text typed.
        EXPECT_TRUE(stored.startsWith(QStringLiteral("$y$"))) << stored.toStdString();
        EXPECT_FALSE(stored.toUtf8().contains(password));
        EXPECT_EQ(check(*ana, password), Verdict::Valid);
        // One byte more and one byte less must both fail, which a check that stopped at a fixed
        // length or at the shorter text would miss. In the last password the cut splits a two-byte
        // character.
        EXPECT_EQ(check(*ana, password + "x"), Verdict::Wrong);
        EXPECT_EQ(check(*ana, password.left(password.size() - 1)), Verdict::Wrong);
        EXPECT_EQ(check(*ana, QByteArray()), Verdict::Empty);
    }
    // The same password twice is two hashes: each has its own salt.
    QByteArray first = kPasswords[0], second = kPasswords[0];
    EXPECT_NE(suite::signing::hashPassword(first), suite::signing::hashPassword(second));
    // A user without a signing password cannot sign.
    auto bia = suite::openSqlite(path, QStringLiteral("bia"));
    // bia opens the same suite but was not set up as a signer, so the answer is NotVerifiable and
    // not Wrong.
    EXPECT_EQ(check(*bia, kPasswords[0]), Verdict::NotVerifiable);
}

// A login with a password, reached over TCP where the server asks for it (scram-sha-256).
class ServerPassword : public ::testing::Test {
protected:
    static constexpr const char *kLogin = "qc_assina_senha";

    void SetUp() override
    {
        admin = testing_support::openFreshSuite(db::Engine::Postgres);
        // The password travels as a bound value into format(): no quoting by hand.
        const QString create =
            admin->run(QStringLiteral("SELECT format('DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = "
                                      "%1$L) THEN CREATE ROLE %1$I LOGIN; END IF; END $$; ALTER ROLE %1$I PASSWORD %2$L "
                                      "CONNECTION LIMIT -1; GRANT velda_user TO %1$I;', $1::text, $2::text)"),
                       {QString::fromLatin1(kLogin), QString::fromUtf8(password())})
                .rows[0][0]
                .toText();
        admin->runScript(create);
        // native gives the libpq handle, and the cast holds only because admin was opened on
        // PostgreSQL. Its port is reused so that the TCP address reaches the same server.
        auto *native = static_cast<PGconn *>(admin->native());
        target = QStringLiteral("host=127.0.0.1 port=%1 dbname=%2")
                     .arg(QString::fromUtf8(PQport(native)), testing_support::postgresScratchName());
    }

    // Joins two of the hard passwords, so a single login carries quotes, a backslash, an equals
    // sign, blanks and non-ASCII text.
    static QByteArray password() { return kPasswords[1] + kPasswords[2]; }

    std::unique_ptr<db::Connection> openAsSigner()
    {
        return db::PgConnection::open(target, QString::fromLatin1(kLogin), QString::fromUtf8(password()));
    }

    std::unique_ptr<db::Connection> admin;
    QString target;
};

TEST_F(ServerPassword, TheServerChecksThePasswordOfTheSessionsOwnLogin)
{
    auto signer = openAsSigner();
    EXPECT_EQ(check(*signer, password()), Verdict::Valid);
    EXPECT_EQ(check(*signer, password() + "x"), Verdict::Wrong);
    EXPECT_EQ(check(*signer, kPasswords[0]), Verdict::Wrong);
    EXPECT_EQ(check(*signer, QByteArray()), Verdict::Empty);
}

// A login let in without a password would be let in with a wrong one too, so a successful try
// proves nothing and the verdict can't be Valid.
TEST_F(ServerPassword, ALoginTheServerLetsInWithoutAPasswordCannotSign)
{
    // The test's own login comes in over the socket by peer authentication: no password asked.
    EXPECT_EQ(check(*admin, QByteArray("qualquer")), Verdict::NotVerifiable);
}

TEST_F(ServerPassword, AServerThatRefusesNewConnectionsAndALostConnectionAreToldApart)
{
    // Must be opened before the limit drops to 1; ALTER ROLE doesn't end sessions that exist, so
    // this one keeps the only slot.
    auto signer = openAsSigner();
    // The login's only connection slot is the session's own: the check's is refused.
    admin->runScript(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT 1").arg(QString::fromLatin1(kLogin)));
    QByteArray typed = password();
    // Calls checkPassword directly, since check would hide both the detail text and the emptied
    // buffer.
    const suite::signing::CheckResult refused = suite::signing::checkPassword(*signer, typed);
    // The role outlives this test, so the limit is lifted again before anything is judged.
    admin->runScript(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT -1").arg(QString::fromLatin1(kLogin)));
    EXPECT_EQ(refused.verdict, Verdict::ServerRefused);
    // 53300 is PostgreSQL's SQLSTATE for too many connections, which tells a used-up limit from a
    // wrong password.
    EXPECT_TRUE(refused.detail.contains(QStringLiteral("53300"))) << refused.detail.toStdString();
    EXPECT_FALSE(refused.detail.toUtf8().contains(password()));
    EXPECT_TRUE(typed.isEmpty()) << "the caller's buffer is wiped";

    const qint64 pid = signer->run(QStringLiteral("SELECT pg_backend_pid()"), {}).rows[0][0].toInt();
    // Ends the signer's session from outside; its connection object still exists, and the check
    // must report the loss instead of blaming the password.
    admin->run(QStringLiteral("SELECT pg_terminate_backend(CAST($1 AS integer))"), {pid});
    EXPECT_EQ(check(*signer, password()), Verdict::ConnectionLost);
}

struct SigningToolRun {
    int exitCode;
    QString output, errors;
};

// Runs the command-line tool as a separate process and waits for it, so what one run changes
// reaches the next only through the suite's folder.
SigningToolRun runSigningTool(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess tool;
    tool.start(QStringLiteral(QC_SUITE_TOOL), arguments);
    tool.write(input);
    // Without this, a tool reading standard input to its end would wait until the two minutes
    // below are over.
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(120000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

TEST(SigningCommands, AnAdministratorSetsTheRulesAndSignersListsFailuresAndVerifyNamesAForgedRelease)
{
    QTemporaryDir folder;
    // The variable has the name of the namespace, yet suite::openSqlite still resolves below,
    // because the lookup of a name before :: passes over variables.
    const QStringList suite = {QStringLiteral("--sqlite"), folder.filePath(QStringLiteral("suite"))};
    ASSERT_EQ(runSigningTool(suite + QStringList{"--create", "--demo"}).exitCode, 0);
    // Values checked before anything is opened.
    for (const QStringList &wrong : {QStringList{"--signing-company", "1"},
                                     QStringList{"--signing-company", "x", "--require-signature", "sim"},
                                     QStringList{"--signing-company", "1", "--require-signature", "talvez"},
                                     QStringList{"--require-other-user", "sim"},
                                     QStringList{"--signer", "ana"}}) {
        SCOPED_TRACE(wrong.join(u' ').toStdString());
        // Exit code 2 stands for refused arguments: a company with no rule, a company or an answer
        // that can't be read, a rule with no company, a signer with no further details.
        EXPECT_EQ(runSigningTool(suite + wrong).exitCode, 2);
    }
    EXPECT_EQ(runSigningTool(suite + QStringList{"--signing-company", "99", "--require-signature", "sim"}).errors,
              "A empresa 99 não está cadastrada.\n");
    SigningToolRun set = runSigningTool(suite + QStringList{"--signing-company", "1", "--require-signature", "sim"});
    EXPECT_EQ(set.output, "Empresa 1: assinatura eletrônica exigida; usuário diferente de quem bloqueou não exigido.\n");
    // Names one rule only; the reply must still show the signature as required, so a rule left out
    // keeps its value.
    set = runSigningTool(suite + QStringList{"--signing-company", "1", "--require-other-user", "sim"});
    EXPECT_EQ(set.output, "Empresa 1: assinatura eletrônica exigida; usuário diferente de quem bloqueou exigido.\n");
    // The password arrives by standard input with a newline that isn't part of it: the check below
    // is Valid without one.
    const SigningToolRun signer = runSigningTool(suite + QStringList{"--signer", "demo", "--signer-name", "Ana Demo",
                                                       "--signer-password-stdin"},
                                   kPasswords[1] + "\n");
    EXPECT_EQ(signer.output, "Assinante demo gravado.\n");
    EXPECT_FALSE(signer.output.toUtf8().contains(kPasswords[1]) || signer.errors.toUtf8().contains(kPasswords[1]));
    auto demo = suite::openSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("demo"));
    EXPECT_EQ(check(*demo, kPasswords[1]), Verdict::Valid);

    // A failed attempt the module recorded, as the administrator lists it.
    demo->run(QStringLiteral("INSERT INTO velda_pcp.assinatura_falha (operacao) VALUES ('Documento(s) RNC-1')"), {});
    const SigningToolRun failures = runSigningTool(suite + QStringList{"--signing-failures"});
    // The INSERT gave no user, yet the listing names demo. Only the end of the output is compared,
    // because other text stands before the name.
    EXPECT_TRUE(failures.output.endsWith(QStringLiteral(" demo: Documento(s) RNC-1\nTentativas de assinatura com senha "
                                                        "errada: 1.\n")))
        << failures.output.toStdString();

    // A blocked label of company 1 freed from SQL, unsigned, by another user.
    const qint64 label = demo->run(QStringLiteral("SELECT MIN(L.id_lote_entrada) FROM velda_pcp.lote_entrada L"
                                                  "  JOIN velda_mat.almoxarifado A ON A.codigo_almoxarifado = L.codigo_almoxarifado"
                                                  " WHERE L.bloqueado = 1 AND A.codigo_empresa = 1"),
                                   {})
                              .rows[0][0]
                              .toInt();
    // MIN over no matching row gives NULL and not an id, and the forged release needs a real
    // label.
    ASSERT_GT(label, 0);
    demo.reset();
    auto forger = suite::openSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("forjador"));
    // Writes a history row with bloqueado 0 and clears the label's flag in one transaction, so
    // history and label agree and only the signature is lacking. usuario comes from db_user(),
    // which is the forjador that the report must name.
    forger->runScript(QStringLiteral("BEGIN;"
                                     "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria,"
                                     " id_motivo_bloqueio, bloqueado, data_operacao, usuario)"
                                     " SELECT id_lote_entrada, id_setor_industria, id_motivo_bloqueio, 0, sysdate(), db_user()"
                                     "   FROM velda_pcp.v_hist_bloqueio_lote_entrada WHERE id_lote_entrada = %1;"
                                     "UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = %1;"
                                     "COMMIT;")
                          .arg(label));
    forger.reset();
    const SigningToolRun verify = runSigningTool(suite + QStringList{"--verify"});
    // 3 sets a finding apart from the 2 given for bad arguments and the 0 of a successful run.
    EXPECT_EQ(verify.exitCode, 3);
    EXPECT_TRUE(verify.output.contains(
        QStringLiteral("etiqueta %1: desbloqueio sem assinatura eletrônica, que a empresa 1 exigia — gravado por forjador")
            .arg(label)))
        << verify.output.toStdString();
}

} // namespace
