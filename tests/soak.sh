#!/usr/bin/env bash
# Rough treatment of the whole game, through the driver. CTest runs each in a short form.
#
#   soak.sh BUILD_FOLDER kills COUNT MORE [SECONDS]
#                                               SIGKILL at random moments of play, each after some SECONDS (25) of it
#                                               on average; every restart must equal, key by key, what a start makes of
#                                               the last save before the kill, with each record as one write held it:
#                                               the kill and pickup counts may wait for their save. Then the bot must
#                                               play MORE main quests further, or to the end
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
#   soak.sh BUILD_FOLDER builds                 the same at the quest of each kind of building in turn
#   soak.sh BUILD_FOLDER dagger                 the same once the saves hold the dagger taken and not yet counted:
#                                               the restart must count it once
#   soak.sh BUILD_FOLDER unloading              the same on three seeds once the saves hold goods on their way from
#                                               the cargo into the stock, after the portal: the restart must show
#                                               them in the cargo
#   soak.sh BUILD_FOLDER cut                    a SIGKILL as the first write of a run that changes what the player
#                                               keeps begins: the restart must show what the run started from, and the
#                                               check of the kills accept it
#   soak.sh BUILD_FOLDER misses                 the bot plays past the first boss and the portal, traced, to a SIGKILL
#                                               once the saves hold goods on their way into the stock: the restart
#                                               must show what the last write held, and the check of the kills reject
#                                               every near miss made of that trace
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
# the restart differs. The trace starts with the state that a start made of the saves, as soon as its stage was loaded,
# and holds the state that the game was in whenever it was about to write its saves. One write replaces every file at
# once, so the saves that a kill leaves are those of the last line, or of the one before when the kill cut the last
# write. The restart must equal, key by key, a state that a start makes of one of those, but for the counts of kills and
# pickups and the progress of the quests that wait for them: a write holds only the records that are due, and those
# wait up to 600 frames for their save (see `held_by`).
killed_checks='
def dagger_taken: .flags | any(. == "IsDaggerEat");
# Kills and pickups come by the hundred and are saved within 600 frames, not at once, and so is the progress of the
# quests that count them until they reach their target. Every other count is saved with the step that it counts.
def frequent: IN("Kill", "Kill_SpecificEnemy", "Collect", "Collect_SpecificObject");

# A tutorial step reached, which puts up for sale the buildings that wait for it.
def stepped($step): .tutorial = $step | .for_sale = (.for_sale + (.unlocks["\($step)"] // []) | unique);
# A count that the game adds to or sets, and the active quests that wait for it, which take the total when they count
# from the start of the game and the increase otherwise; one that this fulfils sets its tutorial step. A count that a
# start raises to what the saves prove reports no increase.
def counted($event; $param; $count; $increase):
    .events[$event]["\($param)"] = $count
    | reduce (.goals | to_entries[] | select(.value.event == $event and .value.param == $param)) as $goal
        (.; if .quests[$goal.key] != null and .quests[$goal.key] < $goal.value.target then
                .quests[$goal.key] = (if $goal.value.accumulate then $count else .quests[$goal.key] + $increase end)
                | if .quests[$goal.key] >= $goal.value.target and $goal.value.tutorial != null
                  then stepped($goal.value.tutorial) else . end
            else . end);
def added($event; $param; $amount): counted($event; $param; (.events[$event]["\($param)"] // 0) + $amount; $amount);
def set($event; $param; $count): counted($event; $param; $count; $count);
def repaired($event; $param; $proven):
    if (.events[$event]["\($param)"] // 0) < $proven then counted($event; $param; $proven; 0) else . end;

# What a start makes of a save.
# - The tutorial goes back from a chest carried home, and from the ability popup, to the step before.
def rewound: if . == 130 then 120 elif . >= 70 and . < 80 then . - 10 else . end;
# - A dagger saved as taken is counted, as its count waits for the end of his pose.
def dagger_counted: if dagger_taken then repaired("Guide_AcquireTutoDagger"; 0; 1) else . end;
# - A pad whose whole price is saved as paid builds as it starts, its last chunk having been in the air: the building
#   stands at level 1, its price leaves the stock, its build counts, and its first level sets what the trace says.
def paid_in_full($key): .paid[$key] != null and .paid[$key] == .pads[$key].price;
def built($key):
    .pads[$key] as $pad | $pad.first_level as $first
    | .buildings[$key] = 1 | del(.paid[$key]) | .for_sale -= [$key]
    | reduce ($first.sets | to_entries[] | .key as $event | .value | to_entries[] | [$event, (.key | tonumber), .value])
        as [$event, $param, $count] (.; set($event; $param; $count))
    | .flags = (.flags + $first.flags | unique) | .opened = (.opened + $first.opened | unique)
    | (if $first.chest_slots != null then .chest_slots = $first.chest_slots else . end)
    | added("Build"; 0; 1) | added("Build_SpecificBuilding"; $pad.id; 1);
def all_built: reduce (.paid | keys[]) as $key (.; if paid_in_full($key) then built($key) else . end);
# - The goods on their way from the cargo into the stock are saved in the cargo, and a load finds them there.
def reloaded: reduce (.unloading | to_entries[]) as $e (.; .cargo[$e.key] += $e.value) | .unloading = {};
# - The hunter stands where the world record saved him. Where that is in the circle of a standing bonfire, he enters it
#   as he does coming back, from the first step of the physics: his whole cargo leaves for the stock as one load, which
#   is still on its way or has arrived, and the quests that wait for that are fulfilled.
def banked: reduce (.cargo | to_entries[]) as $e (.; .items[$e.key] += $e.value) | .cargo = {};
def came_home:
    ((.unloading = .cargo | .cargo = {}), banked)
    | added("EmptyCargo"; 0; 1)
    | reduce (.goals | to_entries[] | select(.value.event == "EmptyCargo")) as $goal
        (.; if .quests[$goal.key] != null and .quests[$goal.key] < $goal.value.target then
                .quests[$goal.key] = $goal.value.target
                | if $goal.value.tutorial != null then stepped($goal.value.tutorial) else . end
            else . end);
def loads:
    (.tutorial |= rewound) | dagger_counted | all_built | reloaded
    | (., (select(.home and .buildings.Bonfire != null) | came_home));

# The counts of the events record, by event and parameter: a count of 0 is none, as the game reads it.
def counts: .events | map_values(with_entries(select(.value != 0))) | with_entries(select(.value != {}));
def loose: counts | with_entries(select(.key | frequent));
# The active quests that wait for kills or pickups, below their target: the ids in a line of the trace.
def waiting: .goals as $goals
    | [.quests | to_entries[] | select(($goals[.key].event // "" | frequent) and .value < $goals[.key].target) | .key];
def progress_of($ids): .quests | with_entries(select(.key | IN($ids[])));
# What of the events record, and what of the quests record, is saved at once: a write after a change of it holds the
# record whole. Which quests are active, their progress but for those that wait, the quests done and the bosses beaten.
def firm_counts: counts | with_entries(select(.key | frequent | not));
def firm_quests: waiting as $ids
    | {active: (.quests | keys), quests: (.quests | with_entries(select(.key | IN($ids[]) | not))), completed, bosses};

# The lines of which one holds the record that `firm` is part of, in the saves of line $s. A write holds each record
# that is due whole, as it stands, and a change of `firm` makes it due at once: so the record is no older than the last
# write that changed `firm`. What waits is due at most 600 frames after its change, and a write holds every record due
# by the frame after its own: so the record holds every change up to 599 frames before the save, and is no older than
# the last line of that frame or before. Frames are those that the saves count.
def held_by($s; firm):
    . as $lines
    | (first(range($s; -1; -1) | select($lines[.].frame <= $lines[$s].frame - 599)) // 0) as $old
    | (first(range($s; $old; -1) | select(($lines[.] | firm) != ($lines[. - 1] | firm))) // $old) as $from
    | $lines[$from:$s + 1];

# Every record that a player keeps, one value a key. Left out, as a start changes them or the wall clock does: the
# health of the hunter (he starts healed), the time of the last exit (a start sets it to its own clock), the goods
# waiting in a warehouse (they fill by the clock while the game is away), and the enemies and chests in the field with
# their respawn times (they come back by the clock). The profile of ad and analytics counts is no part of the saves of
# the game, and is written on its own. The goods are kept where they lie: in the stock (the gold and gems of the wallet
# among them), in the cargo, on their way from the cargo into the stock, and paid at a pad, which counts what is still
# in the air to it. His place is the one that the world record holds, where a start puts him: while the loading screen
# still stands, the game plays on and a blow may knock him aside. Ticks are text, and so exact.
def keyed($name): map({key: "\(.[$name])", value: .}) | from_entries;
def named: map({key: tostring, value: true}) | from_entries;
def nonzero: with_entries(select(.value != 0));
def stored: reduce ((.items | to_entries[]), {key: "Stackable_Gold", value: .gold}, {key: "Stackable_Gem", value: .gem})
    as $e ({}; .[$e.key] += $e.value) | nonzero;
def kept:
    {stored: stored, cargo: (.cargo | nonzero), unloading: (.unloading | nonzero), paid, place: .saved_place,
     buildings, for_sale: (.for_sale | named), weapons: (.weapons | keyed("uid")), arsenal, abilities, costumes,
     experience, level, stage, quest, tutorial, completed, bosses: (.bosses | named), chests: (.chests | keyed("slot")),
     chest_slots, flags: (.flags | named), opened: (.opened | named), active: (.quests | keys), quests, events: counts};
# One value a key, the path joined by dots. An empty list or object is a value of its own, and a key whose value is
# null differs from one that is missing.
def flat: [paths(if type == "object" or type == "array" then length == 0 else true end) as $path
           | {key: ($path | map(tostring) | join(".")), value: getpath($path)}] | from_entries;
def shown_as($key): if has($key) then .[$key] | tojson else "missing" end;
def changes($shown; $saved):
    [$saved, $shown | keys[]] | unique
    | map(. as $key | select(($shown | has($key)) != ($saved | has($key)) or $shown[$key] != $saved[$key])
          | "\($key) is \($shown | shown_as($key)) instead of \($saved | shown_as($key))");

# What a restart cannot hold, whatever the saves: two members on one key of a list keyed by a field, a member twice in
# a set, and a count that is no whole number.
def malformed:
    [(.weapons | group_by(.uid)[] | select(length > 1) | "two weapons have the uid \(.[0].uid)"),
     (.chests | group_by(.slot)[] | select(length > 1) | "two chests lie in slot \(.[0].slot)"),
     ({for_sale, bosses, flags, opened} | to_entries[] | .key as $set
      | .value | group_by(.)[] | select(length > 1) | "\(.[0] | tojson) is twice in the \($set)"),
     ({events, quests, items, cargo, unloading, paid, gold, gem} | paths(type != "object") as $path
      | getpath($path) | select(type != "number" or . != floor)
      | "the count \($path | map(tostring) | join(".")) is \(tojson), no whole number")];

# How a part of the restart that waits for its save differs from that part in the lines that the record may hold.
def unheld($held; part; $what):
    (part | flat) as $shown
    | [$held[] | part | flat] as $options
    | if any($options[]; . == $shown) then []
      else ["no save from frame \($held[0].frame) to \($held[-1].frame) held the \($what): "
            + ($options | map(changes($shown; .)) | min_by(length) | join(", "))] end;

# How the restart differs from a state that a start makes of the save of line $s.
def differences($s; $after):
    . as $lines | $lines[$s] as $save | ($save | waiting) as $ids
    | ($lines | held_by($s; firm_counts)) as $counted | ($lines | held_by($s; firm_quests)) as $progressed
    | def firm: kept | .events |= with_entries(select(.key | frequent | not))
                     | .quests |= with_entries(select(.key | IN($ids[]) | not)) | flat;
      ($after | firm) as $shown
    | ($after | unheld($counted; loose; "kill and pickup counts")) as $uncounted
    | ($after | unheld($progressed; progress_of($ids); "progress of the quests that count them")) as $unprogressed
    | $save | loads as $start
    | changes($shown; $start | firm) + $uncounted + $unprogressed;

# The faults of a restart against the saves of line $s: none when it equals a state that a start makes of them, and
# otherwise those against the state nearest the restart.
def faults_at($s; $after): [differences($s; $after)] | if any(length == 0) then [] else min_by(length) end;

# The faults of a restart after a kill, against the lines of the trace: none when it equals a state that a start makes
# of one of the last two lines, the saves that the kill may have left. The faults listed are those against the state
# nearest the restart.
def killed_faults($after):
    . as $lines | ($after | malformed) as $malformed
    | if $malformed != [] then $malformed
      else [range([length - 2, 0] | max; length) as $s | $lines | faults_at($s; $after)]
           | if any(length == 0) then [] else min_by(length) end end;
'

# moment SECONDS: the wall clock so long after the first start.
moment() {
    date -u -d "2026-01-01T12:00:00Z + $1 seconds" +%Y-%m-%dT%H:%M:%S
}

kills() {
    local rounds=$1 more=$2 seconds=${3:-25} round game keeper answer shown='' played=0 compared=0 paying=0 unloading=0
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
        # The game stands still between commands, so the round's trace starts from this state.
        printf 'ready stage\nstate\n' >&"${GAME[1]}"
        read -r answer <&"${GAME[0]}" && read -r shown <&"${GAME[0]}" ||
            fail "The game did not start after $round kills: $(cat "$data/log")"
        if [[ -s $trace ]]; then
            local faults
            faults=$(jq -R 'fromjson? // empty' "$trace" |
                jq -rs --argjson after "$shown" "$killed_checks"' killed_faults($after)[]')
            [[ -z $faults ]] || fail "After kill $round the game did not show what it had saved: $faults"
            local last
            last=$(jq -R 'fromjson? // empty' "$trace" |
                jq -cs '[(.[-1].frame / 60 | floor), length > 1, length > 1 and .[-1].paid != {},
                         length > 1 and .[-1].unloading != {}]')
            played=$((played + $(jq '.[0]' <<<"$last")))
            [[ $(jq '.[1]' <<<"$last") == false ]] || ((++compared))
            [[ $(jq '.[2]' <<<"$last") == false ]] || ((++paying))
            [[ $(jq '.[3]' <<<"$last") == false ]] || ((++unloading))
        fi
        rm -f "$trace"
        if ((round == rounds)); then
            echo ready >&"${GAME[1]}"
            read -r answer <&"${GAME[0]}" || fail "The game did not load after $round kills: $(cat "$data/log")"
            break
        fi

        # A random stretch of play, then a random moment of the next 0.3 s; in every third round of the next second,
        # unless the game dies before, as it saves while a price is on its way to a pad.
        printf 'trace %s\nready\nplay %d\n' "$trace" "$((RANDOM % (2 * seconds + 1)))" >&"${GAME[1]}"
        read -r answer <&"${GAME[0]}" && read -r answer <&"${GAME[0]}" && read -r answer <&"${GAME[0]}" &&
            [[ $answer == '{"ok":true'* ]] ||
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
    echo "$rounds kills, $compared after saves, $paying of them while a price was in the air and $unloading while goods" \
        "were on their way into the stock, in $played seconds of play up to quest $(jq .quest <<<"$shown")"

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
# The goods wherever they are.
def stock: reduce ((.items, .cargo, .unloading | to_entries[]), (.paid[] | to_entries[]),
                   {key: "Stackable_Gold", value: .gold}, {key: "Stackable_Gem", value: .gem}) as $e
    ({}; .[$e.key] += $e.value) | with_entries(select(.value != 0));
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
       after: $after},
      {what: "the chest house left unbuilt, its price still paid", lines: $lines, after: $saved},
      {what: "the chest house built without the flag that its first level raises", lines: $lines,
       after: ($after | .flags -= ["Feature_ChestSpawn"])},
      {what: "the chest house built without its level counted", lines: $lines,
       after: ($after | del(.events.Build_SpecificBuilding_LevelUp["2"]))},
      {what: "the chest house built without its chest slot counted", lines: $lines,
       after: ($after | del(.events.Chest_SlotOpen))},
      {what: "the chest house built without the menu that it opens", lines: $lines,
       after: ($after | .opened -= ["OpenWeaponInventory"])}]))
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
      {what: "the dagger counted without its flag", lines: $lines, after: ($after | .flags -= ["IsDaggerEat"])},
      {what: "the dagger taken and left uncounted", lines: $lines,
       after: ($after | del(.events.Guide_AcquireTutoDagger))}]))
| .[]
'
builds_checks='
. as $lines | $lines[-1] as $saved
| [$saved.paid | keys[] | select(. as $key | $saved | paid_in_full($key))] as $keys
| [if $keys | length == 1 then empty
   else "The saves did not hold one price paid in full: \($saved.paid | tojson)" end]
  + [$keys[] | select($after.buildings[.] != 1) | "After the restart \(.) does not stand"]
  + ($lines | judged([$keys[] as $key | $saved.pads[$key].first_level as $first
      | ([$first.flags[] as $flag
          | {what: "\($key) built without its flag \($flag)", after: ($after | .flags -= [$flag])}]
         + [$first.opened[] as $menu
            | {what: "\($key) built without opening \($menu)", after: ($after | .opened -= [$menu])}]
         + [$first.sets | to_entries[] | .key as $event | .value | keys[] as $param
            | {what: "\($key) built without its \($event) of \($param)",
               after: ($after | del(.events[$event][$param]))}]
         + [select($first.chest_slots != null)
            | {what: "\($key) built without its chest slots", after: ($after | .chest_slots -= 1)}]
         + [{what: "\($key) built without its build counted", after: ($after | .events.Build["0"] -= 1)}])[]
      | .lines = $lines]))
| .[]
'
unloading_checks='
. as $lines | $lines[-1] as $saved | ($saved | reloaded | .cargo | nonzero) as $load
| [if $saved.unloading != {} and $saved.home == false and $saved.experience.portal_taken != "0" then empty
   else "The saves did not hold goods on their way into the stock after a ride through the portal: "
        + ($saved | {unloading, home, portal_taken: .experience.portal_taken} | tojson) end]
  + [if ($after.cargo | nonzero) == $load and ($after.unloading | nonzero) == {} then empty
     else "After the restart the cargo holds \($after.cargo | tojson) and \($after.unloading | tojson) is on its way,"
          + " instead of \($load | tojson) in the cargo" end]
  # The game died once that write was done, so the saves are those of the last line and of no other.
  + (($after | malformed) + ($lines | faults_at(length - 1; $after))
     | map("The check of the kills did not accept the restart: \(.)"))
| .[]
'
# Then he has walked home, which banked them, and stood there while his place was saved: the restart must be accepted,
# and a frame later show that he came home once more. $after is the state as the restart loaded, $home a frame later.
home_checks='
. as $lines | $lines[-1] as $saved | $lines[0] as $from
| [if $saved.home and $saved.cargo == {} and ($saved | stored) == ($from | banked | stored) then empty
   else "He did not stand at home with the goods of the cargo in the stock: "
        + ([$from, $saved] | map({cargo, stock: stored, home}) | tojson) end]
  + [if $home.events.EmptyCargo["0"] == $after.events.EmptyCargo["0"] + 1 then empty
     else "A frame after the restart at home his return was counted \($home.events.EmptyCargo["0"]) times, not once more"
          + " than \($after.events.EmptyCargo["0"])" end]
  + ($lines | judged([]))
| .[]
'
cut_checks='
. as $lines | $lines[-1] as $draw | $lines[:-1] as $before
| [if length >= 2 and ($before | map(kept) | unique | length) == 1 and ($draw | kept) != ($lines[0] | kept) then empty
   else "The trace did not hold the start, writes that left it as it stood, and then the write of the draw: "
        + (map(kept) | tojson) end]
  + ($before | killed_faults($after) | map("After the restart \(.), unlike the start of the round"))
  + ($lines | judged([
      {what: "the weapon of the draw with the gems of the start", lines: $lines,
       after: ($after | .weapons = $draw.weapons)},
      {what: "the tutorial of the draw with the rest of the start", lines: $lines,
       after: ($after | .tutorial = $draw.tutorial)}]))
| .[]
'

# What the restart of `misses` must show, in jq, beside `killed_checks`: the trace runs from the first start to the
# last write, made as goods were on their way into the stock, after which the game died; the restart after it must be
# accepted. Each near miss is made of the trace up
# to a write at which something changed, and the state that a start makes of that write or of the one before, changed
# as no start can change it.
misses_checks='
def restart: first(loads) | del(.frame, .pads, .goals);
# The trace up to the first write at which f changed and the line before and that write, as a pair, meet `also`, with
# that write and the one before.
def at_change(f; also):
    . as $lines
    | (first(range(1; length) | select(($lines[.] | f) != ($lines[. - 1] | f) and ([$lines[. - 1], $lines[.]] | also)))
       // null) as $i
    | if $i == null then null else {lines: $lines[:$i + 1], before: $lines[$i - 1], later: $lines[$i]} end;
def at_change(f): at_change(f; true);
# The trace up to the last write at which f holds, with what a load makes of that write, or null.
def up_to_last(f):
    . as $lines | (last(range(length) | select($lines[.] | f)) // null) as $i
    | if $i == null then null else {lines: $lines[:$i + 1], last: $lines[$i], restart: ($lines[$i] | restart)} end;
def progress_of($save): .quests |= with_entries(.value = ($save.quests[.key] // .value));
def counts_of($save; $event):
    if $save.events[$event] == null then del(.events[$event]) else .events[$event] = $save.events[$event] end;
def kills: .events | {Kill, Kill_SpecificEnemy};
def pickups: .events | {Collect, Collect_SpecificObject};
def loose_of($save): .events = (.events | with_entries(select(.key | frequent | not))) + ($save | loose);
# The trace up to the first write at which f changed, with a line less than 600 frames before it whose kill and pickup
# counts differ from those of the write, and the write.
def at_change_counted(f):
    . as $lines
    | first(range(1; length) as $i | select(($lines[$i] | f) != ($lines[$i - 1] | f))
            | label $window | range($i - 1; -1; -1)
            | if $lines[$i].frame - $lines[.].frame >= 600 then break $window else . end
            | select(($lines[.] | loose) != ($lines[$i] | loose))
            | {lines: $lines[:$i + 1], before: $lines[.], later: $lines[$i]}) // null;
# The quests that count kills or pickups and have reached their target.
def achieved: .goals as $goals
    | [.quests | to_entries[] | select(($goals[.key].event // "" | frequent) and .value >= $goals[.key].target) | .key];
# The first write whose kill counts and pickup counts both differ from those of a line less than 600 frames before, with
# that line, such that neither the kills of that line beside the pickups of the write, nor the kill and pickup counts of
# that line with a kill more in the total, are those of any line between.
def mixed:
    . as $lines
    | first(range(1; length) as $i
            | label $window | range($i - 1; -1; -1)
            | if $lines[$i].frame - $lines[.].frame >= 600 then break $window else . end
            | $lines[.] as $before | $lines[$i] as $later
            | select($before.events.Kill != null and $before.events.Kill_SpecificEnemy != null
                     and ($before | kills) != ($later | kills) and ($before | pickups) != ($later | pickups))
            | [$lines[.:$i + 1][] | loose] as $between
            | select(all($between[]; . != ($later | .events += ($before | kills) | loose)
                                     and . != ($before | .events.Kill["0"] += 1 | loose)))
            | {lines: $lines[:$i + 1], before: $before, later: $later}) // null;
# Of a pair of lines, a quest for kills or pickups that waits in both and moved by more than one from the one to the
# other.
def leaper: . as [$before, $later]
    | first($before | waiting[] as $id | select(any($later | waiting[]; . == $id))
            | select($later.quests[$id] - $before.quests[$id] >= 2) | $id) // null;
# The first write whose record of f (one that waits for its save, with `firm` the part of it that does not) cannot stand
# as the last line at least 605 frames before it or the write before had it: a later line, still at least 599 frames
# before the write before, and every line after that hold f otherwise, and nothing of `firm` changed in between. With
# that line as `before`.
def overdue(f; firm):
    . as $lines
    | first(range(1; length) as $i | $lines[$i - 1].frame as $frame
            | (first(range($i; -1; -1) | select($lines[.].frame <= $frame - 599)) // null) as $due
            | select($due != null)
            | (first(range($due; -1; -1) | select($lines[.].frame <= $frame - 605)) // null) as $late
            | select($late != null and $late < $due)
            | select(all($lines[$due:$i + 1][]; (. | f) != ($lines[$late] | f))
                     and all($lines[$late:$i + 1][]; (. | firm) == ($lines[$late] | firm)))
            | {lines: $lines[:$i + 1], before: $lines[$late], later: $lines[$i]}) // null;
# Ticks as text moved by 50, exactly.
def moved_ticks:
    if length > 9 then .[:-9] + (.[-9:] | tonumber | if . >= 50 then . - 50 else . + 50 end | "00000000\(.)" | .[-9:])
    else tonumber + 50 | tostring end;
. as $lines | $lines[-1] as $last | ($last | restart) as $restart
| ($lines | at_change(.events.Smithy_Gacha)) as $draw
| ($lines | at_change(.completed | length)) as $finish
| ($lines | at_change(.events.GetTreasureBox)) as $chest
| ($lines | at_change(.stage)) as $boss
| ($lines | at_change([.buildings[] | select(. > 1)])) as $raised
| ($lines | at_change(.buildings.Lumbermill)) as $mill
| ($lines | at_change(.flags - ["IsDaggerEat"])) as $flagged
| ($lines | at_change(.for_sale)) as $sale
| ($lines | at_change_counted(.abilities)) as $trained
| ($lines | at_change_counted(.completed | length)) as $finished
| ($lines | at_change(achieved; . as [$before, $later] | ($later | achieved) - ($before | achieved)
                                 | length > 0 and all($before.quests[.] != null))) as $reached
| ($reached | (.later | achieved) - (.before | achieved) | first) as $goal
| ($lines | mixed) as $mixed
| ($lines | at_change(.; leaper != null and .[1].frame - .[0].frame < 600)) as $leapt
| ([$leapt.before, $leapt.later] | leaper) as $leaper
| ($lines | at_change(any(.chests[]; .reveal_start != "-1"))) as $revealing
| ($lines | map(select(.frame <= $last.frame - 599)) | last) as $old
| ($lines | overdue(loose; firm_counts)) as $overdue
| ($lines | overdue(.quests; firm_quests)) as $behind
| ($lines | at_change(.buildings.Bonfire != null and .cargo != {} and .home == false)) as $afield
| ($lines | at_change(.saved_place; . as [$before, $later]
                                  | [range(3) as $axis | $later.saved_place[$axis] - $before.saved_place[$axis] | fabs]
                                  | max > 1)) as $moved
# The trace up to the last write that held more than one piece of a kind of goods in the stock, and that kind; and up
# to the last that held a weapon of bonus options, and that weapon.
| ($lines | up_to_last(any(.items[]; . > 1))
   | if . != null then .ware = (.last.items | to_entries | map(select(.value > 1)) | first.key) else . end) as $stocked
| ($lines | up_to_last(any(.weapons[]; .options != []))
   | if . != null then .weapon = (.last.weapons | map(select(.options != [])) | first) else . end) as $optioned
# What a start at home makes of the last write: the whole cargo on its way into the stock, and his return counted.
| ($last | .home = true | [loads][1] | del(.frame, .pads, .goals)) as $arrived
# A kind of the goods on their way, more than one piece of it.
| ($last.unloading | to_entries | map(select(.value > 1)) | first) as $kind
| $last.weapons[0] as $weapon
| if [$draw, $finish, $chest, $boss, $raised, $mill, $flagged, $sale, $trained, $finished, $reached, $mixed, $leapt,
     $revealing, $old, $overdue, $behind, $afield, $moved, $stocked, $kind, $weapon] | any(. == null)
  then ["The trace did not hold a draw, a quest finished, a chest found, a boss, a building built and one raised, a"
        + " flag set, a building put up for sale, an ability trained and a quest finished as kills or pickups were"
        + " counted, a quest for them achieved, kills and pickups counted apart, a quest for them moved by two, a chest"
        + " opening and goods in the stock, over more than 600 frames; kill and pickup counts and the progress of a"
        + " quest that changed 599 to 605 frames before a write, a save away from home with goods in the cargo, a saved"
        + " place moved, and at its end a write as more than one piece of goods was on its way into the stock"]
  else $lines | judged([
      {what: "the save before a draw with the draw counted", lines: $draw.lines,
       after: ($draw.before | restart | counts_of($draw.later; "Smithy_Gacha") | counts_of($draw.later; "Weapon_Get")
               | progress_of($draw.later))},
      {what: "the save before a quest was finished with its finish and the next receipt counted", lines: $finish.lines,
       after: ($finish.before | restart | counts_of($finish.later; "Quest_Finish")
               | counts_of($finish.later; "Quest_Receive"))},
      {what: "the save before a chest was found with the chest counted and its quest moved", lines: $chest.lines,
       after: ($chest.before | restart | counts_of($chest.later; "GetTreasureBox") | progress_of($chest.later))},
      {what: "the save before the boss fell, its level and stage, with the boss counted and its quest moved",
       lines: $boss.lines,
       after: ($boss.before | restart | counts_of($boss.later; "Kill_SpecificEnemy") | progress_of($boss.later))},
      {what: "a building a level up with its level-up count as the save before had it", lines: $raised.lines,
       after: ($raised.later | restart | counts_of($raised.before; "Build_SpecificBuilding_LevelUp"))},
      {what: "a building built with its build counts and quest as the save before had them", lines: $mill.lines,
       after: ($mill.later | restart | counts_of($mill.before; "Build")
               | counts_of($mill.before; "Build_SpecificBuilding") | progress_of($mill.before))},
      {what: "the flags of the save before beside the rest of the later", lines: $flagged.lines,
       after: ($flagged.later | restart | .flags = $flagged.before.flags)},
      {what: "a flag missing that both saves hold", lines: $lines, after: ($restart | .flags -= ["AppFirstStarted"])},
      {what: "a level reached far above the level", lines: $lines, after: ($restart | .events.Level_Reached["0"] += 5)},
      {what: "a level-up count of the bonfire far above its level", lines: $lines,
       after: ($restart | .events.Build_SpecificBuilding_LevelUp["1"] += 5)},
      {what: "an ability a level down", lines: $lines, after: ($restart | .abilities.Power -= 1)},
      {what: "the costume worn changed", lines: $lines, after: ($restart | .costumes.worn += 1)},
      {what: "a costume owned lost", lines: $lines, after: ($restart | .costumes.owned = [])},
      # Only where the draws gave one.
      ($optioned // empty
       | {what: "a bonus option of a weapon lost", lines: .lines,
          after: (.weapon.uid as $uid
                  | .restart | .weapons |= map(if .uid == $uid then .options = .options[1:] else . end))}),
      {what: "the rarity of a weapon changed", lines: $lines,
       after: ($restart | .weapons |= map(if .uid == $weapon.uid then .rarity |= if . == "Legendary" then "Common"
                                                                                  else "Legendary" end
                                          else . end))},
      {what: "a weapon unlocked or locked", lines: $lines,
       after: ($restart | .weapons |= map(if .uid == $weapon.uid then .lock = (.lock | not) else . end))},
      {what: "a weapon ever obtained forgotten", lines: $lines, after: ($restart | .arsenal.obtained |= .[1:])},
      {what: "a draw of the smithy forgotten", lines: $lines, after: ($restart | .arsenal.draws.Common -= 1)},
      {what: "the boss forgotten", lines: $lines, after: ($restart | .bosses = [])},
      {what: "a menu closed again", lines: $lines, after: ($restart | .opened |= .[1:])},
      {what: "experience lost", lines: $lines, after: ($restart | .experience.exp -= 1)},
      {what: "the cool time of the portal run from another moment", lines: $lines,
       after: ($restart | .experience.portal_taken |= moved_ticks)},
      {what: "a chest slot more", lines: $lines, after: ($restart | .chest_slots += 1)},
      {what: "the buildings for sale of the save before beside the rest of the later", lines: $sale.lines,
       after: ($sale.later | restart | .for_sale = $sale.before.for_sale)},
      {what: "the quests completed in another order", lines: $lines, after: ($restart | .completed |= reverse)},
      {what: "a kill above what was saved", lines: $lines, after: ($restart | .events.Kill["0"] += 1)},
      {what: "a kill count below what it was 600 frames before", lines: $lines,
       after: ($restart | .events.Kill["0"] = $old.events.Kill["0"] - 1)},
      {what: "a quest that counts pickups above its saved progress", lines: $lines,
       after: ($restart | .quests |= map_values(. + 1))}]
    # Each record is written whole: the kill and pickup counts, and the progress of the quests that count them, are
    # those of one write.
    + [{what: "an ability trained with the kill and pickup counts of a write before", lines: $trained.lines,
        after: ($trained.later | restart | loose_of($trained.before))},
       {what: "a quest finished with the kill and pickup counts of a write before", lines: $finished.lines,
        after: ($finished.later | restart | loose_of($finished.before))},
       {what: "the boss fallen, its level and stage, with neither the boss counted nor its quest moved",
        lines: $boss.lines,
        after: ($boss.later | restart | counts_of($boss.before; "Kill") | counts_of($boss.before; "Kill_SpecificEnemy")
                | progress_of($boss.before))},
       {what: "a quest for kills or pickups achieved, shown below its target", lines: $reached.lines,
        after: ($reached.later | restart | .quests[$goal] = $reached.before.quests[$goal])},
       {what: "the kill counts of one write beside the pickup counts of another", lines: $mixed.lines,
        after: ($mixed.later | restart | .events += ($mixed.before | kills))},
       {what: "a kill more in the total with no kind of enemy counted for it", lines: $mixed.lines,
        after: ($mixed.later | restart | loose_of($mixed.before) | .events.Kill["0"] += 1)},
       {what: "a quest for kills or pickups at a progress that no write held", lines: $leapt.lines,
        after: ($leapt.later | restart | .quests[$leaper] = $leapt.before.quests[$leaper] + 1)}]
    # Nothing is lost in reading: ticks are exact, a false, a null and a missing key differ, a list keyed by a field
    # holds a key once and a set a member once, counts are whole, and goods never go back from the stock.
    + [{what: "a chest that ends opening 50 ticks from its time", lines: $revealing.lines,
        after: ($revealing.later | restart
                | .chests |= map(if .reveal_start != "-1" then .reveal_finish |= moved_ticks else . end))},
       {what: "a chest listed twice in its slot", lines: $revealing.lines,
        after: ($revealing.later | restart | .chests += [.chests[0]])},
       {what: "a weapon listed twice", lines: $lines, after: ($restart | .weapons += [.weapons[0]])},
       {what: "a flag listed twice", lines: $lines, after: ($restart | .flags += [.flags[0]])},
       {what: "a building that stands at a level of null", lines: $lines, after: ($restart | .buildings.Portal = null)},
       {what: "a kill of a kind of enemy counted as false", lines: $lines,
        after: ($restart | .events.Kill_SpecificEnemy["0"] = false)},
       {what: "the progress of a quest for pickups as null", lines: $lines,
        after: ($restart | .quests |= map_values(null))},
       {what: "half a kill less", lines: $mixed.lines, after: ($mixed.later | restart | .events.Kill["0"] -= 0.5)},
       {what: "half a piece of goods moved from the cargo into the stock", lines: $lines,
        after: ($restart | .items[$kind.key] += 0.5 | .cargo[$kind.key] -= 0.5)},
       {what: "goods moved from the stock back into the cargo", lines: $stocked.lines,
        after: ($stocked.restart | .items[$stocked.ware] -= 1 | .cargo[$stocked.ware] += 1)},
       {what: "gold moved from the wallet back into the cargo", lines: $lines,
        after: ($restart | .gold -= 1 | .cargo.Stackable_Gold += 1)},
       {what: "goods moved from the stock back onto their way into it", lines: $stocked.lines,
        after: ($stocked.restart | .items[$stocked.ware] -= 1 | .unloading[$stocked.ware] += 1)},
       {what: "goods saved on their way into the stock credited at a start that does not bring him home",
        lines: ($stocked.lines | .[-2:] |= map(.items[$stocked.ware] -= 1 | .unloading[$stocked.ware] += 1)),
        after: $stocked.restart}]
    # The saves hold the goods on their way into the stock in the cargo. A start that does not bring him home leaves the
    # cargo and the stock as they were saved; one that does moves the whole cargo on, as one load, and counts that.
    + [{what: "the goods saved on their way into the stock shown still on their way", lines: $lines,
        after: ($restart | .cargo = $last.cargo | .unloading = $last.unloading)},
       {what: "the goods saved on their way into the stock credited without his coming home", lines: $lines,
        after: ($restart | banked)},
       {what: "the goods saved on their way into the stock on their way again without his coming home", lines: $lines,
        after: ($restart | .unloading = .cargo | .cargo = {})},
       {what: "his coming home counted with the goods still in the cargo", lines: ($lines | .[-1].home = true),
        after: ($arrived | .cargo = .unloading | .unloading = {})},
       {what: "his coming home counted with a piece of the goods still in the cargo",
        lines: ($lines | .[-1].home = true),
        after: ($arrived | .cargo = {($kind.key): 1} | .unloading[$kind.key] -= 1)},
       {what: "one load at home, a piece of it in the stock and the rest still on its way",
        lines: ($lines | .[-1].home = true),
        after: ($arrived | .items[$kind.key] += 1 | .unloading[$kind.key] -= 1)},
       {what: "a start away from home that brings him home", lines: $afield.lines,
        after: ($afield.later | .home = true | [loads][2] | del(.frame, .pads, .goals))},
       {what: "a start where the save before put him", lines: $moved.lines,
        after: ($moved.later | restart | .saved_place = $moved.before.saved_place)},
       {what: ("the kill and pickup counts of the last write 605 frames before the save, where one 599 frames before"
               + " held others"), lines: $overdue.lines,
        after: ($overdue.later | restart | loose_of($overdue.before))},
       {what: ("the progress of the quests of the last write 605 frames before the save, where one 599 frames before"
               + " held another"), lines: $behind.lines,
        after: ($behind.later | restart | progress_of($behind.before))}]) end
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

# judge CHECKS: the checks of the restart in $shown (and of the state in $home, if any) against the trace find nothing.
judge() {
    local faults
    faults=$(jq -R 'fromjson? // empty' "$data/trace" |
        jq -rs --argjson after "$shown" --argjson home "${home:-null}" "$killed_checks$restart_checks$1")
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

# The same at the quest of each kind of building, one after the other on one game: each restart must build it once,
# with all that its first level sets, and the check of the kills accept that and no restart that lacks any of it.
builds() {
    local shown quest
    for quest in 3 12 25 29 30 43; do
        play save "play quest $quest"
        rm -f "$data/trace"
        killed_at "trace $data/trace" "die paid" "play quest $((quest + 1))"
        judge "$builds_checks"
    done
    echo "Each kind of building was built once at the restart, and the check of the kills accepted that and no" \
        "near miss"
}

# On three seeds the bot plays to the quest of the portal; the game then dies at the end of the first frame in which it
# wrote the saves while goods were on their way from the cargo into the stock, after a ride through the portal. Each
# restart must show those goods in the cargo, and the check of the kills accept it. Then he walks home with them and
# stays while his place is saved; a restart there must be accepted too, and bring him home.
unloading() {
    local shown home first=${SEED:-1}
    for SEED in "$first" $((first + 100)) $((first + 200)); do
        rm -rf "$data/save" "$data/trace"
        play save "play quest 29"
        killed_at "trace $data/trace" "die unloading" "play quest 45"
        judge "$unloading_checks"
        rm "$data/trace"
        play save "trace $data/trace" "walk Home" "wait 2"
        shown=$(printf 'ready stage\nstate\nwait 0.02\nstate\n' |
            "$drive" --data-dir "$data/save" --seed "$SEED" --now "$(moment 7200)" 2>>"$data/log" | sed -n '2p;4p')
        [[ ! -s $data/log ]] || fail "$(cat "$data/log")"
        home=$(tail -n 1 <<<"$shown")
        shown=$(head -n 1 <<<"$shown")
        judge "$home_checks"
    done
    echo "Each restart showed in the cargo the goods that were on their way into the stock, they went into it at home," \
        "a restart there brought him home, and the check of the kills accepted each"
}

# The game dies at the end of the first frame in which it wrote the dagger as taken but not yet counted.
dagger() {
    local shown
    killed_at "trace $data/trace" "die dagger" "play quest 2"
    judge "$dagger_checks"
    echo "The restart counted the dagger once, and the check of the kills accepted that and no near miss"
}

# The bot plays to the quest of the first draw, with the gems for it. The next run traces from its start, puts the
# finger on the forge's button and dies as it lifts it, at the write of the draw, the first to change what he keeps.
cut() {
    local shown
    play save "play quest 13"
    killed_at "trace $data/trace" "wait 3" "press BTN_Forge" "die writing" release
    judge "$cut_checks"
    echo "The restart showed what the round started from, and the check of the kills accepted it"
}

# The bot plays from the first start past the first boss and the lumber mill, traced all the way, and on until the
# game dies at the end of the first frame in which it wrote the saves while goods were on their way into the stock,
# after a ride through the portal; the restart after it must show what its last write held, and the check of the
# kills accept that and none of the near misses made of that trace.
misses() {
    local shown
    killed_at "trace $data/trace" ready "play quest 27" "die unloading" "play quest 45"
    judge "$misses_checks"
    echo "The restart showed what the last write held, and the check of the kills accepted that and no near miss"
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
