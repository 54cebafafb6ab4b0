#!/usr/bin/env bash
# Every screen and popup of a battle reads and touches well on a phone: no
# shown text under 22 canvas pixels, no button a fingertip cannot press alone
# (size_faults), and the buttons once drawn too small for a finger (the pause
# button, the result's arrows and UP, the tutorial's SKIP, the ad's close)
# drawn at least 88 x 88 themselves, not only answering over that area.
. "$(dirname "$0")/lib.bash"

# A player past the tutorials who has won 1-1 once, and how many rubies they hold.
won_1_1 "$WORK/past" "get PlayerData"
rubies=$(grep -o '"ruby":[0-9]*' "$WORK/setup" | tail -1 | cut -d: -f2)
[ -n "$rubies" ] || fail "the player's rubies are not shown: $(tail -1 "$WORK/setup")"
# The same player on to 1-5, the first level with a boss.
cp -r "$WORK/past" "$WORK/boss"
"$TARROWIND" --headless --data-dir "$WORK/boss" --clock 2026-12-20T10:10:00 --seed 2 \
    --exec 'wait 1; battle 1-2 0 bot; battle 1-3 0 bot; battle 1-4 0 bot' >"$WORK/setup" 2>&1 ||
    fail "playing on to 1-5: $(tail -3 "$WORK/setup")"

# shown SAVE STEPS PATHS... : the tree of PATHS after STEPS, run on a copy of
# SAVE ("" for a new player), so no screen changes another's save.
shown() {
    local save=$1 steps=$2 path tree=""
    shift 2
    rm -rf "$WORK/run" && mkdir -p "$WORK/run"
    [ -z "$save" ] || cp -r "$WORK/$save/." "$WORK/run"
    for path in "$@"; do tree="$tree; tree $path"; done
    in_window --window-size 1280x720 --data-dir "$WORK/run" --clock 2026-12-20T10:30:00 --seed 3 \
        --exec "wait 1; $steps$tree" 2>"$WORK/err"
}

# drawn_small TREE NAMES : the lines of the buttons named NAMES (a regex of
# object names) drawn narrower or lower than a fingertip.
drawn_small() {
    awk -v names="^ *($2) " '
        $0 ~ names && / button / && match($0, / rect=[0-9,]+/) {
            split(substr($0, RSTART + 6, RLENGTH - 6), r, ",")
            if (r[3] + 0 < 88 || r[4] + 0 < 88) print
        }' <<<"$1"
}

# The tutorial battle's overlay is one tap target over the whole screen
# ("tap to continue"), with SKIP on it: the backdrop holds SKIP by design,
# so its own line is not a crowded target; SKIP itself must not be.
backdrop=' TutorialGroup \(0,0\) button rect=0,0,1280,720 '

play="press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; press Canvas/PrePlay/Play; wait 4"
tutorial="press Canvas/EnterName/Panel/Ok; wait 0.5; $play"
victory="$play; fight bot; wait 4; press Overlay/LevelUp/Group/Panel/Ok; wait 0.3"
defeat="$play; fight idle; wait 2"
result=Canvas/Result/PopupResult

# name -> save | steps | paths whose tree is checked
declare -A screens=(
    [tutorial-battle]="|$tutorial|Canvas"
    [tutorial-ready]="|$tutorial; press Canvas/TutorialGroup/BtnSkip; wait 0.3|Canvas"
    [tutorial-drag-hint]="|$tutorial; press Canvas/TutorialGroup/BtnSkip; wait 0.3
        press Canvas/Notification/Panel/Ok; wait 0.5|Canvas"
    [battle]="past|$play|Canvas"
    [boss]="boss|${play/Level1/Level5}; fight bot 36|Canvas"
    [locked-skill-hint]="past|$play; press Canvas/BtnSkill3/Locked; wait 0.3|Canvas"
    [pause]="past|$play; key Escape down; wait 0.1; key Escape up; wait 0.5|Canvas"
    [victory]="past|$victory|Canvas"
    [star-explanation]="past|$victory; press $result/Panel/PanelTutorial; wait 0.2|Canvas"
    [shortcuts-closed]="past|$victory; press $result/BtnUpgrade; wait 0.5|Canvas"
    [special-gift]="past|$victory; press $result/Panel/GroupWin/BtnGift; wait 0.3|Canvas"
    [gift-video-not-ready]="past|ads fail; $victory; press $result/Panel/GroupWin/BtnGift; wait 0.3
        press $result/GiftGroup/Panel/BtnWatchVideo; wait 1|Canvas"
    [defeat]="past|$defeat|Canvas"
    [continue-video]="past|$defeat; press $result/Panel/GroupLose/BtnWatchVideo; wait 0.5|HouseAds"
    [too-few-rubies]="past|call PlayerData.addRuby -$rubies; $defeat
        press $result/Panel/GroupLose/BtnRuby; wait 0.5|Canvas"
    [skip-result]="past|press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; wait 0.3
        press Canvas/PrePlay/Skip; wait 2; press Overlay/LevelUp/Group/Panel/Ok; wait 0.3|$result"
)
# What each screen must show, so a walk that lost its way fails rather than passes.
declare -A expects=(
    [tutorial-battle]='Tap to continue'
    [tutorial-ready]='Are you ready\?'
    [tutorial-drag-hint]='Drag to move!'
    [battle]='BtnPause '
    [boss]='^  BossInfo \('
    [locked-skill-hint]='Learn .* in the skill tree'
    [pause]='PAUSED'
    [victory]='VICTORY'
    [star-explanation]='3 minutes 30 seconds'
    [shortcuts-closed]='BtnUpgrade '
    [special-gift]='SPECIAL GIFT'
    [gift-video-not-ready]='Video not ready'
    [defeat]='CONTINUE \(AD\)'
    [continue-video]='Reward in'
    [too-few-rubies]='You need'
    [skip-result]='VICTORY'
)
drawn_big='BtnPause|BtnDragLeft|BtnDragRight|BtnUpgrade|BtnSkip|Close'

for name in "${!screens[@]}"; do
    IFS='|' read -r save steps paths <<<"${screens[$name]//$'\n'/;}"
    # shellcheck disable=SC2086
    out=$(shown "$save" "$steps" $paths) || fail "showing $name: $(tail -3 "$WORK/err")"
    grep -Eq -- "${expects[$name]}" <<<"$out" || fail "$name is not shown: no ${expects[$name]}"
    faults=$(size_faults "$(grep -Ev -- "$backdrop" <<<"$out")")
    [ -z "$faults" ] || fail "$name breaks the phone sizes:
$faults"
    small=$(drawn_small "$out" "$drawn_big")
    [ -z "$small" ] || fail "$name draws a button smaller than a fingertip:
$small"
done
# The developer's info panel of a --dev battle, each of its tabs in turn.
steps="wait 2; press Canvas/DevInfo; wait 0.3"
for tab in Hero Enemies BgMusic BossMusic AllEnemies Level; do
    steps="$steps; press Canvas/PopupInfo/Tabs/$tab; wait 0.2; tree Canvas/PopupInfo"
done
out=$(in_window --dev --window-size 1280x720 --data-dir "$WORK/past" --clock 2026-12-20T10:30:00 --play 1-1 0 \
    --exec "$steps" 2>"$WORK/err") || fail "showing the developer's panel: $(tail -3 "$WORK/err")"
[ "$(grep -c '^PopupInfo (0,0)' <<<"$out")" = 6 ] || fail "the developer's panel is not shown on each tab"
faults=$(size_faults "$out")
[ -z "$faults" ] || fail "the developer's panel breaks the phone sizes:
$faults"
echo "ok"
