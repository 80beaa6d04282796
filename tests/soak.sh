#!/usr/bin/env bash
# Rough treatment of the whole game, through the driver. CTest runs each in a short form.
#
#   soak.sh BUILD_FOLDER kills COUNT MORE [SECONDS]
#                                               SIGKILL at random moments of play, each after some SECONDS (25) of it
#                                               on average; every restart must show what was saved before the kill,
#                                               where a building whose whole price was saved as paid may stand built
#                                               and a dagger saved as taken be counted.
#                                               Then the bot must play MORE main quests further, or to the end
#   soak.sh BUILD_FOLDER monkey SECONDS QUEST   random input from that quest on; then the bot must play one more
#   soak.sh BUILD_FOLDER replay QUEST           two runs with one seed must leave the same saves
#   soak.sh BUILD_FOLDER disk                   a read-only data folder, then a full one: the game plays on, says so
#                                               in a line, and loses no save
#   soak.sh BUILD_FOLDER memory HOURS           the bot plays the whole game, then that many hours more; the resident
#                                               memory may not pass the budget of 80 MB, nor grow by more than a
#                                               twentieth after the first of those hours
#   soak.sh BUILD_FOLDER restarts [QUEST] [MS]  from an empty folder, a relaunch after every main quest, the clock an
#                                               hour on each time, up to that quest or to the end (0); with MS, each
#                                               quest is also cut off by a SIGKILL up to MS milliseconds in
#   soak.sh BUILD_FOLDER spends [QUEST]         from an empty folder the spending bot plays to that quest or the end
#   soak.sh BUILD_FOLDER paid                   a SIGKILL once the saves hold the chest house's whole price as paid,
#                                               its last chunk still in the air: the restart must build it once, and
#                                               the check of the kills must accept that and no near miss of it
#   soak.sh BUILD_FOLDER dagger                 the same once the saves hold the dagger taken and not yet counted:
#                                               the restart must count it once
#   soak.sh BUILD_FOLDER cut                    a SIGKILL as the first write of a round begins: the restart must show
#                                               what the round started from, and the check of the kills accept it
set -euo pipefail
drive=$1/zentoria-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
    trap - EXIT
    echo "$* (the saves are kept in $data)" >&2
    exit 1
}

# play FOLDER COMMAND...: every command must succeed, and no error line be logged. The wall clock starts at the
# driver's usual moment, or at that of --now in the array clock.
clock=()
play() {
    local folder=$1
    shift
    printf '%s\n' ready "$@" | "$drive" --data-dir "$data/$folder" --seed "${SEED:-1}" "${clock[@]}" 2>>"$data/log" ||
        fail "$(cat "$data/log")"
    [[ ! -s $data/log ]] || fail "$(cat "$data/log")"
}

# quest_in FOLDER: the main quest that a start from the folder finds, or 0 after the last.
quest_in() {
    printf 'ready\nstate\n' | "$drive" --data-dir "$data/$1" 2>>"$data/log" | sed -n 's/.*"quest":\([0-9]*\).*/\1/p'
}

# What a restart after a kill must show, in jq: `killed_faults($after)` of the trace's lines lists how the state after
# the restart differs. The trace starts with the state of the round's start, which the saves then hold, and holds the
# state that the game was in whenever it was about to write its saves. The restart must show the state of the last of
# those lines, or of the one before when the kill cut the last write, but for quests' progress and event counts: they
# may wait 600 frames, so that a restart may show less of them, but never less than they were 600 frames before the
# last write, nor more than at the last two. The hunter starts at home, which he enters as he comes back: that counts
# once more, and for a quest that waits for it.
killed_checks='
def stock: reduce ((.items, .cargo, .unloading | to_entries[]), (.paid[] | to_entries[]),
                   {key: "Stackable_Gold", value: .gold}, {key: "Stackable_Gem", value: .gem}) as $e
    ({}; .[$e.key] += $e.value) | with_entries(select(.value != 0));
# A start takes the tutorial back from a chest carried home, and from the ability popup, to the step before.
def rewound: if . == 130 then 120 elif . >= 70 and . < 80 then . - 10 else . end;
def firm: {stock: stock, paid, weapons: (.weapons | sort_by(.id, .level, .slot)), buildings, chests, completed,
           quest, stage, level, tutorial: (.tutorial | rewound), quests: (.quests | keys)};
def loose: ([.events | to_entries[]
             | select(.key | IN("UnlockWeaponSlot", "Chest_SlotOpen", "Level_Reached", "Weapon_Level_Reached",
                                "Build_SpecificBuilding_LevelUp") | not)
             | .key as $type | .value | to_entries[] | {key: "\($type) event of \(.key)", value}]
            + [.quests | to_entries[] | {key: "progress of quest \(.key)", value}]) | from_entries;
def dagger_taken: .flags | any(. == "IsDaggerEat");
# What goes with the dagger: taking it gives the weapon, moves the tutorial and sets its flag.
def with_the_dagger: {weapons: (.weapons | sort_by(.id, .level, .slot)), tutorial: (.tutorial | rewound),
                      flags: (.flags | sort)};
def faults($after):
    . as $lines | $lines[-1] as $last | ($lines[-2] // $last) as $before
    | ([$lines[] | select(.frame <= $last.frame - 605)] | last // {}) as $old
    | ($after | firm) as $shown | ($last | firm) as $saved | ($before | firm) as $earlier
    | ($after | loose) as $now | ($last | loose) as $a | ($before | loose) as $b
    | "Guide_AcquireTutoDagger event of 0" as $dagger
    | ($a + $b | with_entries(.value = ([$a[.key] // 0, $b[.key] // 0] | max))) as $counted
    # The dagger counts once his pose after taking it is over, and a start counts it for a save that holds it taken.
    | ([$last, $before] | map(select(dagger_taken))) as $taken
    | (if $taken != [] then $counted | .[$dagger] |= ([., 1] | max) else $counted end) as $most
    | (if $old == {} then {} else $old | loose end) as $least
    | ([0, ([1, ($now["EmptyCargo event of 0"] // 0) - ($most["EmptyCargo event of 0"] // 0)] | min)] | max) as $home
    | [$last, $before | .goals | to_entries[] | select(.value.event == "EmptyCargo") | "progress of quest \(.key)"]
        as $returns
    # One write replaces every file at once, so that what is firm comes whole from one of the two saves.
    | ([$saved, $earlier] | map(. as $save | {$save, keys: [$shown | keys[] | select($shown[.] != $save[.])]})
       | min_by(.keys | length)) as $nearest
    | [$nearest | .save as $save | .keys[] | "\(.) is \($shown[.] | tojson) instead of \($save[.] | tojson)"]
      + [$now | keys[] | select($now[.] > ($most[.] // 0) + (if . == "EmptyCargo event of 0" or IN($returns[])
                                                              then $home else 0 end))
         | "the \(.) is \($now[.]), above the \($most[.] // 0) saved"]
      + [$least | keys[] | select(startswith("progress") | not) | select(($now[.] // 0) < $least[.])
         | "the \(.) is \($now[.] // 0), below the \($least[.]) of 600 frames before"]
      + [$least | keys[] | select(startswith("progress")) | select($now[.] != null and $now[.] < $least[.])
         | "the \(.) is \($now[.]), below the \($least[.]) of 600 frames before"]
      # A dagger counted at the start goes with all that the save that holds it taken holds of it.
      + [select(($now[$dagger] // 0) > ($counted[$dagger] // 0))
         | ($after | with_the_dagger) as $with | select($taken | all(with_the_dagger != $with))
         | "the dagger is counted with \($with | tojson), which no save that holds it taken holds"]
      # So do the counts that a build at the start sets.
      + [($last.exact // [])[] | select($now[.] != $a[.]) | "the \(.) is \($now[.]), not the \($a[.]) of the build"];
# A save may hold the whole price of a building as paid while its last chunk is still in the air. A restart from it
# builds at once, as the pad starts, and shows that save as the landing would have left it: the building stands, its
# price leaves the stock, its build counts once, and so do the quests that count it; a quest that this fulfils sets
# its tutorial step. Those counts are exact, as a load raises the build counts to the buildings that stand.
def paid_in_full($key): .paid[$key] != null and .paid[$key] == .pads[$key].price;
def built($key):
    .pads[$key].id as $id
    | [.goals | to_entries[] | select([.value.event, .value.param] | IN(["Build", 0], ["Build_SpecificBuilding", $id]))]
        as $goals
    | .buildings[$key] = 1 | del(.paid[$key])
    | .events.Build["0"] += 1 | .events.Build_SpecificBuilding["\($id)"] += 1
    | .exact = ["Build event of 0", "Build_SpecificBuilding event of \($id)"] + [$goals[] | "progress of quest \(.key)"]
    | reduce $goals[] as $goal
        (.; if .quests[$goal.key] < $goal.value.target then
                .quests[$goal.key] += 1
                | if .quests[$goal.key] == $goal.value.target and $goal.value.tutorial != null
                  then .tutorial = $goal.value.tutorial else . end
            else . end);
# The faults of the restart, but none when it built at a pad that one of the last two saves held as paid in full and
# shows just what that save, so built, holds.
def killed_faults($after):
    . as $lines | faults($after) as $faults
    | def built_from_a_save:
          $lines[-2:][] as $saved | $saved.paid | keys[] | select(. as $key | $saved | paid_in_full($key))
          | . as $key | ($saved | built($key)) as $built | $lines[:-2] + [$built, $built];
      if $faults == [] or any(built_from_a_save; faults($after) == []) then [] else $faults end;
'

# moment SECONDS: the wall clock so long after the first start.
moment() {
    date -u -d "2026-01-01T12:00:00Z + $1 seconds" +%Y-%m-%dT%H:%M:%S
}

kills() {
    local rounds=$1 more=$2 seconds=${3:-25} round game keeper answer shown='' played=0 compared=0 paying=0
    local trace=$data/trace
    RANDOM=${SEED:-1}
    for ((round = 0; round <= rounds; round++)); do
        # The game is a child of the coprocess, which waits for it quietly, so that its death is no news.
        coproc GAME {
            exec 2>/dev/null
            "$drive" --data-dir "$data/save" --seed "$((${SEED:-1} * 1000 + round))" --now "$(moment "$played")" \
                <&0 2>>"$data/log" &
            echo "$!"
            wait "$!"
        }
        keeper=$GAME_PID
        read -r game <&"${GAME[0]}"
        # As soon as the saves are loaded: behind the loading screen the hunter already takes from a store at his feet.
        printf 'ready stage\nstate\nready\n' >&"${GAME[1]}"
        read -r answer <&"${GAME[0]}" && read -r shown <&"${GAME[0]}" && read -r answer <&"${GAME[0]}" ||
            fail "The game did not start after $round kills: $(cat "$data/log")"
        if [[ -s $trace ]]; then
            local faults
            faults=$(jq -R 'fromjson? // empty' "$trace" |
                jq -rs --argjson after "$shown" "$killed_checks"' killed_faults($after)[]')
            [[ -z $faults ]] || fail "After kill $round the game did not show what it had saved: $faults"
            local last
            last=$(jq -R 'fromjson? // empty' "$trace" |
                jq -cs '[(.[-1].frame / 60 | floor), length > 1, length > 1 and .[-1].paid != {}]')
            played=$((played + $(jq '.[0]' <<<"$last")))
            [[ $(jq '.[1]' <<<"$last") == false ]] || ((++compared))
            [[ $(jq '.[2]' <<<"$last") == false ]] || ((++paying))
        fi
        rm -f "$trace"
        ((round < rounds)) || break

        # A random stretch of play, then a random moment of the next 0.3 s; in every third round of the next second,
        # unless the game dies before, as it saves while a price is on its way to a pad.
        printf 'trace %s\nplay %d\n' "$trace" "$((RANDOM % (2 * seconds + 1)))" >&"${GAME[1]}"
        read -r answer <&"${GAME[0]}" && read -r answer <&"${GAME[0]}" && [[ $answer == '{"ok":true'* ]] ||
            fail "The game failed in round $round: $answer $(cat "$data/log")"
        if ((round % 3 == 1)); then
            printf 'die paying\nplay end\n' >&"${GAME[1]}"
            sleep "0.$(printf %03d $((RANDOM % 1000)))"
        else
            echo 'play end' >&"${GAME[1]}"
            sleep "0.$(printf %03d $((RANDOM % 300)))"
        fi
        kill -KILL "$game" 2>/dev/null || true
        wait "$keeper" || true
    done
    exec {GAME[1]}>&-
    wait "$keeper" || fail "The game did not quit cleanly: $(cat "$data/log")"
    [[ ! -s $data/log ]] || fail "$(cat "$data/log")"
    ! compgen -G "$data/save/*.bad*" || fail "A save was set aside"
    echo "$rounds kills, $compared after saves and $paying of them while a price was in the air, in $played seconds" \
        "of play up to quest $(jq .quest <<<"$shown")"

    # An hour after the last run: a clock that went back would hold the respawns and the portal until it caught up.
    clock=(--now "$(moment $((played + 3600)))")
    if [[ $more == end ]] || (($(jq .main_quests_left <<<"$shown") <= more)); then
        play save "play end"
    else
        play save "play quest $(($(jq .quest <<<"$shown") + more))"
    fi
    ! compgen -G "$data/save/*.bad*" || fail "A save was set aside"
}

# What the restarts of `paid` and `dagger` must show, in jq, beside `killed_checks`: the trace's last line is what the
# saves hold. Each lists its faults, and the check of the kills must accept the restart and none of its near misses,
# each {what, lines, after}.
restart_checks='
def judged($near_misses):
    killed_faults($after) | map("The check of the kills did not accept the restart: \(.)")
    + ($near_misses | map(. as $case | select($case.lines | killed_faults($case.after) == [])
                          | "The check of the kills accepted \(.what)"));
'
paid_checks='
def counts: {buildings, paid, stock: stock, tutorial, builds: .events.Build["0"],
             chest_houses: .events.Build_SpecificBuilding["2"], "quest 7": .quests["7"]};
. as $lines | $lines[-1] as $saved | ($saved | counts) as $held
| ($held | .buildings.ChestHouse = 1 | .paid = {} | .stock.Stackable_Wood -= 10 | .tutorial = 5003 | .builds += 1
   | .chest_houses = 1 | .["quest 7"] = 1) as $expected
| ($after | counts) as $shown
| [if $saved.paid == {ChestHouse: {Stackable_Wood: 10}} and $held.buildings.ChestHouse == null
      and $held.tutorial == 5002 and $held["quest 7"] == 0 and $held.chest_houses == null then empty
   else "The saves did not hold the chest house unbuilt, its whole price paid: \($held | tojson)" end]
  + [$expected | keys_unsorted[] | select($shown[.] != $expected[.])
     | "After the restart \(.) is \($shown[.] | tojson) instead of \($expected[.] | tojson)"]
  + ($lines | judged([
      {what: "the price taken twice", lines: $lines, after: ($after | .items.Stackable_Wood -= 10)},
      {what: "the building standing with its price kept", lines: $lines, after: ($after | .items.Stackable_Wood += 10)},
      {what: "the build counted twice", lines: $lines, after: ($after | .events.Build["0"] += 1)},
      {what: "the quest moved twice", lines: $lines, after: ($after | .quests["7"] += 1)},
      {what: "the tutorial a step further", lines: $lines, after: ($after | .tutorial += 1)},
      {what: "the build left uncounted", lines: $lines, after: ($after | .events.Build["0"] -= 1)},
      {what: "the chest house left uncounted", lines: $lines,
       after: ($after | del(.events.Build_SpecificBuilding["2"]))},
      {what: "the build and the chest house left uncounted", lines: $lines,
       after: ($after | .events.Build["0"] -= 1 | del(.events.Build_SpecificBuilding["2"]))},
      {what: "the quest left unmoved while the tutorial moved", lines: $lines, after: ($after | .quests["7"] = 0)},
      {what: "the quest moved as he came home, with nothing built", lines: $lines[:-1],
       after: ($lines[-2] | .events.EmptyCargo["0"] += 1 | .quests["7"] += 1)},
      {what: "a payment short of the price", lines: ($lines | map(.pads.ChestHouse.price.Stackable_Wood += 1)),
       after: $after}]))
| .[]
'
dagger_checks='
. as $lines | $lines[-1] as $saved | $after.events.Guide_AcquireTutoDagger["0"] as $counted
| [if ($saved | dagger_taken) and $saved.events.Guide_AcquireTutoDagger == null and ($lines[-2] | dagger_taken | not)
   then empty
   else "The saves did not hold the dagger taken and not yet counted, after a save without it: \($saved | tojson)" end]
  + [if $counted == 1 then empty else "After the restart the dagger is counted \($counted // 0) times" end]
  + ($lines | judged([
      {what: "the dagger counted twice", lines: $lines, after: ($after | .events.Guide_AcquireTutoDagger["0"] = 2)},
      {what: "the dagger counted where no save held it taken",
       lines: ($lines | map(.flags -= ["IsDaggerEat"])), after: $after},
      {what: "the dagger counted with the save before it shown", lines: $lines,
       after: ($lines[-2] | .events.Guide_AcquireTutoDagger["0"] = 1)},
      {what: "the dagger counted without its weapon", lines: $lines,
       after: ($after | .weapons |= map(select(.id != 1001)))},
      {what: "the dagger counted without its flag", lines: $lines, after: ($after | .flags -= ["IsDaggerEat"])}]))
| .[]
'
cut_checks='
. as $lines | $lines[0] as $start
| [if length == 2 and ($lines[1] | firm) != ($start | firm) then empty
   else "The trace did not hold the start and a first write that differs from it: \(map(firm) | tojson)" end]
  + [if ($after | firm) == ($start | firm) then empty
     else "After the restart \($after | firm | tojson) instead of the start of the round, \($start | firm | tojson)" end]
  + ($lines | judged([
      {what: "the weapon of the draw with the gems of the start", lines: $lines,
       after: ($after | .weapons = $lines[1].weapons)},
      {what: "the tutorial of the draw with the rest of the start", lines: $lines,
       after: ($after | .tutorial = $lines[1].tutorial)}]))
| .[]
'

# killed_at COMMAND...: once its stage is loaded, the game plays the commands, which trace it to $data/trace, and must
# die of SIGKILL in them; the state of the restart after it is in $shown.
killed_at() {
    local status=0
    # In a subshell, which tells of the kill where nobody listens.
    (printf '%s\n' "ready stage" "$@" |
        "$drive" --data-dir "$data/save" --seed "${SEED:-1}" --now "$(moment 3600)" >/dev/null 2>>"$data/log") \
        2>/dev/null || status=$?
    ((status == 128 + 9)) || fail "The game did not die in \"$*\": $(cat "$data/log")"
    [[ ! -s $data/log ]] || fail "$(cat "$data/log")"
    shown=$(printf 'ready stage\nstate\n' |
        "$drive" --data-dir "$data/save" --seed "${SEED:-1}" --now "$(moment 7200)" 2>>"$data/log" | tail -n 1)
    [[ ! -s $data/log ]] || fail "$(cat "$data/log")"
}

# judge CHECKS: the checks of the restart in $shown against the trace find nothing.
judge() {
    local faults
    faults=$(jq -R 'fromjson? // empty' "$data/trace" |
        jq -rs --argjson after "$shown" "$killed_checks$restart_checks$1")
    [[ -z $faults ]] || fail "$faults"
}

# The bot plays to the quest of the chest house; the game then dies at the end of the first frame in which it wrote
# the whole price as paid while its last chunk was in the air.
paid() {
    local shown
    play save "play quest 7"
    killed_at "trace $data/trace" "die paid" "play quest 8"
    judge "$paid_checks"
    echo "The restart built the chest house once, and the check of the kills accepted that and no near miss"
}

# The game dies at the end of the first frame in which it wrote the dagger as taken but not yet counted.
dagger() {
    local shown
    killed_at "trace $data/trace" "die dagger" "play quest 2"
    judge "$dagger_checks"
    echo "The restart counted the dagger once, and the check of the kills accepted that and no near miss"
}

# The bot plays to the quest of the first draw, with the gems for it. The next run starts its trace with the finger on
# the forge's button and dies as it lifts it, at the write of the draw, the first since the start.
cut() {
    local shown
    play save "play quest 13"
    killed_at "wait 3" "press BTN_Forge" "trace $data/trace" "die writing" release
    judge "$cut_checks"
    echo "The restart showed what the round started from, and the check of the kills accepted it"
}

# play_on FOLDER MORE: the bot plays that many main quests beyond the one the saves hold.
play_on() {
    local quest
    quest=$(quest_in "$1")
    [[ -n $quest ]] || fail "The game did not load: $(cat "$data/log")"
    play "$1" "play quest $((quest + $2))"
}

monkey() {
    play save "play quest $2" "monkey $1"
    play_on save 1
}

replay() {
    play first "play quest $1"
    play second "play quest $1"
    # Every save's name starts with the encoded "save_".
    for save in "$data"/first/cwBhAHYAZQBf*; do
        cmp "$save" "$data/second/$(basename "$save")"
    done
}

disk() {
    # The folder is a small file system of its own, in a mount namespace that only this script sees.
    if [[ ${1:-} != inside ]]; then
        local as=(--map-root-user)
        unshare "${as[@]}" --mount true 2>/dev/null || as=()
        rm -rf "$data"
        trap - EXIT
        exec unshare "${as[@]}" --mount "$0" "${drive%/zentoria-drive}" disk inside
    fi
    local folder=$data/disk
    mkdir -p "$folder"
    mount -t tmpfs -o size=2m tmpfs "$folder"
    play disk/save "play quest 3"
    saves=$(cd "$folder/save" && md5sum cwBhAHYAZQBf*)

    mount -o remount,ro "$folder"
    unwritable "Read-only file system"
    mount -o remount,rw "$folder"
    cat /dev/zero >"$folder/filler" 2>/dev/null || true
    unwritable "No space left on device"
    rm "$folder/filler"
    play disk/save "play quest 5"
    umount "$folder"
}

# unwritable REASON: the game plays on, every error line gives that reason, and the saves are as they were.
unwritable() {
    local log=$data/unwritable
    printf 'ready\nplay 20\n' | "$drive" --data-dir "$data/disk/save" --seed 1 >/dev/null 2>"$log" ||
        fail "The game did not go on where it cannot write: $(cat "$log")"
    grep -q "The saves were not written.*$1" "$log" || fail "No error line said that the saves were not written: $(cat "$log")"
    ! grep -v "$1" "$log" || fail "An error line did not say why the data folder cannot be written"
    (($(wc -l <"$log") <= 5)) || fail "The same failure was told too often: $(cat "$log")"
    [[ $(cd "$data/disk/save" && md5sum cwBhAHYAZQBf*) == "$saves" ]] || fail "A save was changed: $1"
}

memory() {
    local halves=$(($1 * 2)) half
    # The chain first, so that every land has been loaded once; then the hours after it must stay flat.
    {
        printf 'ready\nplay end\nstats\n'
        for ((half = 0; half < halves; half++)); do printf 'play 1800\nstats\n'; done
    } | "$drive" --data-dir "$data/save" --seed "${SEED:-1}" 2>>"$data/log" >"$data/answers" ||
        fail "The bot stopped: $(tail -n 3 "$data/answers") $(cat "$data/log")"
    [[ ! -s $data/log ]] || fail "$(cat "$data/log")"
    sed -n 's/.*"rss_mb":\([0-9.]*\).*/\1/p' "$data/answers" | awk -v halves="$halves" '
        NR == 1 { printf "the end   %5.1f MB\n", $1 }
        NR > 1 { printf "+%4.1f h   %5.1f MB\n", (NR - 1) / 2, $1 }
        { rss[NR] = $1 }
        END {
            if (NR != halves + 1) { print "Only " NR - 1 " of " halves " half hours were played"; exit 1 }
            # The first hour after the end still visits what the chain left out.
            base = rss[NR < 3 ? NR : 3]
            for (i = 1; i <= NR; i++) {
                if (rss[i] > 80) { print "Over the budget of 80 MB"; exit 1 }
                if (i > 3 && rss[i] > base * 1.05) { print "Grew by more than a twentieth after the first hour"; exit 1 }
            }
        }' || fail "The memory did not stay flat"
}

# hours_on HOURS: the wall clock that many hours after the driver's usual start.
hours_on() {
    date -u -d "2026-01-01 12:00:00 UTC + $1 hours" +%Y-%m-%dT%H:%M:%S
}

# launch HOURS COMMAND...: one run on the saves in $data/save that quits cleanly; every command must succeed and no
# error line be logged. The answers are in $data/answers.
launch() {
    local now
    now=$(hours_on "$1")
    shift
    printf '%s\n' ready "$@" | "$drive" --data-dir "$data/save" --seed "${SEED:-1}" --now "$now" >"$data/answers" \
        2>>"$data/log" || fail "A run at $now failed: $(tail -n 2 "$data/answers") $(cat "$data/log")"
    [[ ! -s $data/log ]] || fail "A run at $now logged an error: $(cat "$data/log")"
}

# answered_quest: the main quest in the last run's last answer, a state.
answered_quest() {
    local quest
    quest=$(tail -n 1 "$data/answers" | sed -n 's/.*"quest":\([0-9]*\).*/\1/p')
    [[ -n $quest ]] || fail "No state came: $(cat "$data/answers")"
    echo "$quest"
}

# cut_off HOURS MS: a run that plays on until a SIGKILL falls at a random moment up to MS milliseconds in.
cut_off() {
    local now delay
    now=$(hours_on "$1")
    coproc GAME { exec "$drive" --data-dir "$data/save" --seed "${SEED:-1}" --now "$now" 2>>"$data/log"; }
    local game=$GAME_PID
    printf 'ready\nplay next\n' >&"${GAME[1]}"
    read -r <&"${GAME[0]}" || fail "The game did not start at $now: $(cat "$data/log")"
    delay=$(((RANDOM * 32768 + RANDOM) % $2))
    sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
}

restarts() {
    local goal=${1:-0} most=${2:-0} quest=1 hour=0 next
    RANDOM=${SEED:-1}
    while ((quest != 0 && (goal == 0 || quest < goal))); do
        if ((most > 0)); then
            cut_off $((hour += 1)) "$most"
            launch $((hour += 1)) state
            next=$(answered_quest)
            ((next == 0 || next >= quest)) || fail "A kill in quest $quest took the game back to quest $next"
            # The kill fell after the end of a short quest: the next is cut off in its turn.
            if ((next != quest)); then
                quest=$next
                continue
            fi
        fi
        launch $((hour += 1)) "play next" state
        next=$(answered_quest)
        # The chain runs 1, 2, 3 ... and ends in 0.
        ((next == 0 || next > quest)) || fail "A relaunch at quest $quest led to quest $next"
        quest=$next
    done
    echo "Played to quest $quest in $hour launches"
    ! compgen -G "$data/save/*.bad*" || fail "A save was set aside"
}

spends() {
    if ((${1:-0} == 0)); then
        play save "spend end"
    else
        play save "spend quest $1"
    fi
}

"${@:2}"
