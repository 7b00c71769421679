#pragma once

#include "connection.h"

#include <QStringList>

#include <memory>

namespace testing_support {

// PostgreSQL login roles for tests that act as ordinary users of the module: members of
// velda_user, created when missing and never dropped (roles belong to the whole cluster, so
// parallel runs share them). Run on a connection to a suite, after its schema made velda_user.
void ensureLogins(db::Connection &admin, const QStringList &names);

// A new connection to the PostgreSQL scratch suite acting as that login: the superuser test
// connection switches its session authorization, so session_user is the login, as at psql.
std::unique_ptr<db::Connection> openAsLogin(const QString &name);

} // namespace testing_support
