#!/usr/bin/env bash
# The fault campaign: SIGKILL at random moments of saving, then the damaged-record corpus fed
# to the app, each judged by records_check after the app has started once more.
#   1. the record writer (save_crash_writer) killed again and again on one data folder;
#   2. the headless tour killed at random moments around its save, each on a fresh folder;
#   3. every file of the damaged-record corpus as the record, with and without a good copy.
# After each, the app starts once more (headless, quit with SIGTERM once its start-up ran)
# and records_check reads what it left: every record whole, every painting decodes and is a
# work, no temporary file, and a damaged record kept aside byte for byte, never overwritten.
# The kill moments come from FAULT_SEED (default 20241230), printed first, so a failing run
# can be repeated exactly.
# usage: fault_campaign.sh TINTORA CRASH_WRITER RECORDS_CHECK CORPUS_DIR RESOURCES CLEANUP
# CLEANUP is "yes" when the app clears the temporaries of interrupted writes at start-up;
# with "no" the campaign says it leaves that check out and checks all the rest.
source "$(dirname "$0")/lib.sh"
app="$1" writer="$2" check="$3" corpus="$4" resources="$5" cleanup="$6"
seed="${FAULT_SEED:-20241230}"
echo "fault campaign: seed $seed (FAULT_SEED=$seed repeats this run)"
RANDOM=$seed
writer_kills=24
tour_kills=24
parallel=3

# The app without a display; env runs the app in its own process, so $! reaches it.
offscreen=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen)

# Starts the app on data folder $1, waits until its start-up has built the library, then
# quits it the way the system does (SIGTERM) and waits for it to end.
start_once() {
  local data="$1" log="$1.start.log" pid
  "${offscreen[@]}" "$app" --data-dir "$data" --gallery-dir "$data.gallery" --no-ads --loading-seconds 0.1 >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 400); do
    grep -q "Start-up: library built" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  grep -q "Start-up: library built" "$log" || { cat "$log" >&2; fail "the app did not start on $data"; }
  kill -TERM "$pid"
  wait "$pid" || { cat "$log" >&2; fail "the app did not quit cleanly on $data"; }
}

# records_check on $1 (extra arguments passed on), failing with the case's name $2.
judge() {
  local data="$1" name="$2"
  shift 2
  "$check" "$data" "$@" >"$data.check" || { cat "$data.check" >&2; fail "$name"; }
}
# The same after a start: temporaries of interrupted writes must be gone too, when the app
# clears them.
judge_started() {
  local data="$1" name="$2"
  shift 2
  if [ "$cleanup" = yes ]; then judge "$data" "$name" "$@"; else judge "$data" "$name" --allow-temporaries "$@"; fi
}

# Runs a command with its output in $1 and kills it with SIGKILL after $2 ms; the process is
# this shell's child and is reaped here, so that no zombie of it looks alive afterwards.
killed_after() {
  local out="$1" delay="$2" pid
  shift 2
  "$@" >"$out" 2>&1 &
  pid=$!
  sleep "$(seconds "$delay")"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Sets `delay` to a random number of milliseconds from $1 to $2, from the seeded generator
# (not in a subshell: the generator must move on in this shell).
between() { delay=$(($1 + (RANDOM * 32768 + RANDOM) % ($2 - $1 + 1))); }
seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# 1. The record writer, killed mid-save over and over on the same folder.
data="$scratch/writer"
for i in $(seq 1 $writer_kills); do
  between 20 160
  killed_after /dev/null "$delay" "$writer" "$data" "$resources"
  judge "$data" "writer kill $i after $delay ms" --just-killed
done
start_once "$data"
judge_started "$data" "start after the writer kills"
echo "writer: $writer_kills kills, record whole each time"

# 2. The headless tour. Whole runs, as many at once as the kills will run, give the moment the
# painting reaches the disk and the tour's length under that load (the slowest of them); the
# kills then fall from a second before that moment to half a second after the end (the
# kill runs, with the restarts and checks between them, go slower than the timed ones).
began=$(date +%s%N)
pids=()
for w in $(seq 1 $parallel); do
  data="$scratch/tour-whole-$w"
  "${offscreen[@]}" "$app" --demo "$data.tour" --data-dir "$data" --gallery-dir "$data.gallery" >"$data.out" 2>&1 &
  pids+=($!)
done
painted_at=0
waiting=$parallel
declare -A seen=()
while [ "$waiting" -gt 0 ]; do
  waiting=0
  for w in $(seq 1 $parallel); do
    if [ -z "${seen[$w]:-}" ] && compgen -G "$scratch/tour-whole-$w/Drawing/*.png" >/dev/null; then
      seen[$w]=1
      at=$((($(date +%s%N) - began) / 1000000))
      if [ "$at" -gt "$painted_at" ]; then painted_at=$at; fi
    fi
    kill -0 "${pids[$((w - 1))]}" 2>/dev/null && waiting=$((waiting + 1))
  done
  sleep 0.02
done
length=$((($(date +%s%N) - began) / 1000000))
for w in $(seq 1 $parallel); do
  data="$scratch/tour-whole-$w"
  wait "${pids[$((w - 1))]}" || { cat "$data.out" >&2; fail "whole tour $w"; }
  [ -n "${seen[$w]:-}" ] || fail "whole tour $w saved no painting"
  start_once "$data"
  judge_started "$data" "start after whole tour $w"
done
data="$scratch/tour-whole-1"
painting=$(ls "$data/Drawing"/*.png | head -n 1)
good_record="$data/SaveFolder/GameData"
echo "tour: $parallel whole runs at once, painting on disk by ${painted_at} ms of ${length} ms"

from=$((painted_at > 1000 ? painted_at - 1000 : 0))
kill_tour() {
  local i="$1" delay="$2" data="$scratch/tour-$1"
  killed_after "$data.out" "$delay" "${offscreen[@]}" "$app" --demo "$data.tour" --data-dir "$data" --gallery-dir "$data.gallery"
  judge "$data" "tour kill $i after $delay ms, before the next start" --just-killed
  start_once "$data"
  judge_started "$data" "tour kill $i after $delay ms (seed $seed)"
}
running=0
saved=0
for i in $(seq 1 $tour_kills); do
  between "$from" $((length + 500))
  kill_tour "$i" "$delay" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || fail "a tour kill (see above)"
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || fail "a tour kill (see above)"
  running=$((running - 1))
done
for i in $(seq 1 $tour_kills); do
  if compgen -G "$scratch/tour-$i/Drawing/*.png" >/dev/null; then saved=$((saved + 1)); fi
done
echo "tour: $tour_kills kills, $saved left a painting, every one a work after the next start"

# 3. The corpus of damaged records, with the tour's painting on disk: with the last good copy
# the record comes from it; without, the works are rebuilt from the painting.
cases=0
for file in "$corpus"/*; do
  for copy in with without; do
    data="$scratch/corpus-$(basename "$file")-$copy"
    mkdir -p "$data/SaveFolder" "$data/Drawing"
    cp "$file" "$data/SaveFolder/GameData"
    cp "$painting" "$data/Drawing/"
    [ "$copy" = with ] && cp "$good_record" "$data/SaveFolder/GameData.previous"
    start_once "$data"
    judge_started "$data" "corpus $(basename "$file") $copy a good copy" --broken-copy-of "$file"
    cases=$((cases + 1))
  done
done
echo "corpus: $cases damaged records kept aside whole, works listed"
[ "$cleanup" = yes ] || echo "fault campaign: temporaries after the next start not checked (this build does not clear them at start-up)"
echo "fault campaign: ok"
