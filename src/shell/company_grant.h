#pragma once

#include <QString>

// The companies granted to the session's user, as conditions written into a statement: every
// list, lookup, count and write of the module keeps to them in the statement itself, whatever
// the screen let through.
namespace shell::sql {

// `column`, a company code, is one of the user's companies.
inline QString grantedCompany(const QString &column)
{
    return column + QStringLiteral(" IN (SELECT CODIGO_EMPRESA FROM VELDA.EMPRESAS_PERMITIDAS)");
}

// `column`, a warehouse code, is a warehouse of one of the user's companies: a label is its
// warehouse's company's.
inline QString grantedWarehouse(const QString &column)
{
    return column + QStringLiteral(" IN (SELECT AG.CODIGO_ALMOXARIFADO FROM VELDA_MAT.ALMOXARIFADO AG WHERE ")
         + grantedCompany(QStringLiteral("AG.CODIGO_EMPRESA")) + u')';
}

} // namespace shell::sql
