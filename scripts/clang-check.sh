#!/usr/bin/env bash
# Builds sim with clang (the clang preset, only the libraries and sim) and checks that it plays
# every mode's bot series and the replay table's runs to the same bytes as the g++ release build's
# sim: a seed must play out the same whichever compiler built the game. Needs build/release/sim.
set -euo pipefail
cd "$(dirname "$0")/.."

gcc_sim=build/release/sim
clang_sim=build/clang/sim
if [ ! -x "$gcc_sim" ]; then
    echo "clang check: $gcc_sim is missing; build the release preset first" >&2
    exit 2
fi
cmake --preset clang >/dev/null
cmake --build --preset clang --target sim -j "$(nproc)"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0

# The number of the first line where files $1 and $2 part.
first_difference() {
    awk -v other="$2" '
        { if ((getline line < other) <= 0 || line != $0) { found = 1; print NR; exit } }
        END { if (!found) print NR + 1 }' "$1"
}

# Line $2 of file $1, or a mark where the file has ended.
line_of() {
    awk -v n="$2" 'NR == n { print; found = 1; exit } END { if (!found) print "(output ends)" }' "$1"
}

# Plays `sim ARGS...` with both builds into $out/NAME.{gcc,clang}, @BUILD@ in ARGS standing for
# the build's name; the exit code is the output's last line. Prints what differs, or how the run
# ended when both are the same.
compare() {
    local name=$1
    shift
    local build
    # Both builds at once: the series are long and each sim runs on one core.
    for build in gcc clang; do
        (
            local file="$out/$name.$build"
            local sim=$gcc_sim
            [ "$build" = clang ] && sim=$clang_sim
            local code=0
            "$sim" "${@//@BUILD@/$build}" >"$file" 2>&1 || code=$?
            echo "exit $code" >>"$file"
        ) &
    done
    wait
    if ! cmp -s "$out/$name.gcc" "$out/$name.clang"; then
        local n
        n=$(first_difference "$out/$name.gcc" "$out/$name.clang")
        echo "clang check: $name DIFFERS, first at line $n of sim $*"
        echo "  g++:   $(line_of "$out/$name.gcc" "$n")"
        echo "  clang: $(line_of "$out/$name.clang" "$n")"
        status=1
    elif [ "$(tail -n 1 "$out/$name.gcc")" != "exit 0" ]; then
        echo "clang check: $name: both builds failed ($(tail -n 1 "$out/$name.gcc")) on sim $*"
        tail -n 5 "$out/$name.gcc" | sed 's/^/  /'
        status=1
    else
        echo "clang check: $name same, $(grep -c '' "$out/$name.gcc") lines, ending $(tail -n 2 "$out/$name.gcc" | head -n 1)"
    fi
}

for mode in Campaign Gauntlet Daily Endless EndlessSingleLane; do
    compare "bot-$mode" bot --mode "$mode" --runs 20 --date 2025-03-14
done

# The runs of tests/tools/SimReplayTest.cpp's hash table (the test's day where it names none):
# each played from its script while recorded, then the recording replayed with the state printed.
replays=tests/tools/data/replays
while read -r name seed mode guild actions date; do
    compare "play-$name" play --seed "$seed" --mode "$mode" --guild "$guild" \
        --script "$replays/$actions" --date "$date" --record "$out/$name.@BUILD@.recording"
    if ! cmp -s "$out/$name.gcc.recording" "$out/$name.clang.recording"; then
        echo "clang check: the recordings of $name differ"
        status=1
    fi
    compare "replay-$name" replay --state "$out/$name.@BUILD@.recording"
done <<'EOF'
campaign 1 Campaign Founders campaign-founders.txt 2025-03-14
endless 7 Endless Cannoneers endless-cannoneers.txt 2025-03-14
gauntlet 3 Gauntlet Merchants gauntlet-merchants.txt 2025-03-14
daily 5 Daily Founders campaign-founders.txt 2025-03-15
EOF
exit $status
