/*
 * Prepares PostgreSQL roles that belong to velda_user, then opens scratch connections that act as
 * them.
 */
#include "logins.h"

#include "engines.h"

namespace testing_support {

// Names go into the SQL both quoted and bare, so they must be plain lower-case identifiers: '%1'
// is compared exactly, while a bare %1 is folded to lower case.
void ensureLogins(db::Connection &admin, const QStringList &names)
{
    for (const QString &name : names) {
        // Another run may make the role or the membership at the same moment.
        admin.runScript(QStringLiteral(R"(
            DO $$ BEGIN
              IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN CREATE ROLE %1 LOGIN; END IF;
            EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
            END $$;
            DO $$ BEGIN
              IF NOT pg_has_role('%1', 'velda_user', 'MEMBER') THEN GRANT velda_user TO %1; END IF;
            EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
            END $$;)")
                            .arg(name));
    }
}

std::unique_ptr<db::Connection> openAsLogin(const QString &name)
{
    auto connection = openPostgresScratch();
    // The role must already exist, or this statement fails.
    connection->runScript(QStringLiteral("SET SESSION AUTHORIZATION %1").arg(name));
    return connection;
}

} // namespace testing_support
