# Shared helpers of the end-to-end console tests. Sourced, not run.
set -u
TARROWIND="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_output "expected lines" args... : runs the game and compares stdout.
expect_output() {
    local expected="$1"; shift
    local actual
    actual=$("$TARROWIND" --headless --data-dir "$WORK/save" "$@" 2>"$WORK/stderr") || fail "exit $? for $*: $(cat "$WORK/stderr")"
    [ "$actual" = "$expected" ] || fail "for $*
expected:
$expected
got:
$actual"
}

# in_window args... : runs the game in an offscreen window. The offscreen
# video driver loads Mesa's EGL and unloads it at exit, and the leak checker
# of a sanitizer build cannot attribute Mesa's own unfreed allocations, so it
# is switched off for these runs only (headless runs keep it).
in_window() {
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$TARROWIND" "$@"
}

# Console lines marking the menu tutorial's six sequences done, for scripts
# about other screens, whose player has seen it: run before the name entry
# closes, no sequence starts (each prints "ok").
TUTORIALS_SEEN='call TutorialData.setTutorial START 1; call TutorialData.setTutorial SHOP_EVENT 1
call TutorialData.setTutorial UPGRADE 1; call TutorialData.setTutorial SKILL 1
call TutorialData.setTutorial ACESSORIES 1; call TutorialData.setTutorial MISSION_VIDGIFT 1'

# won_1_1 DIR [LINES] : sets up, headless on the shared clock and seed, a
# player in DIR who has seen the menu tutorial and won 1-1 once, then runs
# the console LINES; what it printed is in $WORK/setup.
won_1_1() {
    "$TARROWIND" --headless --data-dir "$1" --clock 2026-12-20T10:00:00 --seed 2 \
        --exec "wait 1; $TUTORIALS_SEEN; press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot${2:+; $2}" \
        >"$WORK/setup" 2>&1 || fail "setting up a won 1-1: $(tail -3 "$WORK/setup")"
}

# run_menu SCRIPT : runs SCRIPT headless on the shared save, seed and clock,
# after naming a new player who has seen the menu tutorial (a no-op press on
# a named one); prints stdout.
run_menu() {
    "$TARROWIND" --headless --data-dir "$WORK/save" --seed 5 --clock 2026-12-20T10:00:00 \
        --exec "wait 0.2; $TUTORIALS_SEEN; press Canvas/EnterName/Panel/Ok; wait 0.2
$1" 2>"$WORK/stderr" || fail "exit $?: $(cat "$WORK/stderr")"
}
# expect_line PATTERN TEXT WHAT : TEXT has a line matching the extended regex PATTERN.
expect_line() { grep -Eq -- "$1" <<<"$2" || fail "$3
expected a line matching: $1
in:
$2"; }
# expect_text FIXED TEXT WHAT : TEXT contains FIXED as it is.
expect_text() { grep -Fq -- "$1" <<<"$2" || fail "$3
expected: $1
in:
$2"; }

# size_faults TREE : the lines of `tree` output that break the phone sizes:
# a shown text at a font size (or drawn size) under 22 canvas pixels, and a
# button a press reaches whose touch area is under 88 x 88 or partly presses
# something else (" crowded"). Prints nothing when all is well.
size_faults() {
    awk '
        / \[inactive\]/ || !/ rect=/ { next }
        / text="/ && !/ text=""/ {
            if (match($0, / font=[0-9]+/) && substr($0, RSTART + 6, RLENGTH - 6) + 0 < 22) { print; next }
            if (match($0, / drawn=[0-9]+/) && substr($0, RSTART + 7, RLENGTH - 7) + 0 < 22) { print; next }
        }
        / touch=/ {
            if (/ crowded/) { print; next }
            match($0, / touch=[0-9]+x[0-9]+/); split(substr($0, RSTART + 7, RLENGTH - 7), wh, "x")
            if (wh[1] + 0 < 88 || wh[2] + 0 < 88) print
        }' <<<"$1"
}
