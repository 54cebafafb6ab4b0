#!/usr/bin/env bash
# What the main menu costs while nobody touches it (not a test): on a virtual
# X display with the default renderer, a player past the tutorial opens the
# game and leaves it on the menu. After it settles, the game's CPU (every
# thread, user and system) and the X server's are read over 20 seconds and
# given as a share of one core.
#
# Usage: bench/window_idle.sh path/to/tarrowind [extra options for the game...]
set -euo pipefail

bin=${1:?usage: window_idle.sh TARROWIND [OPTIONS...]}
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/tw-idle.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/xvfb.bash"
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy
common=(--data-dir "$work/data" --clock 2026-12-20T10:00:00 --seed 7)
"$bin" --headless "${common[@]}" --exec "setint theFirstGamePlay 1" >/dev/null

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
share() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.1f", t * 100 / hz / s }'; }

coproc GAME { exec "$bin" "${common[@]}" --window-size 1280x720 --paced "$@" --exec - 2>"$work/game.err"; }
game=$GAME_PID
# The script's frames follow the window's own pace. The new player names the hero (the popup's OK), then leaves the menu be.
printf 'wait 1\npointer 640 452 down\npointer 640 452 up\nwait 1\necho named\n' >&"${GAME[1]}"
read -r -t 60 named <&"${GAME[0]}" || { echo "the game did not start: $(tail -3 "$work/game.err")" >&2; exit 1; }
printf 'wait 30\necho waited\n' >&"${GAME[1]}"  # the menu runs at the window's pace meanwhile
sleep 5
seconds=20
game_before=$(ticks "$game") server_before=${xvfb_pid:+$(ticks "$xvfb_pid")}
sleep "$seconds"
game_after=$(ticks "$game") server_after=${xvfb_pid:+$(ticks "$xvfb_pid")}
echo quit >&"${GAME[1]}"
wait "$game" || true
echo "idle menu: game $(share $((game_after - game_before)) "$seconds") % of a core" \
    "${xvfb_pid:+; X server $(share $((server_after - server_before)) "$seconds") %}"
grep -h "renderer:" "$work/data/log.txt" "$work/game.err" 2>/dev/null | head -1 || true
