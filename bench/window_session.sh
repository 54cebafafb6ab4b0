#!/usr/bin/env bash
# The window's costs as a new player meets them (not a test): a window of
# 1280x720 plays 1-1 on Easy ten times (or --battles N), as the bot, and
# reports the resident memory and the CPU of every battle, the peak, and the
# growth from the second battle to the last; then the start of a headless
# run that only quits (mean of 20) and the start of a window up to a
# screenshot of its first frame (mean of 10, the screenshot's PNG included).
# The window is offscreen (SDL's driver without a display), or with --xvfb
# on a virtual X display with the default renderer, as a player without a
# graphics card meets it.
#
# Usage: bench/window_session.sh [--xvfb] [--battles N] path/to/tarrowind
set -euo pipefail

battles=10 xvfb=0
while [ $# -gt 1 ]; do
    case $1 in
        --xvfb) xvfb=1 ;;
        --battles) battles=${2:?--battles wants a number}; shift ;;
        *) break ;;
    esac
    shift
done
[[ $battles =~ ^[0-9]+$ ]] && [ "$battles" -ge 2 ] || { echo "--battles wants 2 or more" >&2; exit 2; }
bin=${1:?usage: window_session.sh [--xvfb] [--battles N] TARROWIND}
work=$(mktemp -d "${TMPDIR:-/tmp}/tw-window.XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
if [ "$xvfb" = 1 ]; then
    source "$(dirname "$0")/xvfb.bash"
    start_xvfb "$work"
else
    export SDL_VIDEODRIVER=offscreen
fi
game=("$bin" --window-size 1280x720 --data-dir "$work/data" --clock 2026-12-20T10:00:00 --seed 1)

kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status"; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# Ten battles, one console line at a time; `echo` marks the end of each answer.
coproc GAME { exec "${game[@]}" --exec - 2>"$work/game.err"; }
pid=$GAME_PID
answer() {
    printf '%s\necho done\n' "$1" >&"${GAME[1]}"
    local line
    said=()
    while IFS= read -r -t 600 line <&"${GAME[0]}"; do
        [ "$line" = done ] && return 0
        said+=("$line")
    done
    echo "no answer to: $1 ($(tail -3 "$work/game.err"))" >&2
    exit 1
}
# The CPU of every thread of the game, in ms.
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / hz) }' "/proc/$1/stat"; }
answer "battle 1-1 0 bot"  # a new player's tutorial battle, then 1-1
rss=()
for i in $(seq 1 "$battles"); do
    before=$(cpu_ms "$pid")
    answer "call PlayerData.addEnergy 10; battle 1-1 0 bot"
    rss+=("$(kib VmRSS "$pid")")
    game_s=$(grep -o '"gameSeconds":[0-9.]*' <<<"${said[-1]}" | cut -d: -f2)
    printf 'battle %2d  resident %s MB  cpu %s ms for %s game seconds\n' "$i" "$(mb "${rss[-1]}")" \
        $(($(cpu_ms "$pid") - before)) "$game_s"
done
peak=$(kib VmHWM "$pid")
echo quit >&"${GAME[1]}"
wait "$pid"
echo "peak $(mb "$peak") MB; growth from battle 2 to $battles: $(mb $((rss[-1] - rss[1]))) MB"

mean_ms() {  # mean_ms N COMMAND...: the mean wall time of N runs, in ms
    local n=$1 start end
    shift
    start=$(date +%s%N)
    for _ in $(seq 1 "$n"); do "$@" >/dev/null; done
    end=$(date +%s%N)
    echo $(((end - start) / n / 1000000))
}
echo "headless start and quit: $(mean_ms 20 "$bin" --headless --data-dir "$work/quit" --exec quit) ms"

# From the start to the first frame's screenshot on disk, read when the game
# says so (its shutdown, which lets the background music work end, is not counted).
first_frame_ms() {
    local start line
    start=$(date +%s%N)
    "${game[@]}" --exec "screenshot $work/first.png; echo shown" 2>/dev/null | {
        read -r line
        echo $((($(date +%s%N) - start) / 1000000))
        cat >/dev/null
    }
}
total=0
for _ in $(seq 1 10); do total=$((total + $(first_frame_ms))); done
echo "window start to its first frame's screenshot: $((total / 10)) ms"
