#!/usr/bin/env bash
# The command line: help, version, and the exit code of bad usage.
source "$(dirname "$0")/lib.sh"
bin="$1"
"$bin" --help | grep -q -- "--data-dir DIR" || fail "--help does not list the options"
[ "$("$bin" --version)" = "tintora 0.1.0" ] || fail "--version: $("$bin" --version)"
set +e
"$bin" --no-such-option 2>"$scratch/err"; code=$?
set -e
[ "$code" = 2 ] || fail "bad usage exit code $code"
grep -q "unknown option" "$scratch/err" || fail "bad usage message"
echo "command line: ok"
out=$("$bin" --deliver-reminders --data-dir "$scratch/data")
[ "$out" = "0 reminders delivered" ] || fail "--deliver-reminders on an empty schedule: $out"
echo "reminders: ok"
mkdir -p "$scratch/damaged/Notifications"
printf '{"nextId": 3, "pend' >"$scratch/damaged/Notifications/schedule.json"
set +e
"$bin" --deliver-reminders --data-dir "$scratch/damaged" >/dev/null 2>"$scratch/err"; code=$?
set -e
[ "$code" = 1 ] || fail "--deliver-reminders on a damaged schedule exit code $code"
grep -q "invalid schedule" "$scratch/err" || fail "--deliver-reminders on a damaged schedule said: $(cat "$scratch/err")"
ls "$scratch/damaged/Notifications/"schedule.json.broken-* >/dev/null || fail "the damaged schedule was not kept aside"
echo "damaged reminders: ok"
