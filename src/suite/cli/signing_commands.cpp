/*
 * Takes the signing options from declaration to effect in three steps: options() declares them for
 * the parser, validate() checks their values and combinations without a connection, and run()
 * carries them out. run() converts the same texts again without looking at the outcome, so it must
 * only be called after validate() has returned true for the same parser. Settings are handled
 * first, then the signer, then the list of failures.
 */
#include "signing_commands.h"

#include "signing.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace signing_commands {

namespace {

// These names serve both to declare the options and to look them up. QCommandLineParser reports an
// undeclared name as not set, so both uses must share the same constant.
const QString kSettings = QStringLiteral("signing-company");
const QString kSignature = QStringLiteral("require-signature");
const QString kOtherUser = QStringLiteral("require-other-user");
const QString kSigner = QStringLiteral("signer");
const QString kName = QStringLiteral("signer-name");
const QString kPassword = QStringLiteral("signer-password-stdin");
const QString kFailures = QStringLiteral("signing-failures");

// The result alone cannot tell "nao" from invalid text, since both give false; ok makes the
// difference. " SIM " gives true with ok true, "nao" gives false with ok true, "talvez" gives
// false with ok false.
bool yesNo(const QString &text, bool *ok)
{
    const QString value = text.trimmed().toLower();
    *ok = value == u"sim" || value == u"nao" || value == u"não";
    return value == u"sim";
}

// One line from standard input, not echoed on a terminal; the caller wipes it.
QByteArray readPassword()
{
    termios saved{};
    // Piped or redirected input skips the prompt and the echo change.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards whatever was typed before the echo went off. Only ECHO is
        // cleared, so line editing such as backspace keeps working.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        // The prompt goes to stderr, keeping stdout for the command's results.
        std::fputs("Senha de assinatura: ", stderr);
    }
    QByteArray password;
    // c is an int so that EOF stays distinct from every byte value. The newline is dropped, and an
    // empty line or immediate end of input gives an empty password.
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        password.append(char(c));
    if (terminal) {
        // Terminal settings outlive the process, so the echo must be restored before returning.
        // The line break after it replaces the Enter that was not shown.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputs("\n", stderr);
    }
    return password;
}

} // namespace

QList<QCommandLineOption> options()
{
    return {
        {kSettings, QStringLiteral("Empresa cujas regras de desbloqueio serão gravadas (com --require-signature e/ou "
                                   "--require-other-user)."),
         QStringLiteral("empresa")},
        {kSignature, QStringLiteral("O desbloqueio exige assinatura eletrônica: sim ou nao."), QStringLiteral("sim|nao")},
        {kOtherUser, QStringLiteral("O desbloqueio deve ser feito por usuário diferente de quem bloqueou: sim ou nao."),
         QStringLiteral("sim|nao")},
        {kSigner, QStringLiteral("Login do assinante cujo nome (e, no SQLite, senha) será gravado."),
         QStringLiteral("login")},
        {kName, QStringLiteral("Nome impresso do assinante."), QStringLiteral("nome")},
        {kPassword, QStringLiteral("SQLite: lê da entrada padrão a senha de assinatura do assinante.")},
        {kFailures, QStringLiteral("Lista as tentativas de assinatura encerradas por senha errada.")},
    };
}

bool validate(const QCommandLineParser &parser, QTextStream &err)
{
    if (parser.isSet(kSettings)) {
        bool ok = false;
        parser.value(kSettings).toLongLong(&ok);
        // Both start true so that a rule that was not given passes; only a given value that is
        // neither yes nor no turns its flag false.
        bool signature = true, other = true;
        if (parser.isSet(kSignature))
            yesNo(parser.value(kSignature), &signature);
        if (parser.isSet(kOtherUser))
            yesNo(parser.value(kOtherUser), &other);
        if (!ok || !signature || !other || (!parser.isSet(kSignature) && !parser.isSet(kOtherUser))) {
            err << "--signing-company espera o código da empresa, com --require-signature e/ou "
                   "--require-other-user valendo sim ou nao.\n";
            return false;
        }
    } else if (parser.isSet(kSignature) || parser.isSet(kOtherUser)) {
        err << "--require-signature e --require-other-user pedem --signing-company.\n";
        return false;
    }
    // Signer and name must come together: either one alone is refused. The password flag is
    // optional but needs a signer.
    if (parser.isSet(kSigner) != parser.isSet(kName) || (parser.isSet(kPassword) && !parser.isSet(kSigner))) {
        err << "--signer pede --signer-name (e --signer-password-stdin só vale com --signer).\n";
        return false;
    }
    return true;
}

void run(const QCommandLineParser &parser, db::Connection &connection, QTextStream &out)
{
    if (parser.isSet(kSettings)) {
        const qint64 company = parser.value(kSettings).toLongLong();
        // Starts from the stored settings so that a rule not given keeps its value: with only
        // --require-signature sim, otherUser is written back as it was read.
        suite::signing::CompanySettings settings = suite::signing::companySettings(connection, company);
        bool ok = false;
        if (parser.isSet(kSignature))
            settings.signature = yesNo(parser.value(kSignature), &ok);
        if (parser.isSet(kOtherUser))
            settings.otherUser = yesNo(parser.value(kOtherUser), &ok);
        suite::signing::setCompanySettings(connection, company, settings);
        out << QStringLiteral("Empresa %1: assinatura eletrônica %2; usuário diferente de quem bloqueou %3.\n")
                   .arg(company)
                   .arg(settings.signature ? QStringLiteral("exigida") : QStringLiteral("não exigida"),
                        settings.otherUser ? QStringLiteral("exigido") : QStringLiteral("não exigido"));
    }
    if (parser.isSet(kSigner)) {
        // Standard input is read only when the flag is given; otherwise an empty password is
        // passed on.
        QByteArray password = parser.isSet(kPassword) ? readPassword() : QByteArray();
        suite::signing::setSigner(connection, parser.value(kSigner), parser.value(kName), password);
        out << QStringLiteral("Assinante %1 gravado.\n").arg(parser.value(kSigner));
    }
    if (parser.isSet(kFailures)) {
        const QStringList lines = suite::signing::failedAttempts(connection);
        for (const QString &line : lines)
            out << line << '\n';
        out << QStringLiteral("Tentativas de assinatura com senha errada: %1.\n").arg(lines.size());
    }
}

} // namespace signing_commands
