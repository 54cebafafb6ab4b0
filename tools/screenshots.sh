#!/bin/bash
# Makes the README's pictures with the game's own `screenshot` command, in an
# offscreen window: the menu and its level map, a battle on each chapter (the first level's
# morning, the last level's night) and a boss fight. The clock and the seed
# are fixed, so the same build makes the same pictures.
#   tools/screenshots.sh TARROWIND OUTDIR
set -euo pipefail
game=${1:?usage: screenshots.sh TARROWIND OUTDIR}
out=${2:?usage: screenshots.sh TARROWIND OUTDIR}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

run() {  # run DATADIR ARGS... : the game in a 1280x720 window on a fixed clock and seed
    local data=$1
    shift
    "$game" --data-dir "$work/$data" --window-size 1280x720 --clock 2026-12-20T10:00:00 --seed 7 --mute "$@" \
        >/dev/null 2>&1
}

# A player past the tutorials (the battle's and the menu's guided visits):
# the name given, as a person does at the first start.
newPlayer() {
    local seen="setint theFirstGamePlay 1;"
    for t in START SHOP_EVENT UPGRADE SKILL ACESSORIES MISSION_VIDGIFT; do
        seen="$seen call TutorialData.setTutorial $t 1;"
    done
    run "$1" --exec "$seen wait 0.5; pointer 640 452 down; pointer 640 452 up; wait 0.3"
}

# The E key of a developer run adds experience: a hero strong enough for a boss.
strongPlayer() {
    local keys=""
    for _ in $(seq 1 "$2"); do keys="$keys key E down; wait 0.05; key E up; wait 0.05;"; done
    run "$1" --dev --exec "$keys wait 0.2"
}

newPlayer menu
run menu --exec "wait 0.8; screenshot $out/menu.png; press Canvas/Menu/Play; wait 0.6; screenshot $out/level-map.png"

for level in 1-1 2-20; do
    newPlayer "battle-$level"
    run "battle-$level" --play "$level" 0 --exec "wait 1; fight bot 3.5; screenshot $out/battle-$level.png"
done

newPlayer boss
strongPlayer boss 30
# Three turns, then the boss of 1-5 comes through a door and the light changes.
run boss --play 1-5 0 --exec "wait 1; fight bot 33; screenshot $out/boss-1-5.png"
echo "pictures in $out: $(cd "$out" && echo *.png)"
