# Shared by desktop-run.sh and screens.sh: a private X display under a window manager, the real
# qc-host on it, and steps that drive it with xdotool. Sourced from the repository's root with
# the build directory as $1.
bin="$PWD/${1:-build}/bin"
work=$(mktemp -d /tmp/qc-desktop.XXXXXX)
screen_w=1366 screen_h=768
started=$SECONDS
step="setting up"
pids=()
pg_db="" pg_role=""

picture() { xwd -root -silent -out "$work/$1.xwd" 2>/dev/null || true; }

cleanup() {
  local status=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  if [ -n "$pg_db" ]; then
    psql -qAtX -d postgres -c "DROP DATABASE IF EXISTS $pg_db" >/dev/null 2>&1 || true
    psql -qAtX -d postgres -c "DROP ROLE IF EXISTS $pg_role" >/dev/null 2>&1 || true
  fi
  if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "desktop run: pictures and logs kept in $work" >&2; fi
}
trap cleanup EXIT

fail() {
  echo "desktop run: step \"$step\" failed: $*" >&2
  local active
  active=$(xdotool getactivewindow 2>/dev/null || true)
  [ -z "$active" ] || echo "  active window: $(active_name) $(frame_of "$active")" >&2
  echo "  windows shown: $(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
      n=$(xdotool getwindowname "$w" 2>/dev/null); [ -n "$n" ] && printf '"%s" ' "$n"; done)" >&2
  picture failed
  exit 1
}

begin() { step="$1"; printf '  %-62s %3ds\n' "$1" $((SECONDS - started)); }

active_name() { xdotool getactivewindow getwindowname 2>/dev/null || echo "(none)"; }

# The window's frame on the screen, title bar included: x y width height.
frame_of() {
  local id=$1 x y w h l r t b
  read -r x y w h < <(xwininfo -id "$id" 2>/dev/null |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF}
         END{print x, y, w, h}')
  IFS=', ' read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //;t;s/.*/0, 0, 0, 0/')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

wait_active() { # NAME [SECONDS]
  local until=$((SECONDS + ${2:-15}))
  while [ "$(active_name)" != "$1" ]; do
    [ $SECONDS -lt $until ] || fail "\"$1\" never became the active window"
    sleep 0.1
  done
}

wait_until() { # DESCRIPTION COMMAND...
  local what=$1 until=$((SECONDS + 15))
  shift
  until "$@"; do
    [ $SECONDS -lt $until ] || fail "$what"
    sleep 0.2
  done
}

# The active window is whole on the screen, title bar included.
expect_on_screen() {
  local x y w h
  read -r x y w h < <(frame_of "$(xdotool getactivewindow)")
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt $screen_w ] || [ $((y + h)) -gt $screen_h ]; then
    fail "\"$(active_name)\" is not whole on the ${screen_w}x$screen_h screen: frame at $x,$y size ${w}x$h"
  fi
}

expect_eq() { # WHAT ACTUAL EXPECTED
  [ "$2" = "$3" ] || fail "$1: expected \"$3\", read \"$2\""
}

keys() { xdotool key --delay 40 "$@"; }
typed() { xdotool type --delay 30 "$1"; }
# A click at a point of the active window's client area.
click_at() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click "${3:-1}"; sleep 0.2; }

host() { # LOG ARGS...: starts qc-host, its pid in $host_pid
  local log=$1
  shift
  "$bin/qc-host" "$@" >"$work/$log.log" 2>&1 &
  host_pid=$!
  pids+=("$host_pid")
}

# Gone, or ended and waiting to be reaped.
ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

host_ends_well() { # LOG
  wait_until "qc-host did not end" ended "$host_pid"
  local status=0
  wait "$host_pid" || status=$?
  expect_eq "qc-host's exit status ($(tail -n 3 "$work/$1.log" | tr '\n' ' '))" "$status" 0
}

# --- The display and its window manager

# A private display of the given size with its window manager; DISPLAY names it.
start_display() { # WIDTH HEIGHT
  screen_w=$1 screen_h=$2
  local n
  for n in $(seq 90 190); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
  export DISPLAY=":$n"
  # -noreset: the server would start afresh when its last client leaves, the probe below included.
  Xvfb "$DISPLAY" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset >"$work/xvfb$n.log" 2>&1 &
  pids+=($!)
  wait_until "Xvfb did not start on $DISPLAY" xdpyinfo >/dev/null 2>&1
  openbox --sm-disable >"$work/openbox$n.log" 2>&1 &
  pids+=($!)
  wait_until "openbox did not start (its log is kept)" \
    sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}


# Company 1 and warehouse 10 on the labels tab, typed from field to field with Enter.
company_and_warehouse() { # SEARCH_KEY
  click_at 175 71 # "Empresa": a key typed as the window comes up may land before its focus does
  typed 1
  keys Return Return Return # Empresa, the two situation groups, Almoxarifado
  typed 10
  keys "$1"
}
