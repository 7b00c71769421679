#pragma once

#include "connection.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace db {

class Error;

// A read-only server (a PostgreSQL hot standby) that reads may go to, and what decides whether a
// read may: it answers, it is still replaying its primary, and it has replayed every write this
// session committed on the primary. Whenever it may not, the read goes to the primary; every
// failure is logged, never shown to the user.
class Standby {
public:
    // Opens a session on the standby that reads as the primary's session does.
    using Opener = std::function<std::unique_ptr<Connection>(Connection &primary)>;
    // How long a standby that could not be opened, or was lost, is left alone: a server that does
    // not answer would otherwise cost every search the connection timeout.
    static constexpr std::chrono::seconds kRetryAfter{30};

    // `where`, the standby's connection string, only names it in the log (without a password).
    Standby(QString where, Opener opener);
    ~Standby();

    // The standby when the next read may go there; null when it goes to the primary.
    Connection *forRead(Connection &primary);
    // A transaction or a write committed on the primary: reads stay there until the standby has
    // replayed it.
    void primaryWrote() { primaryWrote_ = true; }
    // A read failed on the standby and runs again on the primary; a lost standby is closed.
    void failed(const Error &error);
    // Closes the standby's session; the next read opens one that reads as the primary does then.
    void close() { connection_.reset(); }

private:
    bool caughtUp(Connection &primary);
    void leaveAlone(const QString &why);

    QString where_;
    Opener opener_;
    std::unique_ptr<Connection> connection_;
    std::chrono::steady_clock::time_point retryAt_{};
    bool primaryWrote_ = false;
    // The primary's WAL position the standby must have replayed before it serves a read.
    QString awaited_;
};

} // namespace db
