#pragma once

#include "company_grant.h"
#include "statement_parts.h"

#include <QString>

// The statements of the screen's frame: the lookup company, the returns switch and the
// company strip's field.
namespace quality::sql {

// Active production lines of the permitted companies; its first row gives the lookup company.
inline const QString Q_Linha = QStringLiteral(
    "SELECT ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA FROM (\n"
    "  SELECT L.ID_LINHA_PRODUCAO, L.ID_LINHA_PRODUCAO || ' - ' || L.DESCRICAO AS DESCRICAO, L.CODIGO_EMPRESA\n"
    "    FROM VELDA_PCP.LINHA_PRODUCAO L\n"
    "   WHERE L.ATIVA = 1\n"
    "     AND ") + shell::sql::grantedCompany(QStringLiteral("L.CODIGO_EMPRESA")) + QStringLiteral("\n"
    ") LINHAS\n"
    "ORDER BY ID_LINHA_PRODUCAO");

// Of a company granted to the user only.
inline const QString ReturnBlockingEnabled = QStringLiteral(
    "SELECT COALESCE(ativa_bloqueio_devolucao, 0) ativa_bloqueio_devolucao\n"
    "  FROM velda_ven.parametros\n"
    " WHERE codigo_empresa = :codigo_empresa\n"
    "   AND ") + shell::sql::grantedCompany(QStringLiteral("codigo_empresa"));

inline const Lookup CompanyName{QStringLiteral("VELDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("CODIGO_EMPRESA")};
// A company resolves only when the session's user is granted it, as the pick-list lists.
// What the company asks of a release.
inline const QStringList CompanyReleaseRules = {
    QStringLiteral("SELECT exige_assinatura, exige_outro_usuario FROM velda_pcp.v_assinatura_configuracao"),
    QStringLiteral(" WHERE codigo_empresa = :CODIGO_EMPRESA"),
};

inline const QString GrantedCompany = QStringLiteral("velda_permissao_empresa(CODIGO_EMPRESA) = 1");

inline const QString CompanyPickList = QStringLiteral(
    "SELECT \"Código\", \"Razão Social\" FROM (\n"
    "  SELECT E.CODIGO_EMPRESA AS \"Código\", E.RAZAO_SOCIAL AS \"Razão Social\"\n"
    "    FROM VELDA_FIS.EMPRESA E\n"
    "   WHERE velda_permissao_empresa(E.CODIGO_EMPRESA) = 1\n"
    "  UNION\n"
    "  SELECT 0, '<Todas>'\n"
    ") EMPRESAS\n"
    "ORDER BY \"Código\"");

} // namespace quality::sql
