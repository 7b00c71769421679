#pragma once

#include <QStringList>

// The statements that read a saved case and follow it up. Values are always bound; every
// statement keeps to the companies granted to the session's user.
namespace quality::recall::sql {

// The case :ID_RECOLHIMENTO as it is now, with the server's clock (AGORA); on PostgreSQL its
// row locked until the commit (tag P_TRAVA), so the writes of one case take their turn.
extern const QStringList kLockCase;

// The case :ID_RECOLHIMENTO: what was saved, who closed it when and why.
extern const QStringList kCaseHeader;

// One row per customer of the case: what the customer received (boxes, kg, invoices) and each
// step of its follow-up as written (N_, L_ and D_ columns); only :CODIGO_CLIENTE with the tag
// P_CLIENTE.
extern const QStringList kCaseCustomers;

// The invoices of each customer of the case :ID_RECOLHIMENTO, as the snapshot has them.
extern const QStringList kCaseInvoices;

// Adds one step; returns who wrote it and when, as the database wrote them.
extern const QStringList kInsertStep;

// Customers of the case :ID_RECOLHIMENTO without a disposition, by name.
extern const QStringList kCustomersWithoutDisposition;

extern const QStringList kInsertJustification;

// Closes the case :ID_RECOLHIMENTO if it is still open; returns who closed it and when.
extern const QStringList kCloseCase;

// The boxes of the case as saved and, beside them, as they are now (EM_ESTOQUE_ATUAL: neither
// shipped nor cancelled, as the trace says it).
extern const QStringList kCaseBoxes;

} // namespace quality::recall::sql
