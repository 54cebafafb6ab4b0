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
