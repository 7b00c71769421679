/*
 * Reads a recall case with the follow-up of its customers, and writes the steps of that follow-up
 * and the closing of the case. Both writes run the same way: open a write transaction, lock the
 * case row with lockCase, check the request against what the locked case holds, write, and commit
 * last. Reading a customer goes through prepareCustomers and customerAt in both loadCase and
 * recordStep, so the checks see the same figures as the reader. Steps, channels and dispositions
 * are kept in the database as single letters, translated by position in the code strings. The
 * remaining functions do no database work and turn records into times and texts.
 */
#include "case_follow_up.h"

#include "case_follow_up_statements.h"

#include "database.h"
#include "error.h"
#include "formats.h"
#include "query.h"
#include "routines.h"
#include "transaction.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

// Gives the free functions of this file a tr() with one translation context. Changing the context
// name detaches the existing translations.
struct FollowUpTexts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::CaseFollowUp)
};

// The position of a letter is the value of its enumerator, so these strings and the enums in the
// header must keep the same order: Step::Located is 1 and "NLD" has L at 1. The letters are stored
// in rows, and the step letters also begin the column names of the customers' statement.
const QString kStepCodes = QStringLiteral("NLD");
const QString kChannelCodes = QStringLiteral("TEVO");
const QString kDispositionCodes = QStringLiteral("DXRO");

// The letter stored for an enumerator; an index past the end gives an empty string.
QString code(const QString &codes, int index)
{
    return codes.mid(index, 1);
}

// The reverse of code(): "X" is at 1 in "DXRO", which is Disposition::Destroyed.
template <typename E>
E fromCode(const QString &codes, const QString &value)
{
    // indexOf gives -1 for a letter that is not in the string; raising it to 0 makes such a value
    // read as the first enumerator instead of one outside the enum.
    return E(std::max<qsizetype>(0, codes.indexOf(value)));
}

// A prepared statement of this file; on PostgreSQL the case lock is taken.
void prepare(db::Query &query, const QStringList &sql, qint64 caseId)
{
    query.setSql(sql);
    // Both tags are set off first so that the statement starts from a known state whatever the
    // engine. P_CLIENTE stays off here; recordStep turns it on for its own customers' query.
    shell::switchSqlTags(query, {QStringLiteral("P_TRAVA"), QStringLiteral("P_CLIENTE")}, false);
    if (query.database().connection().engine() == db::Engine::Postgres)
        shell::switchSqlTags(query, {QStringLiteral("P_TRAVA")}, true);
    // Every statement passed here therefore takes :ID_RECOLHIMENTO; further parameters are bound
    // by the caller afterwards.
    query.setParam(QStringLiteral("ID_RECOLHIMENTO"), caseId);
}

// The case's row, locked until the commit; refused when the user may not see it.
struct LockedCase {
    qint64 numero = 0;
    // An invalid closedAt means the case is open. The value of now is read along with the row, so
    // step dates are judged by the server's clock and not by the workstation's.
    QDateTime openedAt, closedAt, now;
    QString closedBy;
};

// Call it inside a write transaction and before any check: what is read after it cannot be changed
// meanwhile by another user who goes through the same lock.
LockedCase lockCase(db::Database &database, qint64 caseId)
{
    db::Query query(database);
    prepare(query, sql::kLockCase, caseId);
    for (const char *date : {"DATA_ABERTURA", "DATA_ENCERRAMENTO", "AGORA"})
        query.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("USUARIO_ENCERRAMENTO"), db::FieldType::Text);
    query.open();
    // A case that does not exist and one of a company not granted give the same empty result, so
    // one message covers both.
    if (query.recordCount() == 0)
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! O recolhimento não existe ou o usuário não tem permissão na empresa dele."));
    return {query.field(QStringLiteral("NUMERO")).toInt(), query.field(QStringLiteral("DATA_ABERTURA")).toDateTime(),
            query.field(QStringLiteral("DATA_ENCERRAMENTO")).toDateTime(), query.field(QStringLiteral("AGORA")).toDateTime(),
            query.field(QStringLiteral("USUARIO_ENCERRAMENTO")).toText()};
}

// Reads one step out of a customer's row, which holds the three steps side by side under the
// prefixes N_, L_ and D_.
std::optional<StepRecord> stepAt(const db::Query &query, int row, Step step)
{
    const QString prefix = code(kStepCodes, int(step)) + u'_';
    const auto value = [&](const char *field) { return query.value(row, query.fieldIndex(prefix + QLatin1String(field))); };
    // A written step has its user, so a null user tells that the step is still to be done.
    if (value("USUARIO").isNull())
        return std::nullopt;
    StepRecord record;
    record.step = step;
    record.when = value("DATA").toDateTime();
    // Channel and disposition have a meaning just for the step that stores them; recordStep writes
    // null in the columns a step does not use.
    record.channel = fromCode<Channel>(kChannelCodes, value("MEIO").toText());
    record.contact = value("CONTATO").toText();
    record.address = value("ENDERECO").toText();
    record.boxes = int(value("CAIXAS").toInt());
    record.weight = value("PESO").toDouble();
    record.disposition = fromCode<Disposition>(kDispositionCodes, value("DESTINO").toText());
    record.document = value("DOCUMENTO").toText();
    record.note = value("OBSERVACAO").toText();
    record.user = value("USUARIO").toText();
    record.writtenAt = value("REGISTRO").toDateTime();
    return record;
}

QString quantityText(int boxes, double weight)
{
    return FollowUpTexts::tr("%1 caixa(s) / %2 kg").arg(toolkit::formatThousands(boxes), toolkit::formatWeight(weight));
}

// Ending added to the refusals of recordStep, so the user knows that nothing was saved.
QString notWritten()
{
    return FollowUpTexts::tr("A etapa não foi gravada.");
}

// Turns the text of missingStepField into an error, so the form and the write share one set of
// rules.
void requireFields(const StepRecord &step)
{
    if (const QString missing = missingStepField(step); !missing.isEmpty())
        throw db::Error(missing + u' ' + notWritten());
}

} // namespace

// Returns the first problem found, in the order of the checks, and looks at the record alone.
// Rules that depend on the case or the customer are in recordStep.
QString missingStepField(const StepRecord &step)
{
    if (!step.when.isValid())
        return FollowUpTexts::tr("ATENÇÃO! Informe a data e a hora da etapa.");
    // Names are tested trimmed because they are stored trimmed; a contact made of spaces would be
    // saved empty.
    if (step.step == Step::Notified && step.contact.trimmed().isEmpty())
        return FollowUpTexts::tr("ATENÇÃO! Informe o nome do contato notificado.");
    if (step.step == Step::Disposition && step.document.trimmed().isEmpty())
        return FollowUpTexts::tr("ATENÇÃO! Informe o documento do destino.");
    // Zero is accepted: a customer may have none of the product left to locate.
    if (step.boxes < 0 || step.weight < 0)
        return FollowUpTexts::tr("ATENÇÃO! A quantidade não pode ser negativa.");
    return {};
}

// The reference points into this customer and is valid as long as the customer is.
const std::optional<StepRecord> &CaseCustomer::step(Step step) const
{
    switch (step) {
    case Step::Notified: return notified;
    case Step::Located: return located;
    case Step::Disposition: return disposition;
    }
    // Reached with a value outside the enum; a reference must name something, so it falls back to
    // the first step.
    return notified;
}

// Closes the query first so that one already open can be given the statement again. With P_CLIENTE
// off it lists all customers of the case; a caller wanting one turns the tag on and binds
// :CODIGO_CLIENTE before opening.
void prepareCustomers(db::Query &query)
{
    query.close();
    query.setSql(sql::kCaseCustomers);
    shell::switchSqlTags(query, {QStringLiteral("P_CLIENTE")}, false);
    query.declareFieldType(QStringLiteral("CAIXAS"), db::FieldType::Integer);
    query.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    query.declareFieldType(QStringLiteral("CLIENTE"), db::FieldType::Text);
    // The column names are built from the same letters stepAt uses, N_DATA, L_DATA and D_DATA for
    // example, so a new step needs its letter in kStepCodes and its columns in the statement.
    for (QChar step : kStepCodes) {
        const QString prefix = QString(step) + u'_';
        for (const char *date : {"DATA", "REGISTRO"})
            query.declareFieldType(prefix + QLatin1String(date), db::FieldType::DateTime);
        query.declareFieldType(prefix + QLatin1String("CAIXAS"), db::FieldType::Integer);
        query.declareFieldType(prefix + QLatin1String("PESO"), db::FieldType::Decimal);
        for (const char *text : {"MEIO", "CONTATO", "ENDERECO", "DESTINO", "DOCUMENTO", "OBSERVACAO", "USUARIO"})
            query.declareFieldType(prefix + QLatin1String(text), db::FieldType::Text);
    }
}

// Leaves invoices empty, since they come from another statement; loadCase fills them in.
CaseCustomer customerAt(const db::Query &query, int row)
{
    const auto value = [&](const char *field) { return query.value(row, query.fieldIndex(QLatin1String(field))); };
    CaseCustomer customer;
    customer.codigoCliente = value("CODIGO_CLIENTE").toInt();
    customer.cliente = value("CLIENTE").toText();
    customer.boxes = int(value("CAIXAS").toInt());
    customer.weight = value("PESO").toDouble();
    customer.notified = stepAt(query, row, Step::Notified);
    customer.located = stepAt(query, row, Step::Located);
    customer.disposition = stepAt(query, row, Step::Disposition);
    return customer;
}

// Reads the header first, so a case the user may not see is refused before its customers are read,
// then the customers, then their invoices.
CaseRecord loadCase(db::Database &database, qint64 caseId)
{
    db::Query header(database);
    prepare(header, sql::kCaseHeader, caseId);
    for (const char *date : {"DATA_ABERTURA", "DATA_ENCERRAMENTO"})
        header.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    header.open();
    if (header.recordCount() == 0)
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! O recolhimento não existe ou o usuário não tem permissão na empresa dele."));
    const auto text = [&](const char *field) { return header.field(QLatin1String(field)).toText(); };
    CaseRecord record;
    CaseHeader &h = record.header;
    h.id = caseId;
    h.codigoEmpresa = header.field(QStringLiteral("CODIGO_EMPRESA")).toInt();
    h.numero = header.field(QStringLiteral("NUMERO")).toInt();
    // Just the letter S makes a mock recall; any other value is read as a real one.
    h.kind = text("TIPO") == u"S" ? CaseKind::Mock : CaseKind::Real;
    h.reason = text("MOTIVO");
    h.key = text("CHAVE");
    h.keyValue = text("VALOR_CHAVE");
    h.startBox = text("NUMERO_CAIXA_INICIAL");
    h.openedBy = text("USUARIO_ABERTURA");
    h.openedAt = header.field(QStringLiteral("DATA_ABERTURA")).toDateTime();
    h.closedBy = text("USUARIO_ENCERRAMENTO");
    h.closedAt = header.field(QStringLiteral("DATA_ENCERRAMENTO")).toDateTime();
    h.justification = text("JUSTIFICATIVA");

    db::Query customers(database);
    prepareCustomers(customers);
    customers.setParam(QStringLiteral("ID_RECOLHIMENTO"), caseId);
    customers.open();
    for (int row = 0; row < customers.recordCount(); ++row)
        record.customers.push_back(customerAt(customers, row));

    db::Query invoices(database);
    prepare(invoices, sql::kCaseInvoices, caseId);
    invoices.declareFieldType(QStringLiteral("SERIE_NOTA"), db::FieldType::Text);
    invoices.open();
    // The invoices come for the whole case and are handed to the customer with the same code,
    // which must already be in the record. Each customer's invoices keep the order of the
    // statement.
    for (invoices.first(); !invoices.eof(); invoices.next())
        for (CaseCustomer &customer : record.customers)
            if (customer.codigoCliente == invoices.field(QStringLiteral("CODIGO_CLIENTE")).toInt()) {
                // Number 901 with series 1 becomes "901-1"; without a series it is "901", with no
                // dash left over.
                const QString series = invoices.field(QStringLiteral("SERIE_NOTA")).toText();
                customer.invoices << invoices.field(QStringLiteral("NUMERO_NOTA")).toText()
                                         + (series.isEmpty() ? QString() : u'-' + series);
            }
    return record;
}

// The order of the checks decides what the user is told: closed case, foreign customer, step
// already written, missing notification, dates, and last the quantity. Boxes and weight are
// compared separately with what the customer received, and the weight has half a gram of slack
// because it is a floating-point number: against 37.000 kg, 37.0004 passes and 37.001 is refused.
StepOutcome recordStep(db::Database &database, qint64 caseId, qint64 codigoCliente, const StepRecord &step)
{
    // Done before the transaction opens, so an incomplete form never holds the lock on the case.
    requireFields(step);
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    const LockedCase locked = lockCase(database, caseId);
    if (locked.closedAt.isValid())
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! O recolhimento %1 foi encerrado por %2 em %3 e não pode ser alterado.")
                            .arg(locked.numero)
                            .arg(locked.closedBy, toolkit::formatDateTime(locked.closedAt))
                        + u' ' + notWritten());

    // Read after the lock, so a step that another user committed while this call waited is seen
    // here.
    db::Query customers(database);
    prepareCustomers(customers);
    shell::switchSqlTags(customers, {QStringLiteral("P_CLIENTE")}, true);
    customers.setParam(QStringLiteral("ID_RECOLHIMENTO"), caseId);
    customers.setParam(QStringLiteral("CODIGO_CLIENTE"), codigoCliente);
    customers.open();
    if (customers.recordCount() == 0)
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! O cliente %1 não recebeu caixas do recolhimento %2.")
                            .arg(codigoCliente)
                            .arg(locked.numero)
                        + u' ' + notWritten());
    const CaseCustomer customer = customerAt(customers, 0);
    // Comes before the rules on date and quantity: a repeated step returns the stored record even
    // when the values now given would be refused. Returning is no error, and the caller tells the
    // two outcomes apart by written.
    if (const std::optional<StepRecord> &written = customer.step(step.step))
        return {false, *written};
    // Both later steps need the notification; a disposition does not need the located step first.
    if (step.step != Step::Notified && !customer.notified)
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! O cliente %1 ainda não foi notificado: registre a notificação antes.")
                            .arg(customer.cliente)
                        + u' ' + notWritten());
    // Both limits are inclusive: a step at the very moment of the opening or of the server's time
    // is accepted.
    if (step.when > locked.now)
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! A data informada (%1) é posterior à data e hora do servidor (%2).")
                            .arg(toolkit::formatDateTime(step.when), toolkit::formatDateTime(locked.now))
                        + u' ' + notWritten());
    if (step.when < locked.openedAt)
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! A data informada (%1) é anterior à abertura do recolhimento (%2).")
                            .arg(toolkit::formatDateTime(step.when), toolkit::formatDateTime(locked.openedAt))
                        + u' ' + notWritten());
    // Weights are kept to the gram.
    if (step.step != Step::Notified && (step.boxes > customer.boxes || step.weight > customer.weight + 0.0005))
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! O cliente %1 recebeu %2 do recolhimento; a quantidade informada (%3) é "
                                  "maior.")
                            .arg(customer.cliente, quantityText(customer.boxes, customer.weight),
                                 quantityText(step.boxes, step.weight))
                        + u' ' + notWritten());

    // These two flags decide which columns get a value. A notification stores channel, contact and
    // address; a located step stores boxes and weight; a disposition stores boxes and weight plus
    // destination and document. The others are bound as null, so a value left in an unused field
    // of the record is not saved.
    const bool notified = step.step == Step::Notified, disposed = step.step == Step::Disposition;
    db::Query insert(database);
    insert.setSql(sql::kInsertStep);
    insert.declareFieldType(QStringLiteral("USUARIO"), db::FieldType::Text);
    insert.declareFieldType(QStringLiteral("DATA_REGISTRO"), db::FieldType::DateTime);
    const std::pair<const char *, db::Value> params[] = {
        {"ID_RECOLHIMENTO", caseId},
        {"CODIGO_CLIENTE", codigoCliente},
        {"ETAPA", code(kStepCodes, int(step.step))},
        {"DATA_ETAPA", step.when},
        {"MEIO", notified ? db::Value(code(kChannelCodes, int(step.channel))) : db::Value()},
        {"CONTATO", notified ? db::Value(step.contact.trimmed()) : db::Value()},
        {"ENDERECO", notified ? db::Value(step.address.trimmed()) : db::Value()},
        {"CAIXAS", notified ? db::Value() : db::Value(step.boxes)},
        {"PESO", notified ? db::Value() : db::Value(step.weight)},
        {"DESTINO", disposed ? db::Value(code(kDispositionCodes, int(step.disposition))) : db::Value()},
        {"DOCUMENTO", disposed ? db::Value(step.document.trimmed()) : db::Value()},
        {"OBSERVACAO", step.note.trimmed()},
    };
    for (const auto &[name, value] : params)
        insert.setParam(QString::fromLatin1(name), value);
    // Opened rather than executed because the insert hands back a row with the user and the time
    // the database recorded.
    insert.open();
    StepRecord written = step;
    written.user = insert.field(QStringLiteral("USUARIO")).toText();
    written.writtenAt = insert.field(QStringLiteral("DATA_REGISTRO")).toDateTime();
    // The returned fields are read before the commit, so a failure in reading them happens while
    // the step is not yet committed.
    transaction.commit();
    return {true, written};
}

// Closing twice is no error: the second caller gets closed as false with the user and time of the
// first closing.
CloseOutcome closeCase(db::Database &database, qint64 caseId, const QString &justification)
{
    // A justification of spaces counts as none, both for the check and for what is stored.
    const QString why = justification.trimmed();
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    const LockedCase locked = lockCase(database, caseId);
    if (locked.closedAt.isValid())
        return {false, locked.closedBy, locked.closedAt};

    db::Query pending(database);
    prepare(pending, sql::kCustomersWithoutDisposition, caseId);
    pending.declareFieldType(QStringLiteral("CLIENTE"), db::FieldType::Text);
    pending.open();
    // A justification lets the case close with customers still pending. With three customers, one
    // of them without a disposition, and no justification, the call is refused and names that one.
    // A case without pending customers closes with no text.
    if (pending.recordCount() > 0 && why.isEmpty()) {
        QStringList names;
        for (pending.first(); !pending.eof(); pending.next())
            names << pending.field(QStringLiteral("CLIENTE")).toText();
        throw db::Error(FollowUpTexts::tr("ATENÇÃO! %1 cliente(s) ainda sem destino: %2. Informe uma justificativa para "
                                  "encerrar o recolhimento. O recolhimento não foi encerrado.")
                            .arg(names.size())
                            .arg(names.join(QStringLiteral(", "))));
    }
    // A text given when nobody is pending is stored too. It is written in the transaction of the
    // closing, so the two are committed together.
    if (!why.isEmpty()) {
        db::Query insert(database);
        prepare(insert, sql::kInsertJustification, caseId);
        insert.setParam(QStringLiteral("JUSTIFICATIVA"), why);
        insert.execSql();
    }
    // The closing also returns a row: user and time are those the database recorded, not values
    // taken from this machine.
    db::Query close(database);
    prepare(close, sql::kCloseCase, caseId);
    close.declareFieldType(QStringLiteral("USUARIO_ENCERRAMENTO"), db::FieldType::Text);
    close.declareFieldType(QStringLiteral("DATA_ENCERRAMENTO"), db::FieldType::DateTime);
    close.open();
    CloseOutcome outcome{true, close.field(QStringLiteral("USUARIO_ENCERRAMENTO")).toText(),
                         close.field(QStringLiteral("DATA_ENCERRAMENTO")).toDateTime()};
    transaction.commit();
    return outcome;
}

// Computes the times from the loaded record, so they are as current as that record. A time that
// cannot be told yet is left without a value, which is different from zero.
MockTiming mockTiming(const CaseRecord &record)
{
    MockTiming timing;
    const QDateTime &opened = record.header.openedAt;
    // Starting at the opening makes a case without customers give 0 seconds. Opened at 08:00 with
    // notifications at 09:10 and 08:40, the latest is 09:10 and the result is 4200.
    QDateTime lastNotified = opened;
    bool everyone = true;
    for (const CaseCustomer &customer : record.customers) {
        if (!customer.notified)
            everyone = false;
        else if (customer.notified->when > lastNotified)
            lastNotified = customer.notified->when;
    }
    // One customer without notification withholds the figure, since the latest date so far would
    // make the recall look faster than it is.
    if (everyone)
        timing.secondsToNotified = opened.secsTo(lastNotified);
    if (record.header.closed())
        timing.secondsToClosed = opened.secsTo(record.header.closedAt);
    return timing;
}

// Shows the largest unit that is not zero and the smaller ones beside it; from one hour up the
// seconds are dropped, not rounded.
QString durationText(qint64 seconds)
{
    // % and / have the same precedence and run left to right, so each remainder is taken before
    // the division: 7500 gives 0 days, 2 hours and 5 minutes, shown as "2 h 05 min".
    const qint64 days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
    // Pads the smaller units to two digits; the leading unit is shown unpadded.
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (days > 0)
        return FollowUpTexts::tr("%1 d %2 h %3 min").arg(days).arg(two(hours), two(minutes));
    if (hours > 0)
        return FollowUpTexts::tr("%1 h %2 min").arg(hours).arg(two(minutes));
    if (minutes > 0)
        return FollowUpTexts::tr("%1 min %2 s").arg(minutes).arg(two(seconds % 60));
    return FollowUpTexts::tr("%1 s").arg(seconds);
}

// The texts go into one arg() call, which replaces all places in a single pass. Chained calls
// would treat a "%1" typed in a contact or document as a place to fill.
QString stepText(const StepRecord &step)
{
    const QString when = toolkit::formatDateTime(step.when);
    // Without a default branch the compiler can warn when a new step has no text here.
    switch (step.step) {
    case Step::Notified:
        return FollowUpTexts::tr("%1: %2 a %3").arg(when, channelName(step.channel), step.contact);
    case Step::Located:
        return FollowUpTexts::tr("%1: %2").arg(when, quantityText(step.boxes, step.weight));
    case Step::Disposition:
        return FollowUpTexts::tr("%1: %2, %3 - documento %4")
            .arg(when, dispositionName(step.disposition), quantityText(step.boxes, step.weight), step.document);
    }
    return {};
}

// Uses the time the step was recorded, which may be later than the time it happened, shown by
// stepText.
QString stepAuthorText(const StepRecord &step)
{
    return FollowUpTexts::tr("%1 em %2").arg(step.user, toolkit::formatDateTime(step.writtenAt));
}

QString stepName(Step step)
{
    switch (step) {
    case Step::Notified: return FollowUpTexts::tr("Notificado");
    case Step::Located: return FollowUpTexts::tr("Localizado e sob controle");
    case Step::Disposition: return FollowUpTexts::tr("Destino");
    }
    return {};
}

// In lower case because stepText puts the name in the middle of a line; the same goes for
// dispositionName.
QString channelName(Channel channel)
{
    switch (channel) {
    case Channel::Phone: return FollowUpTexts::tr("telefone");
    case Channel::Email: return FollowUpTexts::tr("e-mail");
    case Channel::Visit: return FollowUpTexts::tr("visita");
    case Channel::Other: return FollowUpTexts::tr("outro");
    }
    return {};
}

QString dispositionName(Disposition disposition)
{
    switch (disposition) {
    case Disposition::Returned: return FollowUpTexts::tr("devolvido");
    case Disposition::Destroyed: return FollowUpTexts::tr("destruído");
    case Disposition::Reprocessed: return FollowUpTexts::tr("reprocessado");
    case Disposition::Other: return FollowUpTexts::tr("outro");
    }
    return {};
}

QString kindName(CaseKind kind)
{
    return kind == CaseKind::Mock ? FollowUpTexts::tr("simulado") : FollowUpTexts::tr("real");
}

} // namespace quality::recall
