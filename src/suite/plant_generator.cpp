#include "plant_generator.h"

#include "database.h"
#include "error.h"
#include "query.h"
#include "transaction.h"

#include <QDateTime>

#include <algorithm>
#include <utility>
#include <vector>

namespace suite {

namespace {

// ---------------------------------------------------------------------------
// Statements. Portable text: both engines run every one of them unchanged.
//
// Work tables drive the generation:
//   plant_day,   the production days and quarter hours of the last months and the moments
//   plant_time   that follow a day's production (filled from C++: the engines share no date
//                arithmetic, and a bound value lands as a timestamp on both);
//   plant_slot   the coherent production runs of the demo plant: order on an active line,
//                product, warehouse and address of the same company, and the documents a
//                box of that run can be shipped, received, returned or blocked with;
//   plant_label  one row per new label: its run, its moments, its status and block state.
// A new id is the table's greatest id plus 1 plus the number of the label the row belongs to
// (of its batch, for a block document), so no statement needs another's ids.
// ---------------------------------------------------------------------------

constexpr int kBatch = 20;         // boxes of one run in a row, as the statements count them
constexpr int kDays = 180;         // production days, ending five days ago
constexpr int kStepsPerDay = 64;   // quarter hours from 06:00 to 21:45
constexpr int kRowsPerInsert = 64;
constexpr int kCustomers = 60;     // generated customers, each with orders spread over the months
constexpr int kOrdersPerDay = 6;   // sales orders shipped per production day, five of six invoiced
constexpr int kLotSize = 7500;     // boxes of one production lot, whatever the plant's size

// PostgreSQL only: tables fresh from a load have no statistics, so the planner expects
// millions of rows and JIT-compiles each statement, which costs seconds and saves nothing.
constexpr auto kPostgresNoJit = "SET LOCAL jit = off";

// A batch blocked on day d is blocked on d + 1 at 11:00, after its last box (a batch spans at
// most 20 quarter hours, so it ends by 10:45 of the next day), and released on d + 3.
constexpr auto kCreateDay = R"(
CREATE TEMP TABLE plant_day (
    d           INTEGER PRIMARY KEY,
    abate       TIMESTAMP NOT NULL,
    impressa    TIMESTAMP NOT NULL,
    validade    TIMESTAMP NOT NULL,
    saida       TIMESTAMP NOT NULL,
    bloqueio    TIMESTAMP NOT NULL,
    desbloqueio TIMESTAMP NOT NULL
))";

constexpr auto kCreateTime = R"(
CREATE TEMP TABLE plant_time (
    k        INTEGER PRIMARY KEY,
    d        INTEGER NOT NULL,
    producao TIMESTAMP NOT NULL
))";

constexpr auto kCreateSlot = R"(
CREATE TEMP TABLE plant_slot (
    k                         INTEGER PRIMARY KEY,
    codigo_empresa            BIGINT NOT NULL,
    codigo_almoxarifado       BIGINT NOT NULL,
    id_endereco_almoxarifado  BIGINT,
    id_camara                 BIGINT,
    id_linha_producao         BIGINT NOT NULL,
    id_tabela_pcp             BIGINT NOT NULL,
    sequencial_produto        BIGINT NOT NULL,
    produto_k                 INTEGER NOT NULL,
    quantidade                INTEGER NOT NULL,
    peso                      NUMERIC NOT NULL,
    tara                      NUMERIC NOT NULL,
    id_pallet                 BIGINT,
    id_parametro_lote         BIGINT,
    id_ordem_venda            BIGINT,
    id_item_pedido            BIGINT,
    id_recepcao_produto       BIGINT,
    id_rastreio_origem        BIGINT,
    sif_origem                VARCHAR(10),
    id_lote_devolucao         BIGINT,
    id_boletim_ocorrencia_dev BIGINT,
    id_boletim_item           BIGINT,
    id_requisicao_produto     BIGINT,
    id_setor_industria        BIGINT,
    id_motivo_bloqueio        BIGINT,
    id_motivo_desbloqueio     BIGINT
))";

// kind: P produced, E shipped, V sold, C cancelled, R received, Q requisitioned, D returned.
// bloqueio: 0 never blocked, 1 under an open document, 2 under a released document.
constexpr auto kCreateLabel = R"(
CREATE TEMP TABLE plant_label (
    i         INTEGER PRIMARY KEY,
    slot      INTEGER NOT NULL,
    tb        INTEGER NOT NULL,
    tk        INTEGER NOT NULL,
    kind      VARCHAR(1) NOT NULL,
    bloqueio  INTEGER NOT NULL,
    bloqueado INTEGER NOT NULL,
    peso      NUMERIC NOT NULL
))";

const char *const kDropWorkTables[] = {"DROP TABLE plant_label", "DROP TABLE plant_slot", "DROP TABLE plant_time",
                                       "DROP TABLE plant_day"};

// Multi-row inserts: the head, then the row repeated; %1 is the row's number in the statement.
constexpr auto kInsertDayHead =
    "INSERT INTO plant_day (d, abate, impressa, validade, saida, bloqueio, desbloqueio) VALUES ";
constexpr auto kInsertDayRow = "(:D%1, :A%1, :I%1, :V%1, :S%1, :B%1, :R%1)";
constexpr auto kInsertTimeHead = "INSERT INTO plant_time (k, d, producao) VALUES ";
constexpr auto kInsertTimeRow = "(:K%1, :D%1, :P%1)";

// The greatest id of each table the generation writes; a label's id also stays clear of the
// ids reversed labels keep.
constexpr auto kMaxIds = R"(
SELECT COALESCE((SELECT MAX(id_lote_entrada) FROM velda_pcp.lote_entrada), 0),
       COALESCE((SELECT MAX(id_lote_entrada) FROM velda_pcp.lote_entrada_estorno), 0),
       COALESCE((SELECT MAX(id_item_pedido_lote) FROM velda_ven.item_pedido_lote), 0),
       COALESCE((SELECT MAX(id_item_recepcao_produto) FROM velda_ven.item_recepcao_produto), 0),
       COALESCE((SELECT MAX(id_item_lote_devolucao) FROM velda_ven.item_lote_devolucao), 0),
       COALESCE((SELECT MAX(id_requisicao_produto_item) FROM velda_ven.requisicao_produto_item), 0),
       COALESCE((SELECT MAX(id_bloqueio_lote_entrada) FROM velda_pcp.bloqueio_lote_entrada), 0),
       COALESCE((SELECT MAX(id_hist_bloqueio_lote_entrada) FROM velda_pcp.hist_bloqueio_lote_entrada), 0),
       COALESCE((SELECT MAX(codigo_cliente) FROM velda_fin.cliente), 0),
       COALESCE((SELECT MAX(sequencial_pedido) FROM velda_ven.pedido), 0),
       COALESCE((SELECT MAX(id_item_pedido) FROM velda_ven.item_pedido), 0),
       COALESCE((SELECT MAX(sequencial_nota_saida) FROM velda_mat.nota_saida), 0),
       COALESCE((SELECT MAX(id_nota_fiscal) FROM velda_nfe.nota_fiscal), 0),
       COALESCE((SELECT MAX(id_parametro_lote) FROM velda_pcp.parametro_lote), 0),
       (SELECT COUNT(*) FROM velda_ven.produto))";

// A run is an order of an active line, a product, and a place of the order's company (an
// address of a warehouse, or the warehouse alone); box contents and weights follow the
// product. Its documents are picked round robin from the demo's: sales orders and receptions
// of the run's company, order items of the run's product (else any), the rest plant-wide.
// NULL ordering differs between the engines, hence the COALESCE in the numbering.
constexpr auto kInsertSlot = R"(
INSERT INTO plant_slot (k, codigo_empresa, codigo_almoxarifado, id_endereco_almoxarifado, id_camara,
                        id_linha_producao, id_tabela_pcp, sequencial_produto, produto_k, quantidade, peso, tara,
                        id_pallet, id_parametro_lote, id_ordem_venda, id_item_pedido, id_recepcao_produto,
                        id_rastreio_origem, sif_origem, id_lote_devolucao, id_boletim_ocorrencia_dev,
                        id_boletim_item, id_requisicao_produto, id_setor_industria, id_motivo_bloqueio,
                        id_motivo_desbloqueio)
WITH place AS (
    SELECT a.codigo_empresa, a.codigo_almoxarifado, e.id_endereco_almoxarifado, e.id_camara
      FROM velda_mat.almoxarifado a
      JOIN velda_mat.endereco_almoxarifado e ON e.codigo_almoxarifado = a.codigo_almoxarifado
    UNION ALL
    SELECT a.codigo_empresa, a.codigo_almoxarifado, NULL, NULL
      FROM velda_mat.almoxarifado a
),
run AS (
    SELECT pl.codigo_empresa, pl.codigo_almoxarifado, pl.id_endereco_almoxarifado, pl.id_camara,
           t.id_linha_producao, t.id_tabela_pcp, pr.sequencial_produto,
           DENSE_RANK() OVER (ORDER BY pr.sequencial_produto) - 1 AS pk,
           ROW_NUMBER() OVER (ORDER BY pl.codigo_almoxarifado, COALESCE(pl.id_endereco_almoxarifado, 0),
                                       t.id_tabela_pcp, pr.sequencial_produto) - 1 AS k,
           ROW_NUMBER() OVER (PARTITION BY pl.codigo_empresa
                              ORDER BY pl.codigo_almoxarifado, COALESCE(pl.id_endereco_almoxarifado, 0),
                                       t.id_tabela_pcp, pr.sequencial_produto) - 1 AS ke,
           ROW_NUMBER() OVER (PARTITION BY pr.sequencial_produto
                              ORDER BY pl.codigo_almoxarifado, COALESCE(pl.id_endereco_almoxarifado, 0),
                                       t.id_tabela_pcp) - 1 AS kp
      FROM velda_pcp.tabela_pcp t
      JOIN velda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao AND COALESCE(l.ativa, 0) = 1
      JOIN place pl ON pl.codigo_empresa = t.codigo_empresa
     CROSS JOIN velda_ven.produto pr
),
sales AS (
    SELECT codigo_empresa, id_ordem_venda,
           ROW_NUMBER() OVER (PARTITION BY codigo_empresa ORDER BY id_ordem_venda) - 1 AS r,
           COUNT(*) OVER (PARTITION BY codigo_empresa) AS n
      FROM velda_ven.ordem_venda
),
product_items AS (
    SELECT sequencial_produto, id_item_pedido,
           ROW_NUMBER() OVER (PARTITION BY sequencial_produto ORDER BY id_item_pedido) - 1 AS r,
           COUNT(*) OVER (PARTITION BY sequencial_produto) AS n
      FROM velda_ven.item_pedido
),
order_items AS (
    SELECT id_item_pedido, ROW_NUMBER() OVER (ORDER BY id_item_pedido) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_ven.item_pedido
),
receptions AS (
    SELECT codigo_empresa, id_recepcao_produto,
           (SELECT MIN(ir.id_recepcao_item_rastreado) FROM velda_pcp.recepcao_item_rastreado ir
             WHERE ir.id_recepcao_produto = rp.id_recepcao_produto) AS id_rastreio,
           ROW_NUMBER() OVER (PARTITION BY codigo_empresa ORDER BY id_recepcao_produto) - 1 AS r,
           COUNT(*) OVER (PARTITION BY codigo_empresa) AS n
      FROM velda_ven.recepcao_produto rp
),
returns AS (
    SELECT ld.id_lote_devolucao, ld.id_boletim_ocorrencia_dev,
           (SELECT MIN(bi.id_boletim_ocorrencia_dev_item) FROM velda_ven.boletim_ocorrencia_dev_item bi
             WHERE bi.id_boletim_ocorrencia_dev = ld.id_boletim_ocorrencia_dev) AS id_item,
           ROW_NUMBER() OVER (ORDER BY ld.id_lote_devolucao) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_ven.lote_devolucao ld
),
requisitions AS (
    SELECT id_requisicao_produto, ROW_NUMBER() OVER (ORDER BY id_requisicao_produto) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_ven.requisicao_produto
),
pallets AS (
    SELECT id_pallet, ROW_NUMBER() OVER (ORDER BY id_pallet) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_pcp.pallet
),
lots AS (
    SELECT id_parametro_lote, ROW_NUMBER() OVER (ORDER BY id_parametro_lote) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_pcp.parametro_lote
),
sectors AS (
    SELECT id_setor_industria, ROW_NUMBER() OVER (ORDER BY id_setor_industria) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_pcp.setor_industria
     WHERE COALESCE(ativo, 0) = 1
),
block_reasons AS (
    SELECT id_motivo_bloqueio, ROW_NUMBER() OVER (ORDER BY id_motivo_bloqueio) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_pcp.motivo_bloqueio
     WHERE tipo = 'B' AND COALESCE(ativo, 0) = 1
),
release_reasons AS (
    SELECT id_motivo_bloqueio, ROW_NUMBER() OVER (ORDER BY id_motivo_bloqueio) - 1 AS r, COUNT(*) OVER () AS n
      FROM velda_pcp.motivo_bloqueio
     WHERE tipo = 'D' AND COALESCE(ativo, 0) = 1
)
SELECT run.k, run.codigo_empresa, run.codigo_almoxarifado, run.id_endereco_almoxarifado, run.id_camara,
       run.id_linha_producao, run.id_tabela_pcp, run.sequencial_produto, run.pk,
       6 + run.sequencial_produto % 7, 10 + (run.sequencial_produto * 7) % 15, 0.85,
       pa.id_pallet, lo.id_parametro_lote, sv.id_ordem_venda, COALESCE(pi.id_item_pedido, oi.id_item_pedido),
       rc.id_recepcao_produto, rc.id_rastreio, ir.sif, rt.id_lote_devolucao, rt.id_boletim_ocorrencia_dev,
       rt.id_item, rq.id_requisicao_produto, se.id_setor_industria, bm.id_motivo_bloqueio,
       rm.id_motivo_bloqueio
  FROM run
  LEFT JOIN sales sv ON sv.codigo_empresa = run.codigo_empresa AND sv.r = run.ke % sv.n
  LEFT JOIN product_items pi ON pi.sequencial_produto = run.sequencial_produto AND pi.r = run.kp % pi.n
  LEFT JOIN order_items oi ON oi.r = run.k % oi.n
  LEFT JOIN receptions rc ON rc.codigo_empresa = run.codigo_empresa AND rc.r = run.ke % rc.n
  LEFT JOIN velda_pcp.recepcao_item_rastreado ir ON ir.id_recepcao_item_rastreado = rc.id_rastreio
  LEFT JOIN returns rt ON rt.r = run.k % rt.n
  LEFT JOIN requisitions rq ON rq.r = run.k % rq.n
  LEFT JOIN pallets pa ON pa.r = run.k % pa.n
  LEFT JOIN lots lo ON lo.r = run.k % lo.n
  LEFT JOIN sectors se ON se.r = run.k % se.n
  LEFT JOIN block_reasons bm ON bm.r = run.k % bm.n
  LEFT JOIN release_reasons rm ON rm.r = run.k % rm.n)";

constexpr auto kCountSlots = "SELECT COUNT(*) FROM plant_slot";

// Boxes come in batches of 20 from one run and one stretch of a day. Batches follow each
// other in time, so ids grow with production as in a plant (and the date indexes fill in
// order, which keeps a large generation fast). A cycle of 25 batches decides each batch's
// fate: 60% produced, 8% each shipped, sold, received and returned, 4% each cancelled and
// requisitioned (a kind falls back to produced when its run lacks the document it needs);
// three batches of the cycle are blocked: one stays blocked, one is a blocked return, one
// was released with its document. The last 3 boxes of an open block were released one by one
// (a label release names no document).
constexpr auto kInsertLabelPlan = R"(
INSERT INTO plant_label (i, slot, tb, tk, kind, bloqueio, bloqueado, peso)
WITH RECURSIVE n(i) AS (
    SELECT CAST(0 AS BIGINT)
    UNION ALL
    SELECT i + 1 FROM n WHERE i + 1 < :LABELS
),
batch AS (
    SELECT i, i / 20 AS b, (i / 20) % 25 AS c FROM n
),
label AS (
    SELECT x.i, x.c, s.k AS slot, x.b * :TIME_STARTS / :BATCHES AS tb,
           CASE WHEN x.c IN (2, 13) THEN 'E'
                WHEN x.c IN (5, 16) THEN 'V'
                WHEN x.c = 9 THEN 'C'
                WHEN x.c IN (7, 22) AND s.id_recepcao_produto IS NOT NULL THEN 'R'
                WHEN x.c = 15 AND s.id_recepcao_produto IS NOT NULL AND s.id_requisicao_produto IS NOT NULL THEN 'Q'
                WHEN x.c IN (11, 20) AND s.id_lote_devolucao IS NOT NULL THEN 'D'
                ELSE 'P' END AS kind,
           s.peso + (x.i * 37) % 400 / 100.0 AS peso
      FROM batch x
      JOIN plant_slot s ON s.k = (x.b * 7919) % :SLOTS
)
SELECT i, slot, tb, tb + i % 20, kind,
       CASE WHEN c IN (4, 11) THEN 1 WHEN c = 18 THEN 2 ELSE 0 END,
       CASE WHEN c IN (4, 11) AND i % 20 < 17 THEN 1 ELSE 0 END,
       peso
  FROM label)";

// Customers, their orders (kOrdersPerDay a production day, one item per product, the customer
// chosen round robin with a stride so each customer's orders spread over the months), the
// invoices of five orders in six, and the production lots of kLotSize consecutive boxes. The
// moments of plant_time number them (11,520: lots enough for 86 million boxes).
constexpr auto kInsertCustomers = R"(
INSERT INTO velda_fin.cliente (codigo_cliente, razao_social, nome_fantazia)
SELECT :CLIENTE_BASE + 1 + k, 'Cliente Atacado ' || CAST(k + 1 AS VARCHAR(10)) || ' Ltda',
       'Atacado ' || CAST(k + 1 AS VARCHAR(10))
  FROM plant_time
 WHERE k < :CUSTOMERS)";

constexpr auto kInsertOrders = R"(
INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente, data_faturamento, codigo_categoria_pedido)
SELECT :PEDIDO_BASE + 1 + dd.d * :ORDERS_PER_DAY + r.k, dd.impressa,
       :CLIENTE_BASE + 1 + (dd.d * 7 + r.k * 11) % :CUSTOMERS,
       CASE WHEN r.k < :ORDERS_PER_DAY - 1 THEN dd.saida END,
       (SELECT MIN(codigo_categoria_pedido) FROM velda_ven.categoria_pedido)
  FROM plant_day dd
  JOIN plant_time r ON r.k < :ORDERS_PER_DAY)";

constexpr auto kInsertOrderItems = R"(
INSERT INTO velda_ven.item_pedido (id_item_pedido, sequencial_pedido, sequencial_produto)
SELECT :ITEM_PEDIDO_BASE + 1 + (pe.sequencial_pedido - :PEDIDO_BASE - 1) * :PRODUCTS + pr.k,
       pe.sequencial_pedido, pr.sequencial_produto
  FROM velda_ven.pedido pe
 CROSS JOIN (SELECT sequencial_produto, ROW_NUMBER() OVER (ORDER BY sequencial_produto) - 1 AS k
               FROM velda_ven.produto) pr
 WHERE pe.sequencial_pedido > :PEDIDO_BASE)";

constexpr auto kInsertInvoices = R"(
INSERT INTO velda_mat.nota_saida (sequencial_nota_saida, numero_nota, serie, especie, data_cancelamento,
       codigo_categoria_pedido, codigo_cliente, sequencial_pedido)
SELECT :NOTA_BASE + pe.sequencial_pedido - :PEDIDO_BASE, 50000 + pe.sequencial_pedido - :PEDIDO_BASE, '1', 'NF-e', NULL,
       pe.codigo_categoria_pedido, pe.codigo_cliente, pe.sequencial_pedido
  FROM velda_ven.pedido pe
 WHERE pe.sequencial_pedido > :PEDIDO_BASE AND pe.data_faturamento IS NOT NULL)";

constexpr auto kInsertElectronicInvoices = R"(
INSERT INTO velda_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, data_criacao)
SELECT :NOTA_FISCAL_BASE + ns.sequencial_nota_saida - :NOTA_BASE, ns.sequencial_nota_saida, pe.data_faturamento
  FROM velda_mat.nota_saida ns
  JOIN velda_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido
 WHERE ns.sequencial_nota_saida > :NOTA_BASE)";

constexpr auto kInsertLots = R"(
INSERT INTO velda_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao)
SELECT :LOTE_BASE + 1 + k, 'G' || CAST(:LOTE_BASE + 1 + k AS VARCHAR(20)), 'Lote gerado ' || CAST(k + 1 AS VARCHAR(20))
  FROM plant_time
 WHERE k < :LOTS)";

// A shipped box goes to one of its production day's orders, on the item of its product.
constexpr auto kInsertItemPedidoLote = R"(
INSERT INTO velda_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, data_movimentacao, usuario_criacao)
SELECT :ITEM_PEDIDO_LOTE_BASE + 1 + p.i,
       :ITEM_PEDIDO_BASE + 1 + (t.d * :ORDERS_PER_DAY + (p.i / 20) % :ORDERS_PER_DAY) * :PRODUCTS + s.produto_k,
       dd.saida, 'expedicao'
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
  JOIN plant_time t ON t.k = p.tk
  JOIN plant_day dd ON dd.d = t.d
 WHERE p.kind IN ('E', 'V'))";

constexpr auto kInsertItemRecepcao = R"(
INSERT INTO velda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto)
SELECT :ITEM_RECEPCAO_BASE + 1 + p.i, s.id_recepcao_produto
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
 WHERE p.kind IN ('R', 'Q'))";

constexpr auto kInsertItemDevolucao = R"(
INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao, id_boletim_ocorrencia_dev_item)
SELECT :ITEM_DEVOLUCAO_BASE + 1 + p.i, s.id_lote_devolucao, s.id_boletim_item
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
 WHERE p.kind = 'D')";

constexpr auto kInsertRequisicaoItem = R"(
INSERT INTO velda_ven.requisicao_produto_item (id_requisicao_produto_item, id_requisicao_produto, id_lote_entrada)
SELECT :REQUISICAO_ITEM_BASE + 1 + p.i, s.id_requisicao_produto, :LABEL_BASE + 1 + p.i
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
 WHERE p.kind = 'Q')";

// Box numbers are 10 digits, as the plant's barcode layout reads them: 9 and the label id.
constexpr auto kInsertLabels = R"(
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
       id_endereco_almoxarifado, id_camara, id_pallet, id_tabela_pcp, id_ordem_venda, id_linha_producao,
       data_producao, data_abate, codigo_sif, bloqueado, expedido, cancelado, liberado_saida,
       id_item_pedido_lote, id_item_recepcao_produto, id_item_lote_devolucao, peso, id_recepcao_origem,
       id_rastreio_origem, segunda_via, data_impressa, quantidade, peso_liquido, tara_total, data_validade,
       data_emissao, usuario_cancelamento, data_cancelamento, id_parametro_lote, id_requisicao_produto_item,
       data_movimentacao_saida)
SELECT :LABEL_BASE + 1 + p.i,
       CAST(9000000000 + :LABEL_BASE + 1 + p.i AS VARCHAR(30)),
       s.sequencial_produto,
       s.codigo_almoxarifado,
       CASE WHEN p.kind IN ('E', 'V', 'C', 'Q') THEN NULL ELSE s.id_endereco_almoxarifado END,
       CASE WHEN p.kind IN ('E', 'V', 'C', 'Q') THEN NULL ELSE s.id_camara END,
       CASE WHEN (p.i / 20) % 3 = 0 THEN s.id_pallet END,
       CASE WHEN p.kind IN ('R', 'Q') THEN NULL ELSE s.id_tabela_pcp END,
       CASE WHEN p.kind IN ('E', 'V') OR (p.i / 20) % 4 = 1 THEN s.id_ordem_venda END,
       CASE WHEN p.kind IN ('R', 'Q') OR (p.i / 20) % 29 = 5 THEN NULL ELSE s.id_linha_producao END,
       t.producao,
       CASE WHEN p.kind IN ('R', 'Q') OR (p.i / 20) % 10 < 7 THEN dd.abate END,
       CASE WHEN p.kind IN ('R', 'Q') THEN s.sif_origem END,
       p.bloqueado,
       CASE WHEN p.kind IN ('E', 'V', 'Q') THEN 1 ELSE 0 END,
       CASE WHEN p.kind = 'C' THEN 1 ELSE 0 END,
       CASE WHEN p.kind = 'V' THEN 1 ELSE 0 END,
       CASE WHEN p.kind IN ('E', 'V') THEN :ITEM_PEDIDO_LOTE_BASE + 1 + p.i END,
       CASE WHEN p.kind IN ('R', 'Q') THEN :ITEM_RECEPCAO_BASE + 1 + p.i END,
       CASE WHEN p.kind = 'D' THEN :ITEM_DEVOLUCAO_BASE + 1 + p.i END,
       p.peso,
       CASE WHEN p.kind IN ('R', 'Q') THEN s.id_recepcao_produto END,
       CASE WHEN p.kind IN ('R', 'Q') THEN s.id_rastreio_origem END,
       CASE WHEN p.i % 199 = 3 THEN 1 ELSE 0 END,
       CASE WHEN p.kind IN ('R', 'Q') THEN NULL ELSE dd.impressa END,
       s.quantidade,
       p.peso,
       s.tara,
       CASE WHEN (p.i / 20) % 2 = 0 THEN dd.validade END,
       t.producao,
       CASE WHEN p.kind = 'C' THEN 'inventario' END,
       CASE WHEN p.kind = 'C' THEN dd.saida END,
       :LOTE_BASE + 1 + p.i / :LOT_SIZE,
       CASE WHEN p.kind = 'Q' THEN :REQUISICAO_ITEM_BASE + 1 + p.i END,
       CASE WHEN p.kind IN ('E', 'V', 'Q') THEN dd.saida END
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
  JOIN plant_time t ON t.k = p.tk
  JOIN plant_day dd ON dd.d = t.d)";

// One document per blocked batch, written by its first box; a blocked return names its
// occurrence report. A released document carries the release reason, as the module leaves it.
constexpr auto kInsertDocuments = R"(
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria,
       id_motivo_bloqueio, numero_documento, observacao, usuario_bloqueio, data_bloqueio,
       parecer_desbloqueio, usuario_desbloqueio, data_desbloqueio, id_boletim_ocorrencia_dev)
SELECT :BLOQUEIO_BASE + 1 + p.i / 20,
       s.codigo_empresa,
       s.id_setor_industria,
       CASE WHEN p.bloqueio = 2 THEN s.id_motivo_desbloqueio ELSE s.id_motivo_bloqueio END,
       CASE WHEN p.kind = 'D' THEN 'BO-' || CAST(s.id_boletim_ocorrencia_dev AS VARCHAR(20))
            WHEN (p.i / 20) % 4 = 3 THEN NULL
            ELSE 'NC-' || CAST(:BLOQUEIO_BASE + 1 + p.i / 20 AS VARCHAR(20)) END,
       CASE WHEN p.kind = 'D' THEN :RETURN_NOTE ELSE :BLOCK_NOTE END,
       CAST(:BLOCK_USER AS VARCHAR(60)),
       dd.bloqueio,
       CASE WHEN p.bloqueio = 2 THEN :RELEASE_NOTE END,
       CASE WHEN p.bloqueio = 2 THEN CAST(:BLOCK_USER AS VARCHAR(60)) END,
       CASE WHEN p.bloqueio = 2 THEN dd.desbloqueio END,
       CASE WHEN p.kind = 'D' THEN s.id_boletim_ocorrencia_dev END
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
  JOIN plant_time t ON t.k = p.tb
  JOIN plant_day dd ON dd.d = t.d
 WHERE p.bloqueio > 0 AND p.i % 20 = 0)";

constexpr auto kInsertBlockHistory = R"(
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada,
       id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada,
       numero_documento, observacao_parecer)
SELECT :HIST_BASE + 1 + 2 * p.i, :LABEL_BASE + 1 + p.i, d.id_setor_industria, s.id_motivo_bloqueio, 1,
       d.data_bloqueio, d.usuario_bloqueio, d.id_bloqueio_lote_entrada, d.numero_documento, d.observacao
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
  JOIN velda_pcp.bloqueio_lote_entrada d ON d.id_bloqueio_lote_entrada = :BLOQUEIO_BASE + 1 + p.i / 20
 WHERE p.bloqueio > 0)";

constexpr auto kInsertReleaseHistory = R"(
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada,
       id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada,
       numero_documento, observacao_parecer)
SELECT :HIST_BASE + 2 + 2 * p.i, :LABEL_BASE + 1 + p.i, d.id_setor_industria, s.id_motivo_desbloqueio, 0,
       dd.desbloqueio, :BLOCK_USER,
       CASE WHEN p.bloqueio = 2 THEN d.id_bloqueio_lote_entrada END,
       CASE WHEN p.bloqueio = 2 THEN d.numero_documento END, :RELEASE_NOTE
  FROM plant_label p
  JOIN plant_slot s ON s.k = p.slot
  JOIN plant_time t ON t.k = p.tb
  JOIN plant_day dd ON dd.d = t.d
  JOIN velda_pcp.bloqueio_lote_entrada d ON d.id_bloqueio_lote_entrada = :BLOQUEIO_BASE + 1 + p.i / 20
 WHERE p.bloqueio > 0 AND p.bloqueado = 0)";

constexpr auto kAdjustSequences = "SELECT velda_ajusta_sequencias()";
// A generated plant is a plant's past, written in its people's names: not audited (only the
// tables' owner can pause the audit, within this transaction).
constexpr auto kPauseAudit = "SELECT velda_suspende_auditoria(1)";
constexpr auto kResumeAudit = "SELECT velda_suspende_auditoria(0)";

const char *const kGeneration[] = {kInsertCustomers,  kInsertOrders,         kInsertOrderItems,
                                   kInsertInvoices,   kInsertElectronicInvoices, kInsertLots,
                                   kInsertLabelPlan,  kInsertItemPedidoLote, kInsertItemRecepcao,
                                   kInsertItemDevolucao, kInsertRequisicaoItem, kInsertLabels,
                                   kInsertDocuments,  kInsertBlockHistory,   kInsertReleaseHistory};

// ---------------------------------------------------------------------------

using Params = std::vector<std::pair<QString, db::Value>>;

QString text(const char *sql)
{
    return QString::fromUtf8(sql);
}

qint64 exec(db::Database &database, const QString &sql, const Params &params = {})
{
    db::Query query(database);
    query.sql() << sql;
    for (const auto &[name, value] : params)
        query.setParam(name, value);
    return query.execSql();
}

db::Row firstRow(db::Database &database, const char *sql)
{
    db::Query query(database);
    query.sql() << text(sql);
    query.open();
    if (query.recordCount() == 0)
        throw db::Error(QStringLiteral("A consulta não devolveu linhas: %1").arg(text(sql)));
    db::Row row;
    for (int c = 0; c < query.fieldCount(); ++c)
        row.push_back(query.value(0, c));
    return row;
}

// Inserts `total` rows through multi-row statements; bind(row, suffix, params) binds one row.
template<typename Bind>
void insertRows(db::Database &database, const char *head, const char *row, int total, Bind bind)
{
    for (int from = 0; from < total; from += kRowsPerInsert) {
        QStringList rows;
        Params params;
        for (int r = from; r < std::min(total, from + kRowsPerInsert); ++r) {
            const QString suffix = QString::number(r - from);
            rows << QString::fromLatin1(row).arg(suffix);
            bind(r, suffix, params);
        }
        exec(database, text(head) + rows.join(u", "), params);
    }
}

// Production days over the last months, ending five days ago so that what follows a
// production (blocks, releases, shipping) is in the past too. Returns the number of moments.
int fillCalendar(db::Database &database)
{
    const QDate first = db::localNow().date().addDays(-(kDays + 4));
    insertRows(database, kInsertDayHead, kInsertDayRow, kDays, [&](int d, const QString &n, Params &params) {
        const QDate day = first.addDays(d);
        params.insert(params.end(), {{u'D' + n, qint64(d)},
                                     {u'A' + n, day.addDays(-1 - d % 2)},
                                     {u'I' + n, day},
                                     {u'V' + n, day.addDays(90)},
                                     {u'S' + n, QDateTime(day.addDays(2), QTime(8, 0))},
                                     {u'B' + n, QDateTime(day.addDays(1), QTime(11, 0))},
                                     {u'R' + n, QDateTime(day.addDays(3), QTime(14, 0))}});
    });
    const int moments = kDays * kStepsPerDay;
    insertRows(database, kInsertTimeHead, kInsertTimeRow, moments, [&](int k, const QString &n, Params &params) {
        const int d = k / kStepsPerDay;
        const QTime at = QTime(6, 0).addSecs(k % kStepsPerDay * 900 + k * 7 % 15 * 60 + k * 13 % 60);
        params.insert(params.end(), {{u'K' + n, qint64(k)}, {u'D' + n, qint64(d)},
                                     {u'P' + n, QDateTime(first.addDays(d), at)}});
    });
    return moments;
}

} // namespace

void generatePlant(db::Connection &connection, int labels)
{
    if (labels <= 0)
        return;
    db::Database database(QStringLiteral("plant_generator"));
    const bool sqlite = connection.engine() == db::Engine::Sqlite;
    database.adopt(qc_db_handle{sqlite ? QC_ENGINE_SQLITE : QC_ENGINE_POSTGRESQL, connection.native()});
    db::Transaction transaction(database);
    if (!sqlite)
        exec(database, text(kPostgresNoJit));
    firstRow(database, kPauseAudit);

    for (const char *create : {kCreateDay, kCreateTime, kCreateSlot, kCreateLabel})
        exec(database, text(create));
    const int times = fillCalendar(database);
    exec(database, text(kInsertSlot));
    const qint64 slotCount = firstRow(database, kCountSlots).at(0).toInt();
    if (slotCount == 0)
        throw db::Error(QStringLiteral("Não há como gerar etiquetas: a planta precisa de empresas, almoxarifados, "
                                       "produtos e ordens de produção de linhas ativas (carregue a demonstração)."));

    const db::Row max = firstRow(database, kMaxIds);
    const Params params = {
        {QStringLiteral("LABELS"), qint64(labels)},
        {QStringLiteral("SLOTS"), slotCount},
        {QStringLiteral("BATCHES"), (qint64(labels) + kBatch - 1) / kBatch},
        {QStringLiteral("TIME_STARTS"), qint64(times - kBatch + 1)},
        {QStringLiteral("LABEL_BASE"), std::max(max.at(0).toInt(), max.at(1).toInt())},
        {QStringLiteral("ITEM_PEDIDO_LOTE_BASE"), max.at(2).toInt()},
        {QStringLiteral("ITEM_RECEPCAO_BASE"), max.at(3).toInt()},
        {QStringLiteral("ITEM_DEVOLUCAO_BASE"), max.at(4).toInt()},
        {QStringLiteral("REQUISICAO_ITEM_BASE"), max.at(5).toInt()},
        {QStringLiteral("BLOQUEIO_BASE"), max.at(6).toInt()},
        {QStringLiteral("HIST_BASE"), max.at(7).toInt()},
        {QStringLiteral("CLIENTE_BASE"), max.at(8).toInt()},
        {QStringLiteral("PEDIDO_BASE"), max.at(9).toInt()},
        {QStringLiteral("ITEM_PEDIDO_BASE"), max.at(10).toInt()},
        {QStringLiteral("NOTA_BASE"), max.at(11).toInt()},
        {QStringLiteral("NOTA_FISCAL_BASE"), max.at(12).toInt()},
        {QStringLiteral("LOTE_BASE"), max.at(13).toInt()},
        {QStringLiteral("PRODUCTS"), max.at(14).toInt()},
        {QStringLiteral("CUSTOMERS"), qint64(kCustomers)},
        {QStringLiteral("ORDERS_PER_DAY"), qint64(kOrdersPerDay)},
        {QStringLiteral("LOT_SIZE"), qint64(kLotSize)},
        {QStringLiteral("LOTS"), (qint64(labels) + kLotSize - 1) / kLotSize},
        {QStringLiteral("BLOCK_USER"), QStringLiteral("qualidade")},
        {QStringLiteral("BLOCK_NOTE"), QStringLiteral("Não conformidade registrada pela qualidade.")},
        {QStringLiteral("RETURN_NOTE"), QStringLiteral("Devolução física do cliente.")},
        {QStringLiteral("RELEASE_NOTE"), QStringLiteral("Análise concluída, produto liberado.")},
    };
    for (const char *statement : kGeneration)
        exec(database, text(statement), params);

    for (const char *drop : kDropWorkTables)
        exec(database, text(drop));
    firstRow(database, kAdjustSequences);
    firstRow(database, kResumeAudit);
    transaction.commit();
}

void settlePlant(db::Connection &connection)
{
    connection.runScript(connection.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE")
                                                                     : QStringLiteral("ANALYZE"));
}

} // namespace suite
