/*
 * Runs the checks on the block records and words their findings. verifyBlocks gathers the results
 * of each group of checks in one vector, in the order the groups run. For each row of a check's
 * statement, run() fills in the common fields and passes it to the check's judge, which appends
 * findings or drops the row. describe() turns one finding into a line of text.
 */
#include "verify.h"

#include "signing.h"
#include "verify_checks.h"

#include <QStringList>

namespace suite {

namespace verify_checks {

Judge reportEach(std::function<QString(const db::Row &row)> what)
{
    return [what = std::move(what)](const db::Row &row, Inconsistency found, Findings &out) {
        found.what = what(row);
        out.push_back(std::move(found));
    };
}

// Each statement must select ETIQUETA, DOCUMENTO, USUARIO and QUANDO, with NULL where one does not
// apply; the judges read their further columns by position.
void run(db::Connection &connection, const std::vector<Check> &checks, Findings &out)
{
    const db::FieldTypes dates = {{QStringLiteral("QUANDO"), db::FieldType::DateTime},
                                  {QStringLiteral("DATA"), db::FieldType::DateTime},
                                  {QStringLiteral("INICIO"), db::FieldType::DateTime}};
    for (const Check &check : checks) {
        const db::ResultSet result = connection.run(check.sql, {}, dates);
        const auto column = [&](const char *name) { return db::columnIndex(result.columns, QString::fromLatin1(name)); };
        const int label = column("ETIQUETA"), document = column("DOCUMENTO"), login = column("USUARIO"),
                  when = column("QUANDO");
        for (const db::Row &row : result.rows) {
            Inconsistency found;
            // NULL becomes 0, which describe() leaves out of the line.
            found.label = row[label].isNull() ? 0 : row[label].toInt();
            found.document = row[document].isNull() ? 0 : row[document].toInt();
            found.login = row[login].toText();
            found.when = row[when].toDateTime();
            check.judge(row, std::move(found), out);
        }
    }
}

QString shown(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace verify_checks

std::vector<Inconsistency> verifyBlocks(db::Connection &connection)
{
    std::vector<Inconsistency> findings;
    if (connection.engine() == db::Engine::Sqlite) {
        // File findings are returned alone, without the record checks.
        verify_checks::checkFiles(connection, findings);
        if (!findings.empty())
            return findings; // the records of a damaged file cannot be judged
    }
    verify_checks::run(connection, verify_checks::recordChecks(), findings);
    verify_checks::run(connection, verify_checks::auditChecks(), findings);
    if (signing::installed(connection)) // a suite not upgraded yet has no rules to break
        verify_checks::run(connection, verify_checks::signatureChecks(), findings);
    return findings;
}

QString describe(const Inconsistency &finding)
{
    // Label 12 with document 0 gives "etiqueta 12: ..."; with both at 0 the line is just the
    // finding's text.
    QStringList where;
    if (finding.label)
        where << QStringLiteral("etiqueta %1").arg(finding.label);
    if (finding.document)
        where << QStringLiteral("documento %1").arg(finding.document);
    QString line = where.isEmpty() ? finding.what : where.join(QStringLiteral(", ")) + QStringLiteral(": ") + finding.what;
    // Without a login the time is left out too, since it only tells when that login wrote.
    if (!finding.login.isEmpty())
        line += QStringLiteral(" — gravado por %1 em %2").arg(finding.login, verify_checks::shown(finding.when));
    return line;
}

} // namespace suite
