#!/usr/bin/env bash
# Checks the includes between the folders of game/ against the order written
# in DEVELOPERS.md ("Layers inside game/"), so the document stays the one
# source of that order. A file may include its own folder and the folders
# listed above its own; an include of a folder listed below, or of a folder
# the list does not name, fails with the file and the include. Folders joined
# by a comma on one line may include each other.
#
# The section's "Includes still to cut" list names the upward includes that
# are known and not cut yet; each is accepted, and one that no longer exists
# fails too, so the list only shrinks.
#
# Usage: check_layers.sh [SOURCE_ROOT]   (default: the tree this script is in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
doc=$root/DEVELOPERS.md
cd "$root"

section=$(awk '/^## /{inside = ($0 == "## Layers inside game/")} inside' "$doc")
[ -n "$section" ] || { echo "$doc: no section \"## Layers inside game/\"" >&2; exit 1; }

# The layer table: the indented lines before "Includes still to cut"; the
# first word is the folder (or comma-joined folders), the rest says what it is.
declare -A rank=()
n=0
while read -r first _; do
    n=$((n + 1))
    IFS=, read -ra group <<<"$first"
    for folder in "${group[@]}"; do rank[$folder]=$n; done
done < <(printf '%s\n' "$section" | awk '/^### Includes still to cut/{exit} /^    [a-z]/')
[ "$n" -gt 0 ] || { echo "$doc: the layer table lists no folder" >&2; exit 1; }

declare -A allowed=() used=()
while read -r file arrow header; do
    [ "$arrow" = "->" ] || continue
    allowed["$file $header"]=1
done < <(printf '%s\n' "$section" | awk '/^### Includes still to cut/{on = 1; next} on && /^    game\//')

status=0
for dir in game/*/; do
    folder=$(basename "$dir")
    if [ -z "${rank[$folder]:-}" ]; then
        echo "game/$folder: folder not listed in $doc (Layers inside game/)"
        status=1
    fi
done

# Every include of another folder as "FILE OWN HEADER TARGET", one a line.
while read -r file own header target; do
    [ -n "${rank[$own]:-}" ] || continue  # reported above
    if [ -z "${rank[$target]:-}" ]; then
        echo "$file: includes $header: folder game/$target is not listed in $doc"
        status=1
    elif [ "${rank[$target]}" -gt "${rank[$own]}" ]; then
        if [ -n "${allowed["$file $header"]:-}" ]; then
            used["$file $header"]=1
        else
            echo "$file: includes $header: game/$target is a higher layer than game/$own"
            status=1
        fi
    fi
done < <(grep -rE '^#include "game/[a-z]+/' game --include='*.h' --include='*.cpp' |
    awk -F'"' '{ file = substr($1, 1, length($1) - 10); split(file, f, "/"); split($2, h, "/");
                 if (f[2] != h[2]) print file, f[2], $2, h[2] }')

for entry in "${!allowed[@]}"; do
    if [ -z "${used[$entry]:-}" ]; then
        echo "$doc: \"${entry/ / -> }\" is listed as still to cut but no longer includes upward; remove it"
        status=1
    fi
done
[ "$status" = 0 ] && echo "game/ includes follow the layers in DEVELOPERS.md"
exit "$status"
