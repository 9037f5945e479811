#!/usr/bin/env bash
# The user's journey with ads on, through interstitials, in the real window under Xvfb at a
# phone size: a returning user (past the onboarding) opens a category before any ad is due
# (the grid, screenshot kept), goes home, and opens it again once ads are due: the test
# interstitial covers the grid. The back key does nothing while the ad counts down; once its
# close button shows, the back key closes it and the user is back on the grid, not home.
# Closing the grid then brings the loading overlay and the next interstitial, closed with its
# close button, and the user is home. The local networks are scripted to fill every request at
# once and to allow an interstitial eight seconds after the last.
#
# Checks: every screenshot shows a drawn screen unlike the one before; the ad's screenshots
# show the test ad (its dark backdrop) and the screens after it match the ones it covered.
# TINTORA_E2E_KEEP=DIR keeps the screenshots.
#
# Usage: journey_ads.sh TINTORA [WxH]
source "$(dirname "$0")/lib.sh"
bin="$1"
size="${2:-540x960}"
W=${size%x*}; H=${size#*x}
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 150 xvfb-run -a -s "-screen 0 $((W + 40))x$((H + 40))x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
data="$scratch/data"
gallery="$scratch/gallery"
app_args=()
source "$(dirname "$0")/journey_lib.sh"

cat >"$scratch/ads.json" <<'JSON'
{"admobNetwork": {"fillRate": 1, "loadLatencySeconds": 0.2, "initLatencySeconds": 0.2, "closeDelaySeconds": 3},
 "maxNetwork": {"fillRate": 1, "loadLatencySeconds": 0.2, "initLatencySeconds": 0.2, "closeDelaySeconds": 3}}
JSON
echo '{"TIME_ADS_CAPPING_REWARD": 600, "TIME_ADS_CAPPING_INTER": 8, "isUseMediationTurn": true}' >"$scratch/remote.json"
export TINTORA_AD_SETTINGS="$scratch/ads.json" TINTORA_REMOTE_SETTINGS="$scratch/remote.json"
# A returning user: the onboarding is behind them, so the app opens on home.
mkdir -p "$data/SaveFolder"
echo '{"isFirstTime": false}' >"$data/SaveFolder/GameData"

backdrop=1E1E2A # the test ad's backdrop, beside its card
# The back key as a finger on Android's back button gives it: down for a moment, then up.
back() {
  timeout 5 xdotool windowfocus "$wid" || true
  timeout 5 xdotool keydown Escape sleep 0.1 keyup Escape || fail "back key"
}
# True when the last screenshot shows the test ad.
ad_shown() { near "$(colour_at 40 960)" "$backdrop" 6; }
# Fails unless the last screenshot matches the file $1 (what the ad covered) within $2.
same_as() {
  local diff; diff=$(compare -metric AE -fuzz 8% "$1" "$last" null: 2>&1 | awk '{printf "%d", $1}' || true)
  [ "${diff:-0}" -lt $(( W * H / 50 )) ] || fail "$2 ($diff pixels differ)"
}
started=$(date +%s)
start
alive "start"
shot home
home_shot="$last"
tap 280 500                               # Animals: no ad is due yet (8 s after the launch)
shot grid
grid_shot="$last"
ad_shown && fail "an ad covered the grid before any was due (the start took $(( $(date +%s) - started )) s)"
tap 120 124                               # the grid's back button: home
while [ $(( $(date +%s) - started )) -lt 10 ]; do sleep 0.2; done # past the eight seconds
tap 280 500                               # Animals again: the category's interstitial
shot ad
ad_shown || fail "no test ad over the grid (at 40,960: $(colour_at 40 960))"
back                                      # during the countdown: nothing
settle
grab "$scratch/ad-after-back.png"; last="$scratch/ad-after-back.png"
ad_shown || fail "the back key closed the ad before its close button showed"
sleep 3                                   # the close button shows
back
settle
shot back-on-grid
ad_shown && fail "the back key did not close the ad once its close button showed"
same_as "$grid_shot" "closing the ad did not land back on the grid"

sleep 5                                   # the next interstitial is due
tap 120 124                               # closing the grid: the loading overlay, then the ad
sleep 1.8; settle
shot second-ad
ad_shown || fail "no interstitial after closing the grid"
sleep 3
tap 970 110                               # its close button
shot home-again
ad_shown && fail "the close button did not close the ad"
same_as "$home_shot" "closing the second ad did not land on home"
kill -TERM "$pid"
set +e; wait "$pid"; code=$?; set -e
[ "$code" = 0 ] || { tail -30 "$scratch/out"; fail "exit code $code after SIGTERM"; }
grep -q '"event":"ad_impression".*"network_type":"test"' "$data/analytics.jsonl" ||
  fail "the test ads logged no impression marked as a test network's"
echo "journey with ads $size: ok ($shots screenshots, $(( $(date +%s) - started )) s)"
