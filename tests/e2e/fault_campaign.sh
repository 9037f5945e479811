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
# usage: fault_campaign.sh TINTORA CRASH_WRITER RECORDS_CHECK CORPUS_DIR RESOURCES
source "$(dirname "$0")/lib.sh"
app="$1" writer="$2" check="$3" corpus="$4" resources="$5"
seed="${FAULT_SEED:-20241230}"
echo "fault campaign: seed $seed (FAULT_SEED=$seed repeats this run)"
RANDOM=$seed
writer_kills=24
tour_kills=24
parallel=3

# The app without a display; env runs the app in its own process, so $! and timeout reach it.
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

# Sets `delay` to a random number of milliseconds from $1 to $2, from the seeded generator
# (not in a subshell: the generator must move on in this shell).
between() { delay=$(($1 + (RANDOM * 32768 + RANDOM) % ($2 - $1 + 1))); }
seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# 1. The record writer, killed mid-save over and over on the same folder.
data="$scratch/writer"
for i in $(seq 1 $writer_kills); do
  between 20 160
  timeout -s KILL "$(seconds "$delay")" "$writer" "$data" "$resources" >/dev/null 2>&1 || true
  judge "$data" "writer kill $i after $delay ms" --just-killed
done
start_once "$data"
judge "$data" "start after the writer kills"
echo "writer: $writer_kills kills, record whole each time"

# 2. The headless tour. One whole run gives the moment its painting reaches the disk and its
# length on this machine; the kills then fall from a second before that moment to the end.
data="$scratch/tour-whole"
began=$(date +%s%N)
"${offscreen[@]}" "$app" --demo "$data.tour" --data-dir "$data" --gallery-dir "$data.gallery" >"$data.out" 2>&1 &
pid=$!
painted_at=""
while kill -0 "$pid" 2>/dev/null; do
  if [ -z "$painted_at" ] && compgen -G "$data/Drawing/*.png" >/dev/null; then
    painted_at=$((($(date +%s%N) - began) / 1000000))
  fi
  sleep 0.02
done
wait "$pid" || { cat "$data.out" >&2; fail "the whole tour"; }
length=$((($(date +%s%N) - began) / 1000000))
[ -n "$painted_at" ] || fail "the whole tour saved no painting"
start_once "$data"
judge "$data" "start after the whole tour"
painting=$(ls "$data/Drawing"/*.png | head -n 1)
good_record="$data/SaveFolder/GameData"
echo "tour: painting on disk at ${painted_at} ms of ${length} ms"

from=$((painted_at > 1000 ? painted_at - 1000 : 0))
kill_tour() {
  local i="$1" delay="$2" data="$scratch/tour-$1"
  timeout -s KILL "$(seconds "$delay")" "${offscreen[@]}" "$app" --demo "$data.tour" --data-dir "$data" --gallery-dir "$data.gallery" >"$data.out" 2>&1 || true
  judge "$data" "tour kill $i after $delay ms, before the next start" --just-killed
  start_once "$data"
  judge "$data" "tour kill $i after $delay ms (seed $seed)"
}
running=0
saved=0
for i in $(seq 1 $tour_kills); do
  between "$from" "$length"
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
    judge "$data" "corpus $(basename "$file") $copy a good copy" --broken-copy-of "$file"
    cases=$((cases + 1))
  done
done
echo "corpus: $cases damaged records kept aside whole, works listed"
echo "fault campaign: ok"
