#include "sqlite_routines.h"

#include "value.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>
#include <QSysInfo>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <set>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#endif

namespace suite {
namespace {

// Everything a connection's routines remember. Shared by every function
// registered on the connection; the last destroy callback frees it.
struct ConnectionState {
    std::atomic<int> refs{1}; // the registration itself holds one until it ends
    QByteArray user;
    QByteArray token;
    QByteArray application;
    std::optional<qint64> empresa;
    // The audit's view of the transaction in progress: its id and the clock at its first
    // audited write; cleared when it commits or rolls back.
    qint64 transaction = 0;
    QByteArray transactionStart;
    bool auditPaused = false;
};

// Tokens of the connections still open in this process: the clean-up cannot
// ask the operating system whether a connection of its own process has ended.
std::mutex &registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<QByteArray> &liveTokens()
{
    static auto *tokens = new std::set<QByteArray>; // outlives static destruction at exit
    return *tokens;
}

const QByteArray &hostName()
{
    static const QByteArray name = QSysInfo::machineHostName().toUtf8().replace(':', '_');
    return name;
}

QByteArray newToken()
{
    static std::atomic<quint64> counter{0};
    return "sqlite:" + hostName() + ':' + QByteArray::number(QCoreApplication::applicationPid()) + ':'
           + QByteArray::number(++counter) + ':'
           + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

// A token's session has ended when its process is gone, or when it belongs
// to this process and is no longer registered. Tokens of other machines
// (a database on a shared folder) are never judged.
bool sessionEnded(const QByteArray &token)
{
    const QList<QByteArray> parts = token.split(':');
    if (parts.size() < 5 || parts.first() != "sqlite")
        return false;
    const QByteArray host = parts.mid(1, parts.size() - 4).join(':');
    if (host != hostName())
        return false;
    bool ok = false;
    const qint64 pid = parts.at(parts.size() - 3).toLongLong(&ok);
    if (!ok)
        return false;
    if (pid == QCoreApplication::applicationPid()) {
        std::lock_guard lock(registryMutex());
        return liveTokens().count(token) == 0;
    }
#ifdef Q_OS_UNIX
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    return false;
#endif
}

void releaseState(void *p)
{
    auto *state = static_cast<ConnectionState *>(p);
    if (--state->refs > 0)
        return;
    {
        std::lock_guard lock(registryMutex());
        liveTokens().erase(state->token);
    }
    delete state;
}

ConnectionState *stateOf(sqlite3_context *ctx)
{
    return static_cast<ConnectionState *>(sqlite3_user_data(ctx));
}

// Whole number of a numeric argument, rounded like PostgreSQL's numeric to
// bigint. Null and non-numeric text give nothing.
std::optional<qint64> toInt64(sqlite3_value *value)
{
    switch (sqlite3_value_numeric_type(value)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        return std::llround(sqlite3_value_double(value));
    default:
        return std::nullopt;
    }
}

// The text of a value as SQLite holds it, valid until the value changes.
QByteArrayView viewOf(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QByteArrayView(text, sqlite3_value_bytes(value));
}

void resultBytes(sqlite3_context *ctx, QByteArrayView bytes)
{
    sqlite3_result_text(ctx, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *ctx, const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// Trims blanks only, like PostgreSQL's btrim(x, ' ') and SQLite's trim(x).
QByteArrayView trimBlanks(QByteArrayView text)
{
    while (text.startsWith(' '))
        text = text.sliced(1);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

bool allDigits(QByteArrayView text, qsizetype length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Zero-pads on the left up to width characters, as lpad does; longer values stay whole.
void appendPadded(QByteArray &out, QByteArrayView text, qsizetype width)
{
    const auto characters =
        std::count_if(text.begin(), text.end(), [](char c) { return (uchar(c) & 0xC0) != 0x80; });
    if (characters < width)
        out.append(width - characters, '0');
    out.append(text);
}

// One statement on the connection the function runs on. Binds integers
// (or null) in order; hands each row to onRow.
template <typename OnRow>
int runSql(sqlite3 *db, const char *sql, std::initializer_list<std::optional<qint64>> params, OnRow onRow)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    int index = 0;
    for (const auto &param : params) {
        ++index;
        if (param)
            sqlite3_bind_int64(stmt, index, *param);
        else
            sqlite3_bind_null(stmt, index);
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        onRow(stmt);
    const int finalRc = sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? finalRc : rc;
}

int runSql(sqlite3 *db, const char *sql, std::initializer_list<std::optional<qint64>> params = {})
{
    return runSql(db, sql, params, [](sqlite3_stmt *) {});
}

std::optional<qint64> countRows(sqlite3 *db, const char *sql, std::initializer_list<std::optional<qint64>> params,
                                int &rc)
{
    std::optional<qint64> count;
    rc = runSql(db, sql, params, [&](sqlite3_stmt *stmt) { count = sqlite3_column_int64(stmt, 0); });
    return count;
}

void resultDbError(sqlite3_context *ctx)
{
    sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
}

// --- who, when, which session ----------------------------------------------

QByteArray wallClock()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
}

void fnSysdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultBytes(ctx, wallClock());
}

void fnSysdateUtc(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultBytes(ctx, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
}

void fnDbUser(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultBytes(ctx, stateOf(ctx)->user);
}

void fnSessao(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultBytes(ctx, stateOf(ctx)->token);
}

// --- current company --------------------------------------------------------

bool companyGranted(sqlite3 *db, qint64 codigo, int &rc)
{
    const auto found = countRows(db, "SELECT count(*) FROM velda.empresas_permitidas WHERE codigo_empresa = ?1",
                                 {codigo}, rc);
    return found.value_or(0) > 0;
}

void fnPermissaoEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto codigo = toInt64(argv[0]);
    if (!codigo) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    int rc = SQLITE_OK;
    const bool granted = companyGranted(sqlite3_context_db_handle(ctx), *codigo, rc);
    if (rc != SQLITE_OK)
        return resultDbError(ctx);
    sqlite3_result_int(ctx, granted ? 1 : 0);
}

void fnSetEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    ConnectionState *state = stateOf(ctx);
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        state->empresa.reset();
        sqlite3_result_null(ctx);
        return;
    }
    const auto codigo = toInt64(argv[0]);
    if (!codigo)
        return resultError(ctx, QStringLiteral("Código de empresa inválido: %1.")
                                    .arg(QString::fromUtf8(viewOf(argv[0]))));
    int rc = SQLITE_OK;
    const auto exists = countRows(db, "SELECT count(*) FROM velda_fis.empresa WHERE codigo_empresa = ?1", {*codigo}, rc);
    if (rc != SQLITE_OK)
        return resultDbError(ctx);
    if (exists.value_or(0) == 0)
        return resultError(ctx, QStringLiteral("A empresa %1 não está cadastrada.").arg(*codigo));
    const bool granted = companyGranted(db, *codigo, rc);
    if (rc != SQLITE_OK)
        return resultDbError(ctx);
    if (!granted)
        return resultError(ctx, QStringLiteral("O usuário %1 não tem permissão para acessar a empresa %2.")
                                    .arg(QString::fromUtf8(state->user))
                                    .arg(*codigo));
    state->empresa = *codigo;
    sqlite3_result_int64(ctx, *codigo);
}

// The grant is checked again, as on PostgreSQL: a grant withdrawn since the company was set
// leaves the session with none.
void fnGetEmpresa(sqlite3_context *ctx, int, sqlite3_value **)
{
    const ConnectionState *state = stateOf(ctx);
    if (!state->empresa)
        return sqlite3_result_null(ctx);
    int rc = SQLITE_OK;
    const bool granted = companyGranted(sqlite3_context_db_handle(ctx), *state->empresa, rc);
    if (rc != SQLITE_OK)
        return resultDbError(ctx);
    if (granted)
        sqlite3_result_int64(ctx, *state->empresa);
    else
        sqlite3_result_null(ctx);
}

// --- audit of the block records ---------------------------------------------

// The transaction in progress as the audit names it: a random id (unique across the
// connections that share the files) and the clock at its first audited write.
ConnectionState &auditedTransaction(sqlite3_context *ctx)
{
    ConnectionState *state = stateOf(ctx);
    if (state->transaction == 0) {
        state->transaction = qint64(QRandomGenerator::system()->generate64() >> 2) + 1;
        state->transactionStart = wallClock();
    }
    return *state;
}

void fnTransacao(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_int64(ctx, auditedTransaction(ctx).transaction);
}

void fnInicioTransacao(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultBytes(ctx, auditedTransaction(ctx).transactionStart);
}

// A pause of the audit lasts until the transaction ends, as on PostgreSQL, where it is undone
// by a rollback and resumed by the load before it commits.
int endTransaction(void *p)
{
    auto *state = static_cast<ConnectionState *>(p);
    state->transaction = 0;
    state->transactionStart.clear();
    state->auditPaused = false;
    return 0; // let the commit go on
}

void rolledBack(void *p)
{
    endTransaction(p);
}

void fnAplicacao(sqlite3_context *ctx, int, sqlite3_value **)
{
    const ConnectionState *state = stateOf(ctx);
    if (state->application.isEmpty())
        sqlite3_result_null(ctx);
    else
        resultBytes(ctx, state->application);
}

void fnAuditando(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_int(ctx, stateOf(ctx)->auditPaused ? 0 : 1);
}

// velda_suspende_auditoria(1) pauses the audit triggers for this connection's transaction in
// progress, (0) resumes them.
void fnSuspendeAuditoria(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    stateOf(ctx)->auditPaused = toInt64(argv[0]).value_or(0) != 0;
    sqlite3_result_int(ctx, stateOf(ctx)->auditPaused ? 1 : 0);
}

void fnZero(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_int(ctx, 0);
}

// --- traceability codes ------------------------------------------------------

// These run for every row of a label search, so they build the code in one allocation.
void appendCompany(QByteArray &out, qint64 empresa)
{
    char digits[24];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), empresa);
    appendPadded(out, QByteArrayView(digits, end - digits), 3);
}

// EEE-SSSS-DDMMAA: company, SIF, day of slaughter or production.
void fnFormataCodRastreabilidade(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto empresa = toInt64(argv[0]);
    if (!empresa || sqlite3_value_type(argv[2]) != SQLITE_TEXT)
        return sqlite3_result_null(ctx);
    const QByteArrayView data = viewOf(argv[2]);
    // ISO text: YYYY-MM-DD, optionally followed by the time.
    const bool iso = data.size() >= 10 && allDigits(data.first(4), 4) && data.at(4) == '-'
                     && allDigits(data.sliced(5, 2), 2) && data.at(7) == '-' && allDigits(data.sliced(8, 2), 2);
    if (!iso)
        return sqlite3_result_null(ctx);
    const QByteArrayView sif = sqlite3_value_type(argv[1]) == SQLITE_NULL ? QByteArrayView() : trimBlanks(viewOf(argv[1]));
    QByteArray code;
    code.reserve(16 + sif.size());
    appendCompany(code, *empresa);
    code.append('-');
    appendPadded(code, sif, 4);
    code.append('-').append(data.sliced(8, 2)).append(data.sliced(5, 2)).append(data.sliced(2, 2));
    resultBytes(ctx, code);
}

// Stored codes are digits: 13 (company, SIF, date) or 10 (SIF, date; the
// company comes from the argument). Anything else is shown trimmed.
void fnReformataCodRastreabilidade(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QByteArrayView codigo = trimBlanks(viewOf(argv[1]));
    if (codigo.isEmpty())
        return sqlite3_result_null(ctx);
    QByteArray code;
    code.reserve(32);
    if (allDigits(codigo, 13)) {
        code.append(codigo.first(3)).append('-').append(codigo.sliced(3, 4)).append('-').append(codigo.sliced(7, 6));
        return resultBytes(ctx, code);
    }
    const auto empresa = toInt64(argv[0]);
    if (allDigits(codigo, 10) && empresa) {
        appendCompany(code, *empresa);
        code.append('-').append(codigo.first(4)).append('-').append(codigo.sliced(4, 6));
        return resultBytes(ctx, code);
    }
    resultBytes(ctx, codigo);
}

// The same expression as the PostgreSQL function, so both word it alike.
void fnPropriedadeRuralLoteCidade(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto id = toInt64(argv[0]);
    if (!id)
        return sqlite3_result_null(ctx);
    static const char *sql =
        "SELECT CASE WHEN x.fazenda IS NULL THEN x.cidade"
        "            ELSE x.fazenda || coalesce(' - ' || x.cidade, '') END"
        "  FROM (SELECT nullif(trim(la.propriedade_rural), '') AS fazenda,"
        "               CASE WHEN nullif(trim(la.cidade), '') IS NULL THEN nullif(trim(la.uf), '')"
        "                    ELSE trim(la.cidade) || coalesce('/' || nullif(trim(la.uf), ''), '') END AS cidade"
        "          FROM velda_pec.lote_abate la"
        "         WHERE la.id_lote_abate = ?1) x";
    std::optional<QByteArray> origem;
    const int rc = runSql(sqlite3_context_db_handle(ctx), sql, {*id}, [&](sqlite3_stmt *stmt) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_NULL)
            origem = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                                sqlite3_column_bytes(stmt, 0));
    });
    if (rc != SQLITE_OK)
        return resultDbError(ctx);
    if (origem)
        resultBytes(ctx, *origem);
    else
        sqlite3_result_null(ctx);
}

// --- display text --------------------------------------------------------------

// A date as the module's grids show it: dd/mm/yyyy, with the time when it is not
// midnight. Text that is no ISO date-time comes back as it is.
void fnTextoData(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QByteArrayView stored = viewOf(argv[0]);
    const QDateTime when = db::parseIsoDateTime(QString::fromUtf8(stored));
    if (!when.isValid())
        return resultBytes(ctx, stored);
    const QString format = when.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy HH:mm:ss");
    resultBytes(ctx, when.toString(format).toUtf8());
}

// A number as the module's grids show it: up to 15 significant digits and the
// decimal comma. Text that is no number comes back as it is.
void fnTextoNumero(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
        return resultBytes(ctx, QByteArray::number(sqlite3_value_int64(argv[0])));
    case SQLITE_FLOAT:
        return resultBytes(ctx, QByteArray::number(sqlite3_value_double(argv[0]), 'g', 15).replace('.', ','));
    default:
        return resultBytes(ctx, viewOf(argv[0]));
    }
}

// --- error wording -------------------------------------------------------------

struct ErrorKind {
    std::initializer_list<const char *> patterns;
    const char *message;
};

// Order matters: the first kind whose pattern occurs wins. Same list, same
// order and same sentences as the PostgreSQL function.
const ErrorKind errorKinds[] = {
    {{"server closed the connection unexpectedly", "no connection to the server", "terminating connection",
      "connection to server was lost", "could not receive data from server", "could not send data to server",
      "unable to open database file", "disk i/o error"},
     "A conexão com o banco de dados foi perdida. Feche a tela e entre novamente no sistema."},
    {{"duplicate key value violates unique constraint", "unique constraint failed"},
     "Já existe um registro com estes dados. A operação não foi gravada."},
    {{"violates foreign key constraint", "foreign key constraint failed"},
     "O registro está ligado a outros dados do sistema (inexistentes ou dependentes). A operação não foi gravada."},
    {{"violates not-null constraint", "null value in column", "not null constraint failed"},
     "Um campo obrigatório não foi informado. A operação não foi gravada."},
    {{"permission denied", "attempt to write a readonly database", "not authorized"},
     "Você não tem permissão para realizar esta operação."},
};

void fnMensagemErro(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QByteArrayView text = viewOf(argv[0]);
    QByteArray folded = text.toByteArray(); // ASCII letters only, like the PostgreSQL translate()
    for (char &c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    for (const ErrorKind &kind : errorKinds)
        for (const char *pattern : kind.patterns)
            if (folded.contains(pattern))
                return sqlite3_result_text(ctx, kind.message, -1, SQLITE_STATIC);
    resultBytes(ctx, text);
}

// --- accounting inconsistencies ---------------------------------------------

void fnGravaInconsistencia(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    int rc = SQLITE_OK;
    const auto pending = countRows(db, "SELECT count(*) FROM velda_fis.inconsistencia_pendente", {}, rc);
    if (rc == SQLITE_OK)
        rc = runSql(db,
                    "INSERT INTO velda_fis.inconsistencia_contabilizacao"
                    "       (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                    "SELECT coalesce(p.codigo_empresa, velda_get_empresa()), p.data, p.chave,"
                    "       p.especie, p.documento, p.descricao_erro"
                    "  FROM velda_fis.inconsistencia_pendente p"
                    " ORDER BY p.id_inconsistencia_pendente");
    if (rc != SQLITE_OK)
        return resultDbError(ctx);
    sqlite3_result_int64(ctx, pending.value_or(0));
}

void fnZeraInconsistencia(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    int rc = SQLITE_OK;
    const auto pending = countRows(db, "SELECT count(*) FROM velda_fis.inconsistencia_pendente", {}, rc);
    if (rc == SQLITE_OK)
        rc = runSql(db, "DELETE FROM velda_fis.inconsistencia_pendente");
    if (rc != SQLITE_OK)
        return resultDbError(ctx);
    sqlite3_result_int64(ctx, pending.value_or(0));
}

void fnLimpaSessoesEncerradas(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    static const char *const tables[] = {"velda_fis.inconsistencia_contabilizacao_sessao",
                                         "velda_fis.inconsistencia_pendente_sessao"};
    qint64 removed = 0;
    for (const char *table : tables) {
        QList<QByteArray> ended;
        const QByteArray select = QByteArray("SELECT DISTINCT sessao FROM ") + table;
        int rc = runSql(db, select.constData(), {}, [&](sqlite3_stmt *stmt) {
            const QByteArray token(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                                   sqlite3_column_bytes(stmt, 0));
            if (sessionEnded(token))
                ended.append(token);
        });
        const QByteArray remove = QByteArray("DELETE FROM ") + table + " WHERE sessao = ?1";
        for (const QByteArray &token : ended) {
            if (rc != SQLITE_OK)
                break;
            sqlite3_stmt *stmt = nullptr;
            rc = sqlite3_prepare_v2(db, remove.constData(), -1, &stmt, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_bind_text(stmt, 1, token.constData(), int(token.size()), SQLITE_TRANSIENT);
                rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
                removed += sqlite3_changes(db);
            }
            sqlite3_finalize(stmt);
        }
        if (rc != SQLITE_OK)
            return resultDbError(ctx);
    }
    sqlite3_result_int64(ctx, removed);
}

// --- registration --------------------------------------------------------------

struct Routine {
    const char *name;
    int args;
    int flags;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
};

// INNOCUOUS: used by the schema's defaults, views and triggers. DIRECTONLY:
// reads or writes tables or session state, so only top-level statements may
// call it.
constexpr int pure = SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
const Routine routines[] = {
    {"sysdate", 0, SQLITE_INNOCUOUS, fnSysdate},
    {"sysdate_utc", 0, SQLITE_INNOCUOUS, fnSysdateUtc},
    {"db_user", 0, pure, fnDbUser},
    {"velda_sessao", 0, pure, fnSessao},
    {"velda_permissao_empresa", 1, SQLITE_DIRECTONLY, fnPermissaoEmpresa},
    {"velda_set_empresa", 1, SQLITE_DIRECTONLY, fnSetEmpresa},
    {"velda_get_empresa", 0, SQLITE_INNOCUOUS, fnGetEmpresa},
    {"velda_set_nls_parameters", 0, SQLITE_DIRECTONLY, fnZero},
    {"formata_cod_rastreabilidade", 3, pure, fnFormataCodRastreabilidade},
    {"reformata_cod_rastreabilidade", 2, pure, fnReformataCodRastreabilidade},
    {"propriedade_rural_lote_cidade", 1, SQLITE_DIRECTONLY, fnPropriedadeRuralLoteCidade},
    {"mensagem_erro", 1, pure, fnMensagemErro},
    {"velda_texto_data", 1, pure, fnTextoData},
    {"velda_texto_numero", 1, pure, fnTextoNumero},
    {"grava_inconsistencia", 0, SQLITE_DIRECTONLY, fnGravaInconsistencia},
    {"zera_inconsistencia", 0, SQLITE_DIRECTONLY, fnZeraInconsistencia},
    {"velda_limpa_sessoes_encerradas", 0, SQLITE_DIRECTONLY, fnLimpaSessoesEncerradas},
    {"velda_ajusta_sequencias", 0, SQLITE_DIRECTONLY, fnZero},
    {"velda_transacao", 0, SQLITE_INNOCUOUS, fnTransacao},
    {"velda_inicio_transacao", 0, SQLITE_INNOCUOUS, fnInicioTransacao},
    {"velda_aplicacao", 0, SQLITE_INNOCUOUS, fnAplicacao},
    {"velda_auditando", 0, SQLITE_INNOCUOUS, fnAuditando},
    {"velda_suspende_auditoria", 1, SQLITE_DIRECTONLY, fnSuspendeAuditoria},
};

} // namespace

int registerSuiteRoutines(sqlite3 *db, const QString &userName)
{
    auto *state = new ConnectionState;
    state->user = userName.toUtf8();
    state->token = newToken();
    state->application = QCoreApplication::applicationName().toUtf8();
    {
        std::lock_guard lock(registryMutex());
        liveTokens().insert(state->token);
    }
    int result = SQLITE_OK;
    for (const Routine &routine : routines) {
        ++state->refs; // released by SQLite's destroy callback, also when registration fails
        const int rc = sqlite3_create_function_v2(db, routine.name, routine.args, SQLITE_UTF8 | routine.flags, state,
                                                  routine.fn, nullptr, nullptr, &releaseState);
        if (rc != SQLITE_OK && result == SQLITE_OK)
            result = rc;
    }
    // The registered functions keep the state alive while the connection is open, and so while
    // the hooks can run.
    if (result == SQLITE_OK) {
        sqlite3_commit_hook(db, &endTransaction, state);
        sqlite3_rollback_hook(db, &rolledBack, state);
    }
    releaseState(state);
    return result;
}

} // namespace suite
