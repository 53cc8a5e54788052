#!/bin/sh
# krn-tool service as installed, against krn-furnace-sim on its pseudo-terminal at 20 times real
# speed: a drive calibration to its end, a settings change with the right and a wrong password,
# and a heater firing interrupted with SIGINT.
# Usage: service-end-to-end.sh KRN_TOOL KRN_FURNACE_SIM
tool="$1"
simulator="$2"
dir=$(mktemp -d)
simulator_pid=
cleanup() {
    [ -n "$simulator_pid" ] && kill "$simulator_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

"$simulator" --speed 20 --no-control --link "$dir/port" --parent-pid $$ >"$dir/sim.out" 2>"$dir/sim.err" &
simulator_pid=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -e "$dir/port" ] && break
    sleep 0.5
done
[ -e "$dir/port" ] || fail "the simulator made no port"
service() { timeout 120 "$tool" service --port "$dir/port" --data-dir "$dir" --json "$@"; }

service run drive-calibration >"$dir/out" 2>"$dir/err"
status=$?
cat "$dir/err" >&2
[ $status -eq 0 ] || fail "run drive-calibration exited $status"
grep -q '^{"procedure": "drive-calibration", "result": "completed", "step": 4, "error": null, "elapsedSeconds": [0-9]*, "params": {"workTime": ' "$dir/out" ||
    fail "run drive-calibration printed $(cat "$dir/out")"
grep -q '^drive-calibration: 4/4 ' "$dir/err" || fail "no progress up to step 4 on stderr"
grep -q '"procedure": "drive-calibration", "result": "completed"' "$dir/Service/calibration-logbook.jsonl" ||
    fail "no logbook entry of the calibration"

echo 'gtk#wmz' | service set overheat 200 >"$dir/out" 2>"$dir/err"
status=$?
[ $status -eq 0 ] || fail "set with the right password exited $status: $(cat "$dir/err")"
grep -q '"overheat": 200, ' "$dir/out" || fail "set overheat 200 read back $(cat "$dir/out")"

echo 'gtk#wmZ' | service set overheat 100 >"$dir/out" 2>"$dir/err"
status=$?
[ $status -eq 5 ] || fail "set with a wrong password exited $status"
[ -s "$dir/out" ] && fail "a refused set printed $(cat "$dir/out")"
service params >"$dir/out" 2>/dev/null || fail "params after the refused set"
grep -q '"overheat": 200, ' "$dir/out" || fail "the refused set changed the furnace"

# timeout passes the interrupt on to the tool, whose own handler replaces the ignored SIGINT a
# background job of a script starts with.
timeout 120 "$tool" service --port "$dir/port" --data-dir "$dir" --json run heater-firing \
    >"$dir/out" 2>"$dir/err" &
tool_pid=$!
sleep 3
kill -INT $tool_pid
wait $tool_pid
status=$?
[ $status -eq 1 ] || fail "an interrupted heater firing exited $status"
grep -q '"procedure": "heater-firing", "result": "aborted"' "$dir/out" ||
    fail "the interrupted heater firing printed $(cat "$dir/out")"
echo "service end to end: ok"
