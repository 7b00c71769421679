#!/usr/bin/env bash
# Fails when a text of the module lacks a finished translation in a catalogue, or a catalogue
# holds a text the sources no longer have. Runs lupdate on copies, so the catalogues stay as
# they are. Usage: check-translations.sh [lupdate]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
# The module's own sources; qc-host and qc-suite are tools of the suite and speak Portuguese.
sources=(src/accounting src/db src/inquiry src/plugin src/quality src/search src/shell src/toolkit)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for language in es en; do
  catalogue="$work/qc_$language.ts"
  cp "$root/translations/qc_$language.ts" "$catalogue"
  (cd "$root" && "$lupdate" -silent -locations none -source-language pt_BR -target-language "$language" \
     "${sources[@]}" -ts "$catalogue")
  # Print each message whose translation is unfinished, vanished or obsolete, with its context.
  problems=$(awk '
    /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
    /<source>/ { source = $0 }
    /<translation type="(unfinished|vanished|obsolete)"/ {
      type = $0; sub(/.*type="/, "", type); sub(/".*/, "", type)
      gsub(/^ *<source>|<\/source> *$/, "", source)
      print "  " type ": [" context "] " source
    }' "$catalogue")
  if [ -n "$problems" ]; then
    echo "translations/qc_$language.ts is not complete:"
    echo "$problems"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "Both catalogues translate every text of the module."
exit "$status"
