#!/usr/bin/env bash
# Seeds for each fuzzer, made from the shipped content: fuzz/make-corpus.sh OUT_DIR
# (one folder per fuzzer under OUT_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
res="$root/Assets/GameRes"
rm -rf "$out"
mkdir -p "$out"

# The save: a new game and a played one, written by the game.
mkdir -p "$out/fuzz_save"
cp "$root"/fuzz/corpus/save/*.dat "$out/fuzz_save/"

# Each table: its shipped file.
for file in "$res"/Table/*.json; do
  name="$(basename "$file" .json)"
  mkdir -p "$out/fuzz_table_$name"
  cp "$file" "$out/fuzz_table_$name/"
done

# View templates and scenes.
mkdir -p "$out/fuzz_prefab" "$out/fuzz_scene"
cp "$res"/Prefabs/UI/*.prefab "$out/fuzz_prefab/"
cp "$res"/Scenes/*.scene "$out/fuzz_scene/"
# Inputs that once broke a loader stay in the seeds.
cp "$root"/fuzz/corpus/regressions/*.prefab "$out/fuzz_prefab/"
cp "$root"/fuzz/corpus/regressions/*.prefab "$out/fuzz_scene/"

# Rich text: every localized text that carries a tag, one file each, and a few plain ones.
mkdir -p "$out/fuzz_richtext"
python3 - "$res/Table/l10n_tblocalization.json" "$out/fuzz_richtext" <<'PY'
import json, sys
rows = json.load(open(sys.argv[1], encoding="utf-8"))
texts = []
def walk(v):
    if isinstance(v, str):
        texts.append(v)
    elif isinstance(v, dict):
        for x in v.values(): walk(x)
    elif isinstance(v, list):
        for x in v: walk(x)
walk(rows)
tagged = [t for t in texts if "<" in t]
plain = [t for t in texts if "<" not in t][:8]
# The shipped texts wrapped in each kind of tag the labels take.
wraps = ["<b>{}</b>", "<i>{}</i>", "<size=48>{}</size>", "<size=+6>{}</size>", "<size=80%>{}</size>",
         "<color=#F2A516>{}</color>", "<color=\"#17706BCC\">{}</color>", "<link=\"terms\">{}</link>"]
seeds = sorted(set(tagged))[:40] + plain
seeds += [w.format(t) for w, t in zip(wraps, plain * 2)]
for i, t in enumerate(seeds):
    open(f"{sys.argv[2]}/text{i:03d}.txt", "w", encoding="utf-8").write(t)
PY
