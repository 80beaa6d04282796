#!/usr/bin/env bash
# Rough treatment of the whole game, through the driver. CTest runs each in a short form.
#
#   soak.sh BUILD_FOLDER kills COUNT QUEST      SIGKILL at random moments of play, none of which may take progress
#                                               back; then the bot must reach that quest
#   soak.sh BUILD_FOLDER monkey SECONDS QUEST   random input from that quest on; then the bot must finish it
#   soak.sh BUILD_FOLDER replay QUEST           two runs with one seed must leave the same saves
set -euo pipefail
drive=$1/zentoria-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
    trap - EXIT
    echo "$* (the saves are kept in $data)" >&2
    exit 1
}

# play FOLDER COMMAND...: every command must succeed, and no error line be logged.
play() {
    local folder=$1
    shift
    printf '%s\n' ready "$@" | "$drive" --data-dir "$data/$folder" --seed "${SEED:-1}" 2>>"$data/log" ||
        fail "$(cat "$data/log")"
    [[ ! -s $data/log ]] || fail "$(cat "$data/log")"
}

# quest_in FOLDER: the main quest that a start from the folder finds, or 0 after the last.
quest_in() {
    printf 'ready\nstate\n' | "$drive" --data-dir "$data/$1" 2>>"$data/log" | sed -n 's/.*"quest":\([0-9]*\).*/\1/p'
}

kills() {
    RANDOM=${SEED:-1}
    local reached=1 quest
    for ((round = 0; round < $1; round++)); do
        # The clock starts at the first answer, so that the kill falls into play however slow the machine is.
        coproc GAME { exec "$drive" --data-dir "$data/save" --seed "$round" 2>>"$data/log"; }
        local game=$GAME_PID
        printf 'ready\nplay end\n' >&"${GAME[1]}"
        read -r <&"${GAME[0]}" || fail "The game did not start after $round kills: $(cat "$data/log")"
        sleep "0.$(printf %03d $((RANDOM % 400)))"
        kill -KILL "$game"
        wait "$game" 2>/dev/null || true
        # No kill may take back what the rounds before it had won.
        quest=$(quest_in save) && [[ -n $quest ]] || fail "The game did not start after $round kills: $(cat "$data/log")"
        ((quest == 0 || (reached != 0 && quest >= reached))) ||
            fail "After $round kills the game went back from quest $reached to ${quest:-none}"
        reached=$quest
    done
    ((reached != 1)) || fail "Nothing of $1 rounds of play was kept"
    play save "play quest $2" state
    ! compgen -G "$data/save/*.bad*" || fail "A save was set aside"
}

monkey() {
    play save "play quest $2" "monkey $1" "play quest $(($2 + 1))"
}

replay() {
    play first "play quest $1"
    play second "play quest $1"
    # Every save's name starts with the encoded "save_".
    for save in "$data"/first/cwBhAHYAZQBf*; do
        cmp "$save" "$data/second/$(basename "$save")"
    done
}

"${@:2}"
