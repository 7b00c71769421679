#pragma once

#include <QString>

struct sqlite3;

namespace suite {

// Registers on one SQLite connection the routines that the suite's SQL and the
// module call by name, with the same answers as their PostgreSQL versions:
//
//   sysdate()                                   local wall clock, 'YYYY-MM-DD HH:MM:SS'
//   db_user()                                   userName given here
//   velda_sessao()                              token unique to this connection
//   velda_permissao_empresa(codigo)             1 when velda.empresas_permitidas holds it, else 0
//   velda_set_empresa(codigo)                   makes it current (error when unknown or not granted); null clears
//   velda_get_empresa()                         current company while still granted, else null
//   velda_set_nls_parameters()                  0 (nothing to set on SQLite)
//   formata_cod_rastreabilidade(empresa, sif, data)
//   reformata_cod_rastreabilidade(empresa, codigo)
//   propriedade_rural_lote_cidade(id_lote_abate)
//   mensagem_erro(texto)
//   grava_inconsistencia()                      pending -> recorded inconsistencies; returns rows
//   zera_inconsistencia()                       discards the pending ones; returns rows
//   velda_limpa_sessoes_encerradas()            drops private rows of ended connections; returns rows
//   velda_ajusta_sequencias()                   0 (integer primary keys need no sequences)
//
// and, for the audit triggers of the block records:
//
//   velda_transacao()                           id of the transaction in progress
//   velda_inicio_transacao()                    wall clock at its first audited write
//   velda_aplicacao()                           the application's name, or null
//   velda_auditando()                           0 while the audit is paused, else 1
//   velda_suspende_auditoria(flag)              pauses (1) or resumes (0) it until the transaction ends
//
// Register before running schema.sql or session.sql: their defaults, views and
// triggers call sysdate(), db_user() and velda_sessao(). The per-connection
// state is freed when the connection closes. Takes the connection's commit and rollback
// hooks. Returns SQLITE_OK or the first failing registration's code.
int registerSuiteRoutines(sqlite3 *db, const QString &userName);

} // namespace suite
