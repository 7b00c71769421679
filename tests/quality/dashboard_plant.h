#pragma once

#include <QDateTime>

namespace quality_test {

// Three companies (3 is not granted to the user: the test grants 1 and 2), a warehouse of each
// plus a second one of company 2, two sectors, two block reasons and a release reason, and
// eight labels, all free. Weights are the label's number times ten, except 6 (5 kg), 7 (7 kg)
// and 8 (8 kg); net weights differ from them, so a figure made of net weight shows.
inline const char *const kDashboardPlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois'), (3, 'Tres');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome)
  VALUES (10, 1, 'Central'), (20, 2, 'Filial'), (30, 3, 'Outra');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 11, 'Qualidade'), (2, 12, 'SIF');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
  VALUES (1, 21, 'Temperatura', 'B'), (2, 22, 'Embalagem', 'B'), (3, 23, 'Liberado', 'D');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
                                    data_producao, bloqueado, peso_liquido, peso)
  VALUES (1, '01', 1, 10, '2025-12-01 08:00:00', 0, 11, 10), (2, '02', 1, 10, '2025-12-01 08:00:00', 0, 21, 20),
         (3, '03', 1, 20, '2025-12-01 08:00:00', 0, 31, 30), (4, '04', 1, 10, '2025-12-01 08:00:00', 0, 41, 40),
         (5, '05', 1, 30, '2025-12-01 08:00:00', 0, 51, 50), (6, '06', 1, 10, '2025-12-01 08:00:00', 0, 6, 5),
         (7, '07', 1, 20, '2025-12-01 08:00:00', 0, 8, 7), (8, '08', 1, 10, '2025-12-01 08:00:00', 0, 9, 8);
)";

// The holds, as of kDashboardNow (Tuesday 10/03/2026 12:00):
//   label 1: blocked under A (20/01), released with A (25/01), blocked again under B (05/03 12:00)
//   label 2: blocked today under C (10/03 08:00)
//   label 3: blocked 40 days ago under D (29/01 12:00), company 2
//   label 4: blocked under E (20/02), released with E (25/02): free
//   label 5: blocked under F (01/03), company 3, not granted
//   label 6: blocked under G (Sunday 15/02 12:00)
//   label 7: blocked under H exactly one day ago (09/03 12:00), company 2
//   label 8: blocked under I (10/01), released on its own (11/01): I stays open, holding nothing
inline const char *const kDashboardHolds = R"(
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria,
       id_motivo_bloqueio, numero_documento, usuario_bloqueio, data_bloqueio, usuario_desbloqueio, data_desbloqueio)
  VALUES (1, 1, 1, 3, 'RNC-A', 'ana', '2026-01-20 10:00:00', 'rui', '2026-01-25 10:00:00'),
         (2, 1, 2, 2, 'RNC-B', 'ana', '2026-03-05 12:00:00', NULL, NULL),
         (3, 1, 1, 1, 'RNC-C', 'ana', '2026-03-10 08:00:00', NULL, NULL),
         (4, 2, 2, 1, 'RNC-D', 'bia', '2026-01-29 12:00:00', NULL, NULL),
         (5, 1, 1, 3, 'RNC-E', 'ana', '2026-02-20 09:00:00', 'rui', '2026-02-25 09:00:00'),
         (6, 3, 1, 1, 'RNC-F', 'caio', '2026-03-01 09:00:00', NULL, NULL),
         (7, 1, 1, 2, 'RNC-G', 'ana', '2026-02-15 12:00:00', NULL, NULL),
         (8, 2, 2, 2, 'RNC-H', 'bia', '2026-03-09 12:00:00', NULL, NULL),
         (9, 1, 1, 1, 'RNC-I', 'ana', '2026-01-10 09:00:00', NULL, NULL);
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria,
       id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada)
  VALUES (1, 1, 1, 1, 1, '2026-01-20 10:00:00', 'ana', 1),
         (2, 1, 1, 3, 0, '2026-01-25 10:00:00', 'rui', 1),
         (3, 1, 2, 2, 1, '2026-03-05 12:00:00', 'ana', 2),
         (4, 2, 1, 1, 1, '2026-03-10 08:00:00', 'ana', 3),
         (5, 3, 2, 1, 1, '2026-01-29 12:00:00', 'bia', 4),
         (6, 4, 1, 1, 1, '2026-02-20 09:00:00', 'ana', 5),
         (7, 4, 1, 3, 0, '2026-02-25 09:00:00', 'rui', 5),
         (8, 5, 1, 1, 1, '2026-03-01 09:00:00', 'caio', 6),
         (9, 6, 1, 2, 1, '2026-02-15 12:00:00', 'ana', 7),
         (10, 7, 2, 2, 1, '2026-03-09 12:00:00', 'bia', 8),
         (11, 8, 1, 1, 1, '2026-01-10 09:00:00', 'ana', 9),
         (12, 8, 1, 3, 0, '2026-01-11 09:00:00', 'rui', NULL);
UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada IN (1, 2, 3, 5, 6, 7);
)";

inline const QDateTime kDashboardNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

} // namespace quality_test
