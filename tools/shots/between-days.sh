#!/usr/bin/env bash
# Pictures of the screens between working days, in English, Hindi and
# Vietnamese (LANGS overrides the list): the main screen, the settings
# screen, the loading screen, the outside scene at two decoration levels, the upgrade window of a
# decoration, an ingredient and a piece of equipment (locked and levelled),
# the kitchen list and both pages of the tasks screen.
#
#   tools/shots/between-days.sh OUT_DIR [SIM]
#
# SIM is the chaatara-sim binary (default: build/bin/chaatara-sim of the
# checkout, or $CHAATARA_SIM). Each picture comes from its own run on a save
# made for it, with the same seed and clock, so the pictures repeat; a run
# that fails stops the script.
set -euo pipefail

out=${1:?usage: between-days.sh OUT_DIR [SIM]}
root=$(cd "$(dirname "$0")/../.." && pwd)
sim=${2:-${CHAATARA_SIM:-$root/build/bin/chaatara-sim}}
[ -x "$sim" ] || { echo "no sim at $sim" >&2; exit 2; }
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

work=$(mktemp -d /tmp/chaatara-shots-XXXXXX)
trap 'rm -rf "$work"' EXIT

# shot NAME LANG SIM-ARGS...: one run on a fresh save, the last frame kept.
shot() {
    local name=$1 lang=$2
    shift 2
    local data="$work/$name-$lang"
    if ! "$sim" --data-dir "$data" --no-log-file --lang "$lang" --seed 7 --clock 2026-12-23T10:30:00 \
        --seconds 10 "$@" \
        --screenshot "$out/$name-$lang.png" >"$work/$name-$lang.log" 2>&1; then
        echo "$name-$lang failed:" >&2
        grep -E 'chaatara-sim|ERROR' "$work/$name-$lang.log" >&2 || tail -5 "$work/$name-$lang.log" >&2
        exit 1
    fi
    echo "$out/$name-$lang.png"
}

outside=(--tap-button MainView/BtnGoToManage@0)
kitchen=("${outside[@]}" --tap-button StartView/BtnKitchen@0)
# Every decoration two levels up.
decorated=()
for id in 1001 1002 1003 1004 1005 1006; do decorated+=(--set-level "aroundings:$id=2"); done

for lang in ${LANGS:-en hi vi}; do
    shot main "$lang" --set-prop 1001=1234567 --set-prop 1002=25
    shot loading "$lang" --seconds 0.3
    shot settings "$lang" --tap-button MainView/BtnSetting@0
    shot outside-level0 "$lang" "${outside[@]}"
    shot outside-level2 "$lang" "${decorated[@]}" "${outside[@]}"
    shot upgrade-decoration "$lang" --set-prop 1001=5000 "${outside[@]}" --tap-button StartView/BtnUpgrade@0
    shot upgrade-decoration-top "$lang" --set-level aroundings:1001=4 "${outside[@]}" \
        --tap-button StartView/BtnUpgrade@0
    shot manage "$lang" "${kitchen[@]}"
    shot upgrade-ingredient "$lang" --set-prop 1001=5000 "${kitchen[@]}" \
        --scroll-to ManageView/Panel/List:Ingredient100101@0 \
        --tap-button ManageView/Panel/List/Content/Ingredient100101/Item/Button@0
    shot upgrade-equipment-locked "$lang" "${kitchen[@]}" \
        --scroll-to ManageView/Panel/List:Equipment1005@0 \
        --tap-button ManageView/Panel/List/Content/Equipment1005/Item/Button@0
    shot upgrade-equipment-level "$lang" --set-level equipment:1003=2 --set-prop 1001=20000 "${kitchen[@]}" \
        --scroll-to ManageView/Panel/List:Equipment1003@0 \
        --tap-button ManageView/Panel/List/Content/Equipment1003/Item/Button@0
    shot tasks "$lang" --tap-button MainView/BtnTask@0
    shot achievements "$lang" --tap-button MainView/BtnTask@0 --tap-button TaskView/TabAchievements@0
done
