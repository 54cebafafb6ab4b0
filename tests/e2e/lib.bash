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
