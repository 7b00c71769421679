#pragma once

#include "recall_case.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Database;
class Query;
} // namespace db

namespace quality::recall {

// The steps of a customer's follow-up, in their order.
enum class Step { Notified, Located, Disposition };
inline constexpr Step kAllSteps[] = {Step::Notified, Step::Located, Step::Disposition};

// How a customer was told; what was done with the product.
enum class Channel { Phone, Email, Visit, Other };
enum class Disposition { Returned, Destroyed, Reprocessed, Other };

// One step as the user states it and, once written, who wrote it and when (the server's).
struct StepRecord {
    Step step = Step::Notified;
    QDateTime when;                 // when it happened
    Channel channel = Channel::Phone; // notified
    QString contact, address;       // notified: the person told, the customer's address
    int boxes = 0;                  // located, disposition
    double weight = 0;
    Disposition disposition = Disposition::Returned;
    QString document;               // disposition
    QString note;
    QString user;                   // written by
    QDateTime writtenAt;
};

struct CaseCustomer {
    qint64 codigoCliente = 0;
    QString cliente;
    int boxes = 0;       // what the customer received
    double weight = 0;
    QStringList invoices; // "901-1"
    std::optional<StepRecord> notified, located, disposition;

    const std::optional<StepRecord> &step(Step step) const;
};

struct CaseHeader {
    qint64 id = 0, codigoEmpresa = 0, numero = 0;
    CaseKind kind = CaseKind::Real;
    QString reason, key, keyValue, startBox;
    QString openedBy;
    QDateTime openedAt;
    QString closedBy; // empty while open
    QDateTime closedAt;
    QString justification;

    bool closed() const { return closedAt.isValid(); }
};

struct CaseRecord {
    CaseHeader header;
    std::vector<CaseCustomer> customers; // by name
};

// The case as it is now; throws when there is none the user may see.
CaseRecord loadCase(db::Database &database, qint64 caseId);

// Gives the query the customers' statement and the types of its columns; the caller binds
// :ID_RECOLHIMENTO and opens it. One customer's row read into what the window and report show.
void prepareCustomers(db::Query &query);
CaseCustomer customerAt(const db::Query &query, int row);

// What the user must still fill in for the step ("ATENÇÃO! Informe ..."); empty when nothing.
QString missingStepField(const StepRecord &step);

// Writes one step of one customer, once: the case row is locked first, and a step someone
// else wrote meanwhile is left as it is and handed back instead. Refused with a message, writing
// nothing, when the case is closed, the customer is not the case's, a required field is
// missing, the date is in the future or before the case opened, the customer was not notified
// yet, or the quantity is more than the customer received.
struct StepOutcome {
    bool written = false;
    StepRecord step; // the step as it is in the database now
};
StepOutcome recordStep(db::Database &database, qint64 caseId, qint64 codigoCliente, const StepRecord &step);

// Closes the case once: with every customer disposed of, or with a justification. A case
// someone else closed meanwhile is left as it is and said so.
struct CloseOutcome {
    bool closed = false; // false: it was closed already
    QString user;
    QDateTime at;
};
CloseOutcome closeCase(db::Database &database, qint64 caseId, const QString &justification);

// A mock recall's figures: from opening to every customer notified (the latest notification,
// once every customer has one; at once when there is no customer), and to closing.
struct MockTiming {
    std::optional<qint64> secondsToNotified;
    std::optional<qint64> secondsToClosed;
};
MockTiming mockTiming(const CaseRecord &record);

// "2 h 05 min", "3 d 04 h 10 min", "45 s".
QString durationText(qint64 seconds);

// A written step as the window and the report show it: what ("e-mail a Joana", "3 caixa(s) /
// 37,000 kg", "destruído: ... - documento Termo 55") with when, and who wrote it when.
QString stepText(const StepRecord &step);
QString stepAuthorText(const StepRecord &step);

// Names in the session's language.
QString stepName(Step step);
QString channelName(Channel channel);
QString dispositionName(Disposition disposition);
QString kindName(CaseKind kind);

} // namespace quality::recall
