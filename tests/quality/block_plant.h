#pragma once

namespace quality_test {

// Five free labels of one product in one warehouse of company 1, granted to the session's
// user, a block and a release reason, two sectors: what the block and release statements need
// and nothing more.
inline const char *const kBlockPlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um');
INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, db_user());
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade'), (2, 2, 'SIF');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
  VALUES (1, 1, 'Temperatura', 'B'), (2, 2, 'Liberado pelo SIF', 'D');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, data_producao, bloqueado)
  VALUES (1, '01', 1, 10, '2024-05-01 08:00:00', 0), (2, '02', 1, 10, '2024-05-01 08:00:00', 0),
         (3, '03', 1, 10, '2024-05-01 08:00:00', 0), (4, '04', 1, 10, '2024-05-01 08:00:00', 0),
         (5, '05', 1, 10, '2024-05-01 08:00:00', 0);
)";

} // namespace quality_test
