#!/usr/bin/env bash
# Balance chain (not a test): one hero per seed plays 1-1..1-20 Easy, then Normal, then 2-1..2-20 Easy, spending gold as it goes.
#
# Usage: bench/balance.sh path/to/tarrowind [SEED...]   (seeds default to 1 2 3)
# Each level is tried up to 3 times until won; before every battle the hero
# spends the gold it earned, through the skill tree's buttons, on the skills
# below and round-robin on its six pieces of equipment, as a player does
# between battles.
# Energy is topped up before each battle (the player waits for it). Prints
# one table row per level and seed, then a summary per seed and block.
set -euo pipefail

bin=${1:?usage: balance.sh TARROWIND [SEED...]}
shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
tries_per_level=3
spend_rounds=12
work=$(mktemp -d "${TMPDIR:-/tmp}/tw-balance.XXXXXX")
# BALANCE_KEEP=1 keeps the heroes' data folders for a closer look.
[ -n "${BALANCE_KEEP:-}" ] && echo "heroes kept in $work" >&2 || trap 'rm -rf "$work"' EXIT

# The skills a player raises: Strike's side of the tree in the order it
# opens, up to SUMMON, then Tornado's spin (the bot spins only in a crowd).
# A skill comes before the gear in each round: bought after it, a skill
# opening at a later level (SUMMON at 15) found the gold spent.
skills=(NORMAL-ATK ADD-ATK ADD-HP ADD-DEF FAST-PUNCH RESTORE-HP RETURN-DAMAGE SUMMON TORNADO)

# One game session on the hero's data folder; the console script is $2.
run() {
    local dir=$1 script=$2 seed=$3
    "$bin" --headless --data-dir "$dir" --clock 2026-12-20T10:00:00 --seed "$seed" --exec "$script" 2>/dev/null
}

# A json field of a one-line object: field NAME LINE.
field() { sed -n "s/.*\"$1\":\"\{0,1\}\([^\",}]*\).*/\1/p" <<<"$2"; }

# Console lines that spend the gold: each round tries one step of every
# piece of equipment, then taps every skill's node on the skill tree and its
# gold button, as a player does; a skill the tree's rules keep closed has no
# button to press.
spend_script() {
    local items=$1 script="" round item skill
    for ((round = 0; round < spend_rounds; ++round)); do
        for skill in "${skills[@]}"; do
            script+="call SkillTreeManager.onClick $skill; call SkillTreeManager.callUpgardeSkill 0; "
        done
        for item in $items; do script+="call MainItemInven.upgradeGold $item; "; done
    done
    printf '%s' "$script"
}

# Plays one seed's chain; rows go to $work/rows.SEED.
play_chain() {
    local seed=$1 dir="$work/hero.$seed" out="$work/rows.$seed" step=0
    mkdir -p "$dir"
    local player items
    player=$(run "$dir" 'get PlayerData' 1)
    items=$(for slot in armorSlot gloverSlot ringSlot amuletSlot pantsSlot shoeSlot; do field "$slot" "$player"; done)
    local spend
    spend=$(spend_script "$items")
    : >"$out"
    local block chapter difficulty n level tries result line battle time hp hpmax kills plevel
    for block in "1 0" "1 1" "2 0"; do
        read -r chapter difficulty <<<"$block"
        for ((n = 1; n <= 20; ++n)); do
            level="$chapter-$n"
            for ((tries = 1; tries <= tries_per_level; ++tries)); do
                step=$((step + 1))
                line=$(run "$dir" "setint theFirstGamePlay 1; call PlayerData.addEnergy 10; $spend battle $level $difficulty bot; get PlayerData" \
                    $((seed * 1000 + step)))
                battle=$(grep '^{"level"' <<<"$line" | tail -1 || true)
                player=$(grep '^{"name"' <<<"$line" | tail -1 || true)
                result=$(field result "$battle")
                # A battle the game refused to start says why instead.
                [ -n "$battle" ] || result=$(grep '^error: ' <<<"$line" | grep -v 'NOT_ENOUGHT_GOLD\|NOT_PRESSABLE\|FAIL' | tail -1 | tr ' ' _)
                time=$(field time "$battle")
                hp=$(field heroHp "$battle")
                hpmax=$(field heroHpMax "$battle")
                kills=$(field kills "$battle")
                [ "$result" = Victory ] && break
            done
            [ "$tries" -gt "$tries_per_level" ] && tries=$tries_per_level
            plevel=$(($(field level "$player") + 1))
            printf '%s %s %s %s %s %s %s %s %s %s\n' "$seed" "$level" "$difficulty" "$tries" "$result" "$time" "$plevel" \
                "$hp/$hpmax" "$kills" "$(field gold "$player")" >>"$out"
        done
    done
}

for seed in "${seeds[@]}"; do play_chain "$seed" & done
wait

names=(Easy Normal Hard)
printf '%-4s %-6s %-6s %-5s %-8s %-6s %-9s %-11s %-5s %s\n' seed level diff tries result time player heroHp kills gold
for seed in "${seeds[@]}"; do
    while read -r s level difficulty tries result time plevel hp kills gold; do
        printf '%-4s %-6s %-6s %-5s %-8s %-6s %-9s %-11s %-5s %s\n' "$s" "$level" "${names[$difficulty]}" "$tries" "$result" \
            "${time}s" "lv $plevel" "$hp" "$kills" "$gold"
    done <"$work/rows.$seed"
done
echo
echo "summary: seed, block, levels won of 20, tries, first level lost, player level at the end"
for seed in "${seeds[@]}"; do
    for block in "1 0" "1 1" "2 0"; do
        read -r chapter difficulty <<<"$block"
        awk -v c="$chapter" -v d="$difficulty" -v name="${names[$difficulty]}" '
            $2 ~ "^" c "-" && $3 == d { tries += $4; if ($5 == "Victory") won++; else if (!lost) lost = $2; plevel = $7; s = $1 }
            END { printf "%-4s %d %-6s won %2d/20  tries %2d  first lost %-5s  player lv %s\n", s, c, name, won, tries, lost ? lost : "-", plevel }
        ' "$work/rows.$seed"
    done
done
