#!/usr/bin/env bash
# Pictures of the module's windows on a 1366x768 screen under a window manager, in the three
# languages, and the dashboard's and the recall's printed reports (PDF, as on a machine with no
# printer) with their pages as pictures: for a person to look at, not a test. It stops only when
# a window it asks for never opens; windows.txt lists each picture's window and frame.
# Usage: screens.sh [BUILD_DIR]   (qc-host, qc-suite and the plug-in built; QC_SCREENS_DIR, default /tmp/screens)
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/desktop-lib.sh

out=${QC_SCREENS_DIR:-/tmp/screens}
rm -rf "$out"
mkdir -p "$out"

# The accelerator letter of a Portuguese caption in the language (1 pt, 2 es, 3 en).
letter() { # LANGUAGE CAPTION
  python3 - "$@" <<'PY'
import sys, xml.etree.ElementTree as tree
language, caption = sys.argv[1], sys.argv[2]
if language != "1":
    file = "translations/qc_%s.ts" % ("es" if language == "2" else "en")
    for message in tree.parse(file).iter("message"):
        if message.findtext("source") == caption and message.findtext("translation"):
            caption = message.findtext("translation")
            break
print(caption[caption.index("&") + 1].lower())
PY
}

active_id() { xdotool getactivewindow 2>/dev/null || echo 0; }

# Runs a step that should open a window; true once another window is active and painted.
opens() { # STEP...
  local before until=$((SECONDS + 10))
  before=$(active_id)
  "$@"
  until [ "$(active_id)" != "$before" ] && xdotool getactivewindow getwindowname >/dev/null 2>&1; do
    if [ $SECONDS -ge $until ]; then
      echo "$language: no window opened after: $*" | tee -a "$out/windows.txt"
      return 1
    fi
    sleep 0.2
  done
  sleep 1.5
}

# Closes the active window with Esc and waits for the one under it.
closes() {
  local before
  before=$(active_id)
  keys Escape
  wait_until "Esc did not close \"$(active_name)\"" sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" != $before ]"
  sleep 0.5
}

# The screen with the active window over it, its frame and its client area each grabbed on its
# own: a grab of the root or of the frame alone shows a dialog's client area black.
shot() { # NAME
  local x y w h note="" id
  id=$(active_id)
  read -r x y w h < <(frame_of "$id")
  xwd -root -silent | convert xwd:- "$work/root.png"
  xwd -id "$(frame_window "$id")" -silent |
    convert xwd:- "$work/window.png"
  xwd -id "$id" -silent | convert xwd:- "$work/client.png"
  local cx cy
  read -r cx cy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
  convert "$work/root.png" "$work/window.png" -geometry "+$x+$y" -composite \
    "$work/client.png" -geometry "+$cx+$cy" -composite "$out/$language-$1.png"
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt $screen_w ] || [ $((y + h)) -gt $screen_h ]; then
    note="  NOT WHOLE ON THE SCREEN"
  fi
  printf '%s-%-22s "%s" at %s,%s %sx%s%s\n' "$language" "$1" "$(active_name)" "$x" "$y" "$w" "$h" "$note" |
    tee -a "$out/windows.txt"
}

# Opens a window by a step, pictures it and closes it with Esc.
visit() { # NAME STEP...
  local name=$1
  shift
  if opens "$@"; then
    shot "$name"
    closes
  fi
}

# The window manager's frame around a client window: its ancestor just below the root.
frame_window() { # ID
  local id=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/{print $4}')
  while parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/{print $4}') && [ "$parent" != "$root" ] &&
    [ -n "$parent" ]; do
    id=$parent
  done
  echo "$id"
}

alt() { keys "alt+$(letter "$language" "$1")"; }

# The report the active window prints, written where the PDF dialog is told, its pages as pictures.
printed() { # NAME
  opens alt "&Imprimir" || return 0
  typed "$out/$language-$1.pdf"
  keys Return
  wait_until "no $1 report was written" test -s "$out/$language-$1.pdf"
  sleep 1
  pdftoppm -png -r 60 "$out/$language-$1.pdf" "$out/$language-$1-page"
}

search_key=([1]=alt+l [2]=alt+u [3]=alt+s)
begin "private display and window manager"
start_display 1366 768
unset QT_QPA_PLATFORM
export QC_SETTINGS="$work/none.ini" LC_ALL=C.UTF-8
demo="$work/demo"
"$bin/qc-suite" --sqlite "$demo" --create --demo >"$work/suite.log" 2>&1 || fail "$(tail -n 3 "$work/suite.log")"
export QC_DEMO_DIR="$demo"

for language in ${QC_SCREENS_LANGUAGES:-1 2 3}; do
  begin "language $language: the main screen and its tabs"
  host "demo$language" --demo --language "$language"
  # Not opens: the new window may get the id the last host's window had.
  wait_until "the screen never opened" sh -c 'xdotool getactivewindow getwindowname >/dev/null 2>&1'
  sleep 2
  shot main-empty
  visit pick-list click_at 223 71 # the company's pick button
  company_and_warehouse "${search_key[$language]}"
  sleep 2
  shot main-labels
  keys ctrl+Tab; sleep 2; shot main-documents
  click_at 400 212 # the first document
  visit document-detail click_at 1342 199
  keys ctrl+Tab; sleep 2; shot main-returns
  click_at 400 248
  visit return-detail click_at 1342 234
  keys ctrl+shift+Tab ctrl+shift+Tab; sleep 2

  begin "language $language: the block dialog"
  click_at 21 307
  if opens alt "&Bloquear"; then
    keys Return # the question
    sleep 1.5
    shot block-dialog
    closes
  fi

  begin "language $language: a blocked label's detail"
  click_at 275 146 # "Bloqueados"
  keys "${search_key[$language]}"
  sleep 2
  click_at 400 308
  visit label-detail click_at 1342 295
  click_at 160 146 # "Desbloqueados"
  keys "${search_key[$language]}"
  sleep 2

  begin "language $language: the label inquiry, its windows, the recall and its report"
  if opens alt "&Consulta Etiqueta"; then
    shot inquiry
    visit inquiry-detail click_at 160 25
    if opens alt "Re&colhimento"; then
      shot recall
      printed recall
      closes
    fi
    closes
  fi

  begin "language $language: the dashboard and its report"
  if opens alt "&Painel de Bloqueios"; then
    sleep 2
    shot dashboard
    printed dashboard
    closes
  fi
  keys Escape
  host_ends_well "demo$language"
done

begin "done"
echo "pictures in $out"
