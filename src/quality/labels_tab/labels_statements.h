#pragma once

#include "company_grant.h"
#include "statement_parts.h"

#include <QString>

// Every statement of the labels tab's filter fields, in one place.
// Typed values are always bound (:CHAVE, :NUMERO_CAIXA, ...). The only values written into a
// text are whole numbers the screen formats itself from numeric edits: "%1"-style markers,
// filled by the functions at the end. Every list and lookup of a table that carries a company
// keeps to the companies granted to the session's user.
namespace quality::sql {

using shell::sql::grantedCompany;
using shell::sql::grantedWarehouse;

// --- Description lookups through LookupValue: table, column, key column and condition.

inline const Lookup WarehouseName{QStringLiteral("VELDA_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"),
                                  QStringLiteral("CODIGO_ALMOXARIFADO")};
inline const QString WarehouseOfCompany =
    QStringLiteral("CODIGO_EMPRESA = %1 AND ") + grantedCompany(QStringLiteral("CODIGO_EMPRESA"));

// Lines and production orders of the user's companies.
inline const Lookup LineDescription{QStringLiteral("VELDA_PCP.LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("ID_LINHA_PRODUCAO")};
inline const Lookup OrderDescription{QStringLiteral("VELDA_PCP.TABELA_PCP"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("ID_TABELA_PCP")};
inline const QString OfGrantedCompany = grantedCompany(QStringLiteral("CODIGO_EMPRESA"));

// The receiving order (%1) of an origin item, when it is of one of the user's companies.
inline const QString OriginOfReceivingOrder =
    QStringLiteral("ID_RECEPCAO_PRODUTO = %1 AND ID_RECEPCAO_PRODUTO IN (SELECT R.ID_RECEPCAO_PRODUTO "
                   "FROM VELDA_VEN.RECEPCAO_PRODUTO R WHERE ")
    + grantedCompany(QStringLiteral("R.CODIGO_EMPRESA")) + u')';

// --- Pick-lists of the fields with handlers of their own.
// %1: the company field's value.

inline const QString WarehousePickList = QStringLiteral(
    "SELECT CODIGO_ALMOXARIFADO AS \"Código\", NOME AS \"Almoxarifado\"\n"
    "  FROM VELDA_MAT.V_ALMOXARIFADO\n"
    " WHERE CODIGO_EMPRESA = %1\n"
    "   AND ") + grantedCompany(QStringLiteral("CODIGO_EMPRESA")) + QStringLiteral("\n"
    " ORDER BY CODIGO_ALMOXARIFADO");

inline const QString LinePickList = QStringLiteral(
    "SELECT ID_LINHA_PRODUCAO AS \"Código\", DESCRICAO AS \"Descrição\" FROM (\n"
    "  SELECT L.ID_LINHA_PRODUCAO, L.ID_LINHA_PRODUCAO || ' - ' || L.DESCRICAO AS DESCRICAO, L.CODIGO_EMPRESA\n"
    "    FROM VELDA_PCP.LINHA_PRODUCAO L\n"
    "   WHERE L.ATIVA = 1\n"
    "     AND ") + grantedCompany(QStringLiteral("L.CODIGO_EMPRESA")) + QStringLiteral("\n"
    "     AND (0 = %1 OR L.CODIGO_EMPRESA = %1)\n"
    ") LINHAS\n"
    "ORDER BY ID_LINHA_PRODUCAO");

inline const QString OrderPickList = QStringLiteral(
    "SELECT TP.ID_TABELA_PCP AS \"Código\", TP.DESCRICAO AS \"Descrição\",\n"
    "       TP.DATA_PROGRAMACAO AS \"Data Programação\", LP.DESCRICAO AS \"Linha Produção\"\n"
    "  FROM VELDA_PCP.TABELA_PCP TP\n"
    "  JOIN VELDA_PCP.LINHA_PRODUCAO LP ON TP.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO\n"
    " WHERE ") + grantedCompany(QStringLiteral("TP.CODIGO_EMPRESA")) + QStringLiteral("\n"
    "   AND (0 = %1 OR TP.CODIGO_EMPRESA = %1)\n"
    " ORDER BY TP.DATA_PROGRAMACAO DESC");

// --- The filter-field table's statements. %1: the lookup company (empresaCorrente), 0 lets
// every company through. Descriptions bind the code as :CHAVE and return DESCRICAO.

inline const QString ProductPickList = QStringLiteral(
    "SELECT PR.CODIGO_PRODUTO AS \"Código\", PR.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_VEN.PRODUTO PR\n"
    " ORDER BY PR.DESCRICAO ASC");
inline const QString ProductDescription = QStringLiteral(
    "SELECT PR.DESCRICAO FROM VELDA_VEN.PRODUTO PR WHERE PR.CODIGO_PRODUTO = :CHAVE");

inline const QString CameraPickList = QStringLiteral(
    "SELECT \"Código\", \"Câmara\", \"Número Câmara\" FROM (\n"
    "  SELECT CODIGO_CAMARA AS \"Código\", DESCRICAO || ' - ' || CODIGO_CAMARA AS \"Câmara\",\n"
    "         NUMERO_CAMARA AS \"Número Câmara\"\n"
    "    FROM VELDA_MAT.CAMARA\n"
    ") CAMARAS\n"
    "ORDER BY \"Câmara\"");
inline const QString CameraDescription = QStringLiteral(
    "SELECT CODIGO_CAMARA, DESCRICAO FROM (\n"
    "  SELECT CODIGO_CAMARA, DESCRICAO || ' - ' || CODIGO_CAMARA AS DESCRICAO FROM VELDA_MAT.CAMARA\n"
    ") CAMARAS\n"
    "WHERE CODIGO_CAMARA = :CHAVE");

inline const QString PalletPickList = QStringLiteral(
    "SELECT P.ID_PALLET AS \"Código\", P.DATA_ABERTURA AS \"Data Abertura\"\n"
    "  FROM VELDA_PCP.PALLET P\n"
    " ORDER BY P.DATA_ABERTURA DESC");
inline const QString PalletDescription = QStringLiteral(
    "SELECT P.DATA_ABERTURA AS DESCRICAO FROM VELDA_PCP.PALLET P WHERE P.ID_PALLET = :CHAVE");

// %2: the camera field's value; 0 or less lists the addresses of every camera.
inline const QString AddressPickList = QStringLiteral(
    "SELECT E.ID_ENDERECO_ALMOXARIFADO AS \"Código\", E.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_MAT.ENDERECO_ALMOXARIFADO E\n"
    "  JOIN VELDA_MAT.ALMOXARIFADO A ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
    " WHERE (0 = %1 OR A.CODIGO_EMPRESA = %1)\n"
    "   AND ") + grantedCompany(QStringLiteral("A.CODIGO_EMPRESA")) + QStringLiteral("\n"
    "   AND (%2 <= 0 OR E.ID_CAMARA = %2)\n"
    " ORDER BY E.ID_ENDERECO_ALMOXARIFADO");
inline const QString AddressDescription = QStringLiteral(
    "SELECT E.DESCRICAO FROM VELDA_MAT.ENDERECO_ALMOXARIFADO E WHERE E.ID_ENDERECO_ALMOXARIFADO = :CHAVE\n"
    "   AND ") + grantedWarehouse(QStringLiteral("E.CODIGO_ALMOXARIFADO"));

inline const QString SalesOrderPickList = QStringLiteral(
    "SELECT OV.ID_ORDEM_VENDA AS \"Código\", OV.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_VEN.ORDEM_VENDA OV\n"
    "  JOIN VELDA_FIS.PAIS P ON OV.PAIS_DESTINO = P.ID_PAIS\n"
    " WHERE (0 = %1 OR OV.CODIGO_EMPRESA = %1)\n"
    "   AND ") + grantedCompany(QStringLiteral("OV.CODIGO_EMPRESA")) + QStringLiteral("\n"
    " ORDER BY OV.DATA_CRIACAO DESC");
inline const QString SalesOrderDescription = QStringLiteral(
    "SELECT OV.DESCRICAO\n"
    "  FROM VELDA_VEN.ORDEM_VENDA OV\n"
    "  JOIN VELDA_FIS.PAIS P ON OV.PAIS_DESTINO = P.ID_PAIS\n"
    " WHERE (0 = %1 OR OV.CODIGO_EMPRESA = %1)\n"
    "   AND OV.ID_ORDEM_VENDA = :CHAVE\n"
    "   AND ") + grantedCompany(QStringLiteral("OV.CODIGO_EMPRESA"));

inline const QString DestinationPickList = QStringLiteral(
    "SELECT DA.ID_DESTINO_ABATE AS \"Código\", DA.SIGLA AS \"Sigla\", DA.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_PEC.DESTINO_ABATE DA\n"
    " WHERE DA.TIPO_DESTINO = 'D'\n"
    "   AND DA.ATIVO = 1");
inline const QString DestinationDescription = QStringLiteral(
    "SELECT '(' || DA.SIGLA || ') ' || DA.DESCRICAO AS DESCRICAO\n"
    "  FROM VELDA_PEC.DESTINO_ABATE DA\n"
    " WHERE DA.TIPO_DESTINO = 'D'\n"
    "   AND DA.ATIVO = 1\n"
    "   AND DA.ID_DESTINO_ABATE = :CHAVE");

// The reception list of the reception and receiving-order fields.
inline const QString ReceptionPickList = QStringLiteral(
    "SELECT P.ID_RECEPCAO_PRODUTO AS \"Recepção Produto\", P.DATA_RECEPCAO AS \"Data Recepção\",\n"
    "       P.NUMERO_NOTA_ENTRADA AS \"Nota Entrada\", P.ID_ENTIDADE AS \"Fornecedor\", E.NOME AS \"Razão Social\"\n"
    "  FROM VELDA_VEN.RECEPCAO_PRODUTO P\n"
    "  LEFT JOIN VELDA_VEN.ENTIDADE E ON P.ID_ENTIDADE = E.ID_ENTIDADE\n"
    " WHERE (0 = %1 OR P.CODIGO_EMPRESA = %1)\n"
    "   AND ") + grantedCompany(QStringLiteral("P.CODIGO_EMPRESA")) + QStringLiteral("\n"
    " ORDER BY P.ID_RECEPCAO_PRODUTO DESC");
// The supplier's name.
inline const QString ReceptionDescription = QStringLiteral(
    "SELECT E.NOME AS DESCRICAO\n"
    "  FROM VELDA_VEN.RECEPCAO_PRODUTO P\n"
    "  LEFT JOIN VELDA_VEN.ENTIDADE E ON P.ID_ENTIDADE = E.ID_ENTIDADE\n"
    " WHERE P.ID_RECEPCAO_PRODUTO = :CHAVE\n"
    "   AND ") + grantedCompany(QStringLiteral("P.CODIGO_EMPRESA"));

inline const QString OccurrencePickList = QStringLiteral(
    "SELECT O.ID_BOLETIM_OCORRENCIA_DEV AS \"Número\", O.DATA AS \"Data\", O.CODIGO_CLIENTE AS \"Cliente\",\n"
    "       C.RAZAO_SOCIAL AS \"Razão Social\"\n"
    "  FROM VELDA_VEN.BOLETIM_OCORRENCIA_DEV O\n"
    "  JOIN VELDA_FIN.CLIENTE C ON O.CODIGO_CLIENTE = C.CODIGO_CLIENTE");
// The report's date.
inline const QString OccurrenceDescription = QStringLiteral(
    "SELECT O.DATA AS DESCRICAO\n"
    "  FROM VELDA_VEN.BOLETIM_OCORRENCIA_DEV O\n"
    "  JOIN VELDA_FIN.CLIENTE C ON O.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    " WHERE O.ID_BOLETIM_OCORRENCIA_DEV = :CHAVE");

// The origin-trace list: %1 its first five columns, %2 the lookup company, %3 the
// receiving-order field's value (0 or less: every order), %4 the ordering.
inline const QString OriginTracePickList = QStringLiteral(
    "SELECT %1,\n"
    "       P.ID_ENTIDADE AS \"Fornecedor\", E.NOME AS \"Razão Social\", E.CIDADE || '-' || E.UF AS \"Cidade\"\n"
    "  FROM VELDA_PCP.RECEPCAO_ITEM_RASTREADO O\n"
    "  JOIN VELDA_VEN.RECEPCAO_PRODUTO P ON P.ID_RECEPCAO_PRODUTO = O.ID_RECEPCAO_PRODUTO\n"
    "  LEFT JOIN VELDA_VEN.ENTIDADE E ON P.ID_ENTIDADE = E.ID_ENTIDADE\n"
    " WHERE (0 = %2 OR P.CODIGO_EMPRESA = %2)\n"
    "   AND ") + grantedCompany(QStringLiteral("P.CODIGO_EMPRESA")) + QStringLiteral("\n"
    "   AND (%3 <= 0 OR O.ID_RECEPCAO_PRODUTO = %3)\n"
    " ORDER BY %4");

inline const QString OriginTraceIdColumns = QStringLiteral(
    "O.ID_RECEPCAO_ITEM_RASTREADO AS \"ID Rastreio Origem\", O.ID_RECEPCAO_PRODUTO AS \"ID Ordem Recebimento\", "
    "O.DOCUMENTO AS \"Documento\", O.SIF AS \"SIF\", O.LOTE AS \"Lote\"");
inline const QString OriginTraceIdOrder = QStringLiteral("O.ID_RECEPCAO_ITEM_RASTREADO DESC");
inline const QString OriginDocumentColumns = QStringLiteral(
    "O.DOCUMENTO AS \"Documento\", O.ID_RECEPCAO_PRODUTO AS \"ID Ordem Recebimento\", "
    "O.ID_RECEPCAO_ITEM_RASTREADO AS \"ID Rastreio Origem\", O.SIF AS \"SIF\", O.LOTE AS \"Lote\"");
inline const QString OriginDocumentOrder = QStringLiteral("O.ID_RECEPCAO_PRODUTO DESC, O.DOCUMENTO");
inline const QString OriginSifColumns = QStringLiteral(
    "O.SIF AS \"SIF\", O.ID_RECEPCAO_PRODUTO AS \"ID Ordem Recebimento\", "
    "O.ID_RECEPCAO_ITEM_RASTREADO AS \"ID Rastreio Origem\", O.DOCUMENTO AS \"Documento\", O.LOTE AS \"Lote\"");
inline const QString OriginSifOrder = QStringLiteral("O.ID_RECEPCAO_PRODUTO DESC, O.SIF");
inline const QString OriginLotColumns = QStringLiteral(
    "O.LOTE AS \"Lote\", O.ID_RECEPCAO_PRODUTO AS \"ID Ordem Recebimento\", "
    "O.ID_RECEPCAO_ITEM_RASTREADO AS \"ID Rastreio Origem\", O.DOCUMENTO AS \"Documento\", O.SIF AS \"SIF\"");
inline const QString OriginLotOrder = QStringLiteral("O.ID_RECEPCAO_PRODUTO DESC, O.LOTE");

// --- The label-number field: a box number (tag P_CAIXA) or a pallet (tag P_PALLET); the
// screen switches the other tag off. Only labels neither cancelled nor shipped.
inline const QString LabelOrPallet = QStringLiteral(
    "SELECT AL.CODIGO_EMPRESA, LE.CODIGO_ALMOXARIFADO, LE.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO\n"
    "  FROM VELDA_PCP.LOTE_ENTRADA LE\n"
    "  JOIN VELDA_MAT.ALMOXARIFADO AL ON LE.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO\n"
    "  JOIN VELDA_VEN.PRODUTO P ON LE.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    " WHERE LE.CANCELADO = 0\n"
    "   AND LE.EXPEDIDO = 0\n"
    "   AND ") + grantedCompany(QStringLiteral("AL.CODIGO_EMPRESA")) + QStringLiteral("\n"
    "   /*P_CAIXA(I)*/ AND LE.NUMERO_CAIXA = :NUMERO_CAIXA /*P_CAIXA(F)*/\n"
    "   /*P_PALLET(I)*/ AND LE.ID_PALLET = :ID_PALLET /*P_PALLET(F)*/\n"
    " ORDER BY LE.ID_LOTE_ENTRADA");
inline const QString BoxTag = QStringLiteral("P_CAIXA");
inline const QString PalletTag = QStringLiteral("P_PALLET");

// The origin pick-list with its columns, order and the numbers the tab formats itself.
QString originTraceList(const QString &columns, const QString &order, qint64 company, qint64 receivingOrder);

} // namespace quality::sql
