#!/usr/bin/env bash
# Plays the real window with a real mouse: drags the hunter to the dagger, ends the game with SIGTERM, and asks the
# driver whether the save has him armed. Run it under xvfb-run.
#
#   window.sh BUILD_FOLDER
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

state() { printf 'ready\nstate\n' | "$build/zentoria-drive" --data-dir "$1"; }

ALSOFT_DRIVERS=null "$build/zentoria" --data-dir "$data/played" 2>"$data/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zentoria$')
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus "$window"

# A press counts only once the game has loaded, which takes a busy machine long: so drag until a weapon is saved.
weapons=$(printf save_weap_23 | iconv -t UTF-16LE | base64)
state "$data/fresh" >/dev/null
has_dagger() { [[ -f $data/played/$weapons ]] && ! cmp -s "$data/fresh/$weapons" "$data/played/$weapons"; }
for ((round = 0; round < 100; round++)); do
    has_dagger && break
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 3 / 4)) mousedown 1 sleep 0.2 \
        mousemove --window "$window" $((WIDTH * 56 / 100)) $((HEIGHT * 63 / 100)) sleep 1 mouseup 1
done

kill -TERM "$game"
wait "$game" || { echo "The game ended with status $?" >&2; exit 1; }
if grep '^error' "$data/log" >&2; then exit 1; fi
saved=$(state "$data/played")
[[ $saved == *'"weapons":[{"id":1001,'* ]] || { echo "He has no dagger: $saved" >&2; exit 1; }
