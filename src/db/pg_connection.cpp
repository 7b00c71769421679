#include "pg_connection.h"

#include "error.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

#include <libpq-fe.h>

namespace db {

namespace {

// Type oids of pg_type that the module reads; everything else arrives as text.
enum : Oid {
    BoolOid = 16, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, NumericOid = 1700,
    DateOid = 1082, TimestampOid = 1114, TimestampTzOid = 1184,
};

FieldType fieldType(Oid oid)
{
    switch (oid) {
    case BoolOid: case Int8Oid: case Int2Oid: case Int4Oid: case OidOid:
        return FieldType::Integer;
    case Float4Oid: case Float8Oid: case NumericOid:
        return FieldType::Decimal;
    case DateOid: case TimestampOid: case TimestampTzOid:
        return FieldType::DateTime;
    default:
        return FieldType::Text;
    }
}

Oid parameterType(const Value &value)
{
    switch (value.type()) {
    case FieldType::Integer: return Int8Oid;
    case FieldType::Decimal: return NumericOid;
    case FieldType::DateTime: return TimestampOid;
    default: return 0; // unknown: the server infers it from where the parameter stands
    }
}

struct ResultGuard {
    PGresult *res;
    ~ResultGuard() { PQclear(res); }
};

QString errorText(PGconn *conn, const PGresult *res)
{
    const char *primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primary)
        return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    QString text = QString::fromUtf8(primary);
    if (const char *detail = PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL))
        text += u'\n' + QString::fromUtf8(detail);
    return text;
}

const char *const kConnectTimeoutSeconds = "10";

const char *const kConnectionLost = QT_TRANSLATE_NOOP(
    "db::PgConnection", "A conexão com o banco de dados foi perdida. Feche a tela e entre novamente no sistema.");
const char *const kServerShutdown = QT_TRANSLATE_NOOP(
    "db::PgConnection",
    "A conexão com o banco de dados foi encerrada pelo servidor (desligamento ou intervenção do administrador). "
    "Feche a tela e entre novamente no sistema.");

// The error of a failed call. A lost connection (class 08, a dropped socket) or one the server
// ended (57P01-57P03: shutdown, pg_terminate_backend) is worded here, since the server can no
// longer word it; the engine's text stays as the technical one.
[[noreturn]] void throwFor(PGconn *conn, const PGresult *res, bool interruptRequested)
{
    const QString technical = errorText(conn, res);
    const QByteArray state = res ? QByteArray(PQresultErrorField(res, PG_DIAG_SQLSTATE)) : QByteArray();
    if (state == "57014" && interruptRequested) // query_canceled, by our own request
        throw Cancelled();
    if (state.startsWith("57P0"))
        throw ConnectionLost(QCoreApplication::translate("db::PgConnection", kServerShutdown), technical);
    if (state.startsWith("08") || PQstatus(conn) == CONNECTION_BAD)
        throw ConnectionLost(QCoreApplication::translate("db::PgConnection", kConnectionLost), technical);
    throw Error(technical);
}

Value cellValue(const PGresult *res, int row, int col, FieldType type, bool boolean, TextPool &texts)
{
    if (PQgetisnull(res, row, col))
        return {};
    const char *raw = PQgetvalue(res, row, col);
    if (boolean) {
        const qint64 flag = raw[0] == 't' ? 1 : 0;
        return type == FieldType::Integer ? Value(flag) : Value::fromText(QString::number(flag), type);
    }
    return Value::fromUtf8(raw, PQgetlength(res, row, col), type, &texts);
}

} // namespace

PgConnection::PgConnection(pg_conn *conn, Ownership ownership)
    : conn_(conn), ownership_(ownership)
{
    if (!conn_)
        throw Error(QCoreApplication::translate("db::PgConnection",
                                                "Conexão PostgreSQL inválida: o identificador recebido é nulo."));
    if (PQstatus(conn_) != CONNECTION_OK)
        throw Error(QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
    cancel_ = PQgetCancel(conn_);
}

PgConnection::~PgConnection()
{
    PQfreeCancel(cancel_);
    if (ownership_ == Ownership::Owned)
        PQfinish(conn_);
}

void PgConnection::raise(const PGresult *res) const
{
    // A lost connection fails every later call as well, with a reason of its own ("no
    // connection to the server"): the user is told the one loss in the words it had first.
    if (!lostWording_.isEmpty() && PQstatus(conn_) == CONNECTION_BAD)
        throw ConnectionLost(lostWording_, errorText(conn_, res));
    try {
        throwFor(conn_, res, interruptRequested_.load());
    } catch (const ConnectionLost &lost) {
        lostWording_ = lost.message();
        throw;
    }
}

void PgConnection::interrupt()
{
    interruptRequested_.store(true);
    char message[256];
    if (cancel_)
        PQcancel(cancel_, message, int(sizeof message));
}

std::unique_ptr<PgConnection> PgConnection::open(const QString &conninfo, const QString &user,
                                                 const QString &password)
{
    const QByteArray info = conninfo.toUtf8(), userName = user.toUtf8(), secret = password.toUtf8();
    // libpq waits for ever on a server that accepts and never answers, unless told: then a
    // desktop or a tool would hang at its start. PGCONNECT_TIMEOUT, when set, is left to libpq.
    const char *timeout = qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT") ? kConnectTimeoutSeconds : nullptr;
    const char *keys[] = {"connect_timeout", "dbname", "user", "password", "client_encoding", nullptr};
    const char *values[] = {timeout, info.constData(), user.isEmpty() ? nullptr : userName.constData(),
                            password.isEmpty() ? nullptr : secret.constData(), "UTF8", nullptr};
    // expand_dbname lets `conninfo` be a full connection string: it overrides the keys before
    // it (its own connect_timeout wins), and a user or password given apart overrides it.
    PGconn *conn = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw Error(message);
    }
    // Server notices (NOTICE: drop cascades ...) are not errors; keep them off stderr.
    PQsetNoticeProcessor(conn, [](void *, const char *) {}, nullptr);
    return std::make_unique<PgConnection>(conn, Ownership::Owned);
}

std::unique_ptr<PgConnection> PgConnection::openAsLoginOf(const QString &conninfo, const Connection &other)
{
    if (other.engine() != Engine::Postgres)
        throw Error(QStringLiteral("A conexão de origem não é PostgreSQL."));
    const auto *conn = static_cast<const PGconn *>(other.native());
    return open(conninfo, QString::fromUtf8(PQuser(conn)), QString::fromUtf8(PQpass(conn)));
}

ResultSet PgConnection::run(const QString &sql, const std::vector<Value> &params, const FieldTypes &declared)
{
    const int count = int(params.size());
    std::vector<QByteArray> texts(count);
    std::vector<const char *> values(count, nullptr);
    std::vector<Oid> types(count);
    for (int i = 0; i < count; ++i) {
        types[i] = parameterType(params[i]);
        const QString text = params[i].toText();
        if (text.isEmpty())
            continue; // empty text travels as null
        texts[i] = text.toUtf8();
        values[i] = texts[i].constData();
    }
    statementStarting();
    if (!PQsendQueryParams(conn_, sql.toUtf8().constData(), count, types.data(), values.data(), nullptr, nullptr, 0))
        raise(nullptr);
    // Row by row, so that this thread reads each row while the server still computes the next
    // ones (a large search takes about as long to read as to compute), and the progress counts
    // rows as they arrive.
    PQsetSingleRowMode(conn_);
    ResultSet result;
    std::vector<char> boolean;
    std::vector<TextPool> pools;
    const auto describe = [&](const PGresult *res) {
        const int columnCount = PQnfields(res);
        result.columns.reserve(columnCount);
        boolean.resize(columnCount);
        pools.resize(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            const QString name = QString::fromUtf8(PQfname(res, c));
            const Oid oid = PQftype(res, c);
            const auto given = declared.constFind(name.toUpper());
            boolean[c] = oid == BoolOid;
            result.columns.push_back({name, given != declared.cend() ? *given : fieldType(oid)});
        }
    };
    // Every result of the statement is read, an error's included, before the connection can
    // take the next statement; the first error is the one raised.
    std::optional<ResultGuard> failure;
    while (PGresult *res = PQgetResult(conn_)) {
        ResultGuard guard{res};
        switch (PQresultStatus(res)) {
        case PGRES_SINGLE_TUPLE: {
            if (result.columns.empty())
                describe(res);
            Row row;
            row.reserve(result.columns.size());
            for (int c = 0; c < int(result.columns.size()); ++c)
                row.push_back(cellValue(res, 0, c, result.columns[c].type, boolean[c], pools[c]));
            result.rows.push_back(std::move(row));
            rowFetched();
            break;
        }
        case PGRES_TUPLES_OK:
            if (result.columns.empty())
                describe(res);
            [[fallthrough]];
        case PGRES_COMMAND_OK:
            result.rowsAffected = QByteArray(PQcmdTuples(res)).toLongLong();
            break;
        default:
            if (!failure)
                failure.emplace(std::exchange(guard.res, nullptr));
        }
    }
    if (failure)
        raise(failure->res);
    return result;
}

void PgConnection::runScript(const QString &script)
{
    statementStarting();
    ResultGuard guard{PQexec(conn_, script.toUtf8().constData())};
    const ExecStatusType status = PQresultStatus(guard.res);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        raise(guard.res);
}

bool PgConnection::inTransaction() const
{
    const PGTransactionStatusType status = PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

} // namespace db
