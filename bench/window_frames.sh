#!/usr/bin/env bash
# The battle's frames as a player without a graphics card sees them (not a
# test): on a virtual X display with the default renderer, a window of
# 1280x720 plays 2-20 on Hard with a top-level hero, as the bot, at the
# window's own pace. Every ten seconds of battle the game's `stats` (the
# last 600 frame intervals) is read; the report gives each stretch's median,
# 99th percentile and longest interval, then over the whole battle the
# median of the medians, the worst 99th percentile, the longest interval and
# how many stretches had a frame over 25 ms.
#
# Usage: bench/window_frames.sh path/to/tarrowind [extra options for the game...]
set -euo pipefail

bin=${1:?usage: window_frames.sh TARROWIND [OPTIONS...]}
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/tw-frames.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/xvfb.bash"
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy
common=(--data-dir "$work/data" --clock 2026-12-20T10:00:00 --seed 7)

# A player past the tutorial, at the top level, with the energy for the battle.
setup="setint theFirstGamePlay 1; call PlayerData.addEnergy 10"
for _ in $(seq 1 60); do setup+="; call PlayerData.addExp 100000000"; done
"$bin" --headless "${common[@]}" --exec "$setup" >/dev/null

coproc GAME { exec "$bin" "${common[@]}" --window-size 1280x720 --paced --play 2-20 2 "$@" --exec - 2>"$work/game.err"; }
ask() {  # ask COMMAND: sends it and prints its answer's lines
    printf '%s\necho done\n' "$1" >&"${GAME[1]}"
    local line
    while IFS= read -r -t 600 line <&"${GAME[0]}"; do
        [ "$line" = done ] && return 0
        printf '%s\n' "$line"
    done
    echo "no answer to: $1 ($(tail -3 "$work/game.err"))" >&2
    exit 1
}
field() { awk -v key="$1:" '$1 == key { print $2 }' <<<"$2"; }

medians=() worst_p99=0 longest=0 over=0 stretch=0
for _ in $(seq 1 60); do
    fought=$(ask "fight bot 10")
    stats=$(ask stats)
    stretch=$((stretch + 1))
    median=$(field median "$stats") p99=$(field p99 "$stats") max=$(field max "$stats")
    printf 'stretch %2d  median %s  p99 %s  max %s ms  (%s)\n' "$stretch" "$median" "$p99" "$max" \
        "$(grep longest <<<"$stats")"
    medians+=("$median")
    worst_p99=$(awk -v a="$worst_p99" -v b="$p99" 'BEGIN { print (b > a ? b : a) }')
    longest=$(awk -v a="$longest" -v b="$max" 'BEGIN { print (b > a ? b : a) }')
    over=$((over + $(awk -v m="$max" 'BEGIN { print (m > 25 ? 1 : 0) }')))
    [ "$fought" = fighting ] || break
done
echo quit >&"${GAME[1]}"
wait "$GAME_PID" || true
median_of_medians=$(printf '%s\n' "${medians[@]}" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "battle: $stretch stretches; median $median_of_medians ms; worst p99 $worst_p99 ms; max $longest ms;" \
    "stretches with a frame over 25 ms: $over"
grep -h "renderer:" "$work/data/log.txt" "$work/game.err" 2>/dev/null | head -1 || true
