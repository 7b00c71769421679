#include "standby.h"

#include "conninfo.h"
#include "error.h"

#include <QDebug>

namespace db {

namespace {

const QString kInRecovery = QStringLiteral("SELECT pg_is_in_recovery()");
const QString kPrimaryPosition = QStringLiteral("SELECT CAST(pg_current_wal_lsn() AS text)");
// Null (false) when the server is no standby any more.
const QString kReplayedUpTo = QStringLiteral("SELECT COALESCE(pg_last_wal_replay_lsn() >= CAST($1 AS pg_lsn), false)");

bool firstFlag(const ResultSet &result)
{
    return !result.rows.empty() && !result.rows.front().empty() && result.rows.front().front().toInt() == 1;
}

} // namespace

Standby::Standby(QString where, Opener opener) : where_(withoutPassword(where)), opener_(std::move(opener)) {}

Standby::~Standby() = default;

Connection *Standby::forRead(Connection &primary)
{
    if (primary.engine() != Engine::Postgres)
        return nullptr;
    if (!connection_) {
        if (std::chrono::steady_clock::now() < retryAt_)
            return nullptr;
        try {
            connection_ = opener_(primary);
            // A promoted standby has parted from the primary: what it reads may never catch up.
            if (!firstFlag(connection_->run(kInRecovery, {})))
                throw Error(QStringLiteral("o servidor não é um standby em recuperação (pg_is_in_recovery() é "
                                           "falso)"));
        } catch (const Error &error) {
            connection_.reset();
            leaveAlone(QStringLiteral("Servidor de leitura (standby) \"%1\" indisponível; as leituras vão ao "
                                      "servidor principal: %2")
                           .arg(where_, error.technical()));
            return nullptr;
        }
        qInfo().noquote() << QStringLiteral("Leituras no servidor de leitura (standby) \"%1\".").arg(where_);
    }
    return caughtUp(primary) ? connection_.get() : nullptr;
}

// A read after this session's write waits for nothing: until the standby has replayed the write,
// it goes to the primary.
bool Standby::caughtUp(Connection &primary)
{
    if (primaryWrote_) {
        // Taken after the commit, so it covers it; later writes of others only make it stricter.
        const ResultSet position = primary.run(kPrimaryPosition, {});
        awaited_ = position.rows.empty() ? QString() : position.rows.front().front().toText();
        primaryWrote_ = false;
    }
    if (awaited_.isEmpty())
        return true;
    try {
        if (!firstFlag(connection_->run(kReplayedUpTo, {Value(awaited_)})))
            return false;
    } catch (const Error &error) {
        failed(error);
        return false;
    }
    awaited_.clear();
    return true;
}

void Standby::failed(const Error &error)
{
    if (dynamic_cast<const ConnectionLost *>(&error)) {
        connection_.reset();
        leaveAlone(QStringLiteral("O servidor de leitura (standby) \"%1\" não responde mais; as leituras vão ao "
                                  "servidor principal: %2")
                       .arg(where_, error.technical()));
        return;
    }
    // A query the standby cancelled (a conflict with its replay) or refused: only this read moves.
    qWarning().noquote() << QStringLiteral("Leitura refeita no servidor principal: o servidor de leitura (standby) "
                                           "\"%1\" recusou-a: %2")
                                .arg(where_, error.technical());
}

void Standby::leaveAlone(const QString &why)
{
    retryAt_ = std::chrono::steady_clock::now() + kRetryAfter;
    qWarning().noquote() << why;
}

} // namespace db
