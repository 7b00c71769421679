#!/usr/bin/env bash
# The real qc-host on a private X display under a light window manager (Xvfb + openbox), driven
# by xdotool with real keys and clicks: on the demo (SQLite) in the three languages and on a
# PostgreSQL suite as an ordinary login. Each step asserts on the rows the database holds and on
# the active window's name and place. A failure says which step and what it saw, and leaves a
# picture of the screen. Focus, activation and placement belong to the window manager: this is
# what the offscreen tests cannot show.
# Usage: desktop-run.sh [BUILD_DIR]   (default build; qc-host, qc-suite and the plug-in built)
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/desktop-lib.sh

begin "private display and window manager"
start_display 1366 768
unset QT_QPA_PLATFORM
export QC_SETTINGS="$work/none.ini" LC_ALL=C.UTF-8

# --- The program needs no display for its options

begin "qc-host --help and a wrong option without a display"
help=$(env -u DISPLAY QT_QPA_PLATFORM=xcb "$bin/qc-host" --help 2>&1) || fail "--help ended with $?: $help"
grep -q -- "--language" <<<"$help" || fail "--help printed: $help"
status=0
wrong=$(env -u DISPLAY QT_QPA_PLATFORM=xcb "$bin/qc-host" --nao-existe 2>&1) || status=$?
expect_eq "a wrong option's exit status ($wrong)" "$status" 1

# --- The scenarios every engine runs

demo="$work/demo"

# Three rows ticked with the mouse, "&Bloquear", the block dialog by keyboard.
block_three() { # SQL DOCUMENT
  local sql=$1 document=$2
  begin "$engine: tick three labels with the mouse and block them"
  wait_until "the labels of warehouse 10 were never listed" \
    test "$($sql "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE codigo_almoxarifado = 10")" -gt 3
  sleep 1 # the search's rows are painted
  for row in 0 1 2; do click_at 21 $((307 + 14 * row)); done
  keys alt+b
  wait_active "Confirmação"
  keys Return
  wait_active "Bloquear Produção"
  expect_on_screen
  typed 10; keys Return; typed 2; keys Return; typed "$document"; keys Return
  typed "Bloqueio da corrida no desktop"
  keys alt+b
  wait_active "Controle de Qualidade"
  wait_until "no document $document was written" \
    test "$($sql "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE numero_documento = '$document'")" = 1
  local rows
  rows=$($sql "SELECT COUNT(*) || ' rows: ' || COALESCE(MIN(l.numero_caixa), '') || '..' || COALESCE(MAX(l.numero_caixa), '')
                 FROM velda_pcp.hist_bloqueio_lote_entrada h
                 JOIN velda_pcp.bloqueio_lote_entrada d ON d.id_bloqueio_lote_entrada = h.id_bloqueio_lote_entrada
                 JOIN velda_pcp.lote_entrada l ON l.id_lote_entrada = h.id_lote_entrada
                WHERE d.numero_documento = '$document' AND h.bloqueado = 1 AND l.bloqueado = 1")
  [[ "$rows" == "3 rows:"* ]] || fail "history of $document: $rows"
}

# The newest document, ticked and released from "Documentos Bloqueados" by keyboard.
release_from_documents_tab() { # SQL DOCUMENT
  local sql=$1 document=$2
  begin "$engine: release $document from \"Documentos Bloqueados\" by keyboard"
  keys ctrl+Tab
  sleep 1 # the tab's search
  keys Tab Tab Tab Tab End space # to the grid, the newest document, ticked
  keys alt+d
  wait_active "Confirmação"
  keys Return
  wait_active "Desbloquear Produção"
  typed 10; keys Return; typed 11; keys Return
  typed "Laudo laboratorial aprovado"
  keys alt+b
  wait_active "Controle de Qualidade"
  wait_until "$document was not released" test "$($sql "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada
                                                       WHERE numero_documento = '$document'
                                                         AND data_desbloqueio IS NOT NULL")" = 1
  local rows
  rows=$($sql "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada h
                 JOIN velda_pcp.bloqueio_lote_entrada d ON d.id_bloqueio_lote_entrada = h.id_bloqueio_lote_entrada
                WHERE d.numero_documento = '$document' AND h.bloqueado = 0")
  expect_eq "release rows of $document" "$rows" 3
}

sql_demo() { sqlite3 -cmd "ATTACH '$demo/velda_pcp.db' AS velda_pcp" :memory: "$1"; }

# --- The demo plant, in Portuguese

engine="SQLite"
begin "$engine: the demo plant"
"$bin/qc-suite" --sqlite "$demo" --create --demo >"$work/suite.log" 2>&1 || fail "$(tail -n 3 "$work/suite.log")"
export QC_DEMO_DIR="$demo"
host demo1 --demo --language 1
wait_active "Controle de Qualidade" 30
company_and_warehouse alt+l
block_three sql_demo DESK-1
release_from_documents_tab sql_demo DESK-1

begin "$engine: the detail window releases a document, Enter from field to field"
open_before=$(sql_demo "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL")
click_at 400 212       # the first document
click_at 1342 199      # "Detalhes do Bloqueio"
wait_active "Detalhes Bloqueio"
expect_on_screen
click_at 168 240       # "Setor Responsável"
typed 10; keys Return; typed 12; keys Return # one Enter reaches "Motivo Desbloqueio"
typed "Reembalado e conferido pela qualidade"
keys alt+d
wait_active "Controle de Qualidade"
released=$(sql_demo "SELECT COUNT(*) || ' with reason ' || GROUP_CONCAT(m.codigo_motivo_bloqueio)
                       FROM velda_pcp.bloqueio_lote_entrada d
                       JOIN velda_pcp.motivo_bloqueio m ON m.id_motivo_bloqueio = d.id_motivo_bloqueio
                      WHERE d.parecer_desbloqueio = 'Reembalado e conferido pela qualidade'")
expect_eq "the document released from its window" "$released" "1 with reason 12"
expect_eq "open documents" "$(sql_demo "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada
                                         WHERE data_desbloqueio IS NULL")" $((open_before - 1))

begin "$engine: label inquiry by Alt+C, its recall, the export"
keys ctrl+shift+Tab
sleep 1 # the labels tab searches again
keys alt+c
wait_active "Consulta Etiqueta"
expect_on_screen
click_at 228 25        # "Recolhimento"
wait_active "Recolhimento de Produto"
expect_on_screen
keys alt+x
wait_active "Exportar dados do grid"
typed "$work/recolhimento.xlsx"; keys Return
wait_active "Informação"
keys Return
wait_active "Recolhimento de Produto"
[ -s "$work/recolhimento.xlsx" ] || fail "no spreadsheet was written"
keys Escape
wait_active "Consulta Etiqueta"
keys Escape
wait_active "Controle de Qualidade"

begin "$engine: \"Painel de Bloqueios\" by its key, whole on the screen"
keys alt+p
wait_active "Painel de Bloqueios"
expect_on_screen
keys Escape
wait_active "Controle de Qualidade"

begin "$engine: Esc closes the screen, the host ends well"
keys Escape
host_ends_well demo1

# --- The demo in Spanish and English: the search key of each language lists the labels

in_language() { # LANGUAGE SEARCH_KEY SCREEN_TITLE INQUIRY_KEY INQUIRY_TITLE
  begin "$engine, language $1: $2 lists the labels, $4 opens \"$5\""
  host "demo$1" --demo --language "$1"
  wait_active "$3" 30
  company_and_warehouse "$2"
  sleep 1 # the search's rows
  keys "$4" # enabled only once labels are listed
  wait_active "$5"
  picture "language$1"
  keys Escape
  wait_active "$3"
  keys Escape
  host_ends_well "demo$1"
}
in_language 2 alt+u "Control de calidad" alt+c "Consulta de etiqueta"
in_language 3 alt+s "Quality control" alt+l "Label inquiry"

# --- A PostgreSQL suite, as an ordinary login of velda_user with its company grants

engine="PostgreSQL"
begin "$engine: a suite and a login"
pg_db="qc_desktop_$$"
pg_role="qc_desktop_$$"
password="desktop-$RANDOM$RANDOM"
createdb "$pg_db" || fail "createdb $pg_db"
"$bin/qc-suite" --postgres "dbname=$pg_db" --create --demo >"$work/suite-pg.log" 2>&1 ||
  fail "$(tail -n 3 "$work/suite-pg.log")"
psql -qAtX -d "$pg_db" -v ON_ERROR_STOP=1 -v role="$pg_role" -v password="$password" >/dev/null <<'SQL' ||
CREATE ROLE :"role" LOGIN PASSWORD :'password';
GRANT velda_user TO :"role";
INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario)
SELECT codigo_empresa, :'role' FROM velda_fis.empresa_usuario WHERE usuario = 'demo';
SQL
  fail "the login $pg_role"
sql_pg() { psql -qAtX -d "$pg_db" -c "$1"; }
QC_PASSWORD="$password" host pg --postgres "host=127.0.0.1 dbname=$pg_db" --user "$pg_role" --language 1
wait_active "Controle de Qualidade" 30
company_and_warehouse alt+l
block_three sql_pg DESK-PG
expect_eq "who blocked" "$(sql_pg "SELECT DISTINCT usuario_bloqueio FROM velda_pcp.bloqueio_lote_entrada
                                     WHERE numero_documento = 'DESK-PG'")" "$pg_role"
release_from_documents_tab sql_pg DESK-PG

begin "$engine: a lost connection is said once, over the window"
keys ctrl+shift+Tab
sleep 1
sql_pg "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '$pg_role'" >/dev/null
click_at 857 174       # "Produto": leaving it looks the product up
typed 1001
keys ctrl+Tab          # the tab change leaves the field and searches the new tab
wait_active "Mensagem"
read -r x y w h < <(frame_of "$(xdotool getactivewindow)")
main=$(xdotool search --name "^Controle de Qualidade$" || true)
main=${main%%$'\n'*}
read -r mx my mw mh < <(frame_of "$main")
dx=$((x + w / 2 - mx - mw / 2)) dy=$((y + h / 2 - my - mh / 2))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
  fail "the message is not centred on the screen's window: message $x,$y ${w}x$h, window $mx,$my ${mw}x$mh"
keys Return
wait_active "Controle de Qualidade"
sleep 1
messages=$( (xdotool search --onlyvisible --name "^Mensagem$" || true) | wc -l)
expect_eq "messages still shown for the one tab change" "$messages" 0

begin "$engine: Esc closes the screen, the host ends well"
keys Escape
host_ends_well pg

# --- The other screen plants use: each window whole on it, title bar included

begin "SQLite on 1280x1024: every window opened is whole on the screen"
start_display 1280 1024
host tour --demo --language 1
wait_active "Controle de Qualidade" 30
expect_on_screen
company_and_warehouse alt+l
sleep 1 # the search's rows
keys alt+p
wait_active "Painel de Bloqueios"
expect_on_screen
keys Escape
wait_active "Controle de Qualidade"
keys alt+c
wait_active "Consulta Etiqueta"
expect_on_screen
click_at 228 25 # the recall
wait_active "Recolhimento de Produto"
expect_on_screen
keys Escape
wait_active "Consulta Etiqueta"
keys Escape
wait_active "Controle de Qualidade"
keys Escape
host_ends_well tour

begin "done"
echo "desktop run passed in $((SECONDS - started)) s"
