#!/usr/bin/env bash
# Plays the auto-player over calendar days on one new save: for each calendar
# day one run of the headless runner, its clock at 09:00 of that day, playing
# PER_DAY working days with the shopping after each. Every "autoplay" line of
# a run goes to OUTDIR/days.log, headed by "calendar=N".
#
#   tools/autoplay_calendar.sh DAYS PER_DAY OUTDIR
#
# SIM (the runner, default build/bin/chaatara-sim), FPS (default 30) and
# START (the first calendar day, default 2027-03-01) may be set from outside.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 DAYS PER_DAY OUTDIR" >&2
    exit 2
fi
days=$1 per_day=$2 out=$3
case "$days$per_day" in *[!0-9]*) echo "DAYS and PER_DAY are whole numbers" >&2; exit 2 ;; esac

root=$(cd "$(dirname "$0")/.." && pwd)
sim=${SIM:-$root/build/bin/chaatara-sim}
fps=${FPS:-30}
start=${START:-2027-03-01}
[ -x "$sim" ] || { echo "no runner at $sim" >&2; exit 1; }

mkdir -p "$out"
data=$(mktemp -d "${TMPDIR:-/tmp}/chaatara-calendar-XXXXXX")
trap 'rm -rf "$data"' EXIT
trap 'exit 130' INT TERM
: > "$out/days.log"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

for ((n = 1; n <= days; n++)); do
    clock="$(date -u -d "$start + $((n - 1)) days" +%Y-%m-%d)T09:00:00"
    run="$out/run.txt"
    status=0
    "$sim" --data-dir "$data" --no-log-file --lang en --clock "$clock" --fps "$fps" \
        --autoplay --days "$per_day" --autoplay-upgrade > "$run" 2>&1 || status=$?
    grep -E '^autoplay' "$run" | sed "s/^/calendar=$n /" >> "$out/days.log" || true
    if [ "$status" -ne 0 ]; then
        echo "calendar day $n: the runner ended with $status (its output: $out/run-$n.txt)" >&2
        cp "$run" "$out/run-$n.txt"
    fi
done
rm -f "$out/run.txt"
