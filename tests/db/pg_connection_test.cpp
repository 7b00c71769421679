#include "error.h"
#include "pg_connection.h"
#include "silent_server.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A server that accepts and never answers fails the connection after the timeout the connection
// string or PGCONNECT_TIMEOUT gives, over the 10 s the driver otherwise sets (tested on the tools).
TEST(PgConnect, AServerThatNeverAnswersFailsWithinTheTimeoutGiven)
{
    const testing_support::SilentServer server;
    const struct {
        const char *what, *extra, *environment;
    } cases[] = {
        {"connection string", " connect_timeout=2", nullptr},
        {"PGCONNECT_TIMEOUT", "", "2"},
    };
    for (const auto &c : cases) {
        if (c.environment)
            setenv("PGCONNECT_TIMEOUT", c.environment, 1);
        QElapsedTimer timer;
        timer.start();
        try {
            db::PgConnection::open(server.conninfo() + QString::fromUtf8(c.extra));
            ADD_FAILURE() << c.what << ": connected";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("timeout"))) << e.message().toStdString();
        }
        unsetenv("PGCONNECT_TIMEOUT");
        EXPECT_GE(timer.elapsed(), 1500) << c.what;
        EXPECT_LT(timer.elapsed(), 6000) << c.what;
    }
}

} // namespace
