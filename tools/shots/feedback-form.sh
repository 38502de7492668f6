#!/usr/bin/env bash
# Pictures of the feedback form in English and in Hindi with two pictures
# attached (a JPEG and a PNG made here), the address and a question typed.
# Nothing is sent: the mail settings name a local port and no server.
#
#   tools/shots/feedback-form.sh OUT_DIR [SIM]
#
# SIM is the chaatara-sim binary (default: build/bin/chaatara-sim of the
# checkout, or $CHAATARA_SIM). Needs ImageMagick's /usr/bin/convert.
set -euo pipefail

out=${1:?usage: feedback-form.sh OUT_DIR [SIM]}
root=$(cd "$(dirname "$0")/../.." && pwd)
sim=${2:-${CHAATARA_SIM:-$root/build/bin/chaatara-sim}}
[ -x "$sim" ] || { echo "no sim at $sim" >&2; exit 2; }
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

work=$(mktemp -d /tmp/chaatara-shots-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/pics"
/usr/bin/convert -size 800x600 gradient:'#F2A516'-'#B23A1A' -fill '#17706B' -draw 'circle 400,300 400,130' \
    "$work/pics/stall.jpg"
/usr/bin/convert -size 600x900 gradient:'#FFF2D6'-'#17706B' -fill '#D8402F' -draw 'roundrectangle 140,220 460,700 40,40' \
    "$work/pics/truck.png"
cat >"$work/mail.json" <<'JSON'
{"ToAddress": "support@chaatara.test", "FromAddress": "feedback@chaatara.test",
 "SMTPClientHost": "127.0.0.1", "SMTPClientPort": 9, "TimeoutSeconds": 5}
JSON

# shot LANG QUESTION
shot() {
    local lang=$1 question=$2 data="$work/data-$1"
    mkdir -p "$data"
    # A password for this throwaway folder only, so that the form counts as set up.
    printf 'screenshots-only\n' >"$data/mail-password"
    if ! "$sim" --data-dir "$data" --no-log-file --lang "$lang" --seed 7 --clock 2026-12-23T10:30:00 \
        --mail-config "$work/mail.json" --pictures-dir "$work/pics" --seconds 9 \
        --tap-button MainView/BtnSetting@0 --tap-button SettingView/BtnContact@0 \
        --type FeedbackView/InputEmail=player@example.com@0 --type "FeedbackView/InputQuestion=$question@0" \
        --tap-button FeedbackView/Doc0@0 --tap-button ImagePickerWindow/Pic0@0 \
        --tap-button FeedbackView/Doc1@0 --tap-button ImagePickerWindow/Pic1@0 \
        --screenshot "$out/feedback-$lang.png" >"$work/$lang.log" 2>&1; then
        echo "feedback-$lang failed:" >&2
        grep -E 'chaatara-sim|ERROR' "$work/$lang.log" >&2 || tail -5 "$work/$lang.log" >&2
        exit 1
    fi
    echo "$out/feedback-$lang.png"
}

shot en "The masala tea pot leaks after I upgrade it. See the two pictures."
shot hi "अपग्रेड के बाद मसाला चाय का बर्तन लीक होता है। दोनों तस्वीरें देखें।"
