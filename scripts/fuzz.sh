#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset, clang) and runs each over
# its seed corpus. scripts/fuzz.sh SECONDS [libFuzzer options...]
#   SECONDS per target (default 20); extra options go to every target, e.g.
#   scripts/fuzz.sh 0 -runs=10000000 for a run of ten million inputs each.
# Without clang's libFuzzer it says so and exits 0: the default build and
# its tests never depend on it. Exits non-zero when a target finds a crash;
# the input is kept under build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true

if ! command -v clang++ >/dev/null 2>&1 ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer,address -o /dev/null - >/dev/null 2>&1; then
  echo "fuzz: clang with libFuzzer is not installed; skipping the fuzzers"
  exit 0
fi

if [ ! -f build-fuzz/build.ninja ]; then cmake --preset fuzz >/dev/null; fi
cmake --build --preset fuzz

corpus=build-fuzz/corpus
seeds=build-fuzz/seeds
bash fuzz/make-corpus.sh "$seeds"
mkdir -p "$corpus" build-fuzz/crashes
failed=0
for target in build-fuzz/fuzz/fuzz_*; do
  name="$(basename "$target")"
  mkdir -p "$corpus/$name"
  opts=(-rss_limit_mb=4096 -timeout=20 -print_final_stats=1 "-artifact_prefix=build-fuzz/crashes/$name-")
  [ "$seconds" != 0 ] && opts+=("-max_total_time=$seconds")
  echo "== $name"
  if ! ASAN_OPTIONS=detect_leaks=1 "$target" "${opts[@]}" "$@" "$corpus/$name" "$seeds/$name" \
      > "build-fuzz/$name.log" 2>&1; then
    echo "fuzz: $name failed; see build-fuzz/$name.log"
    tail -n 40 "build-fuzz/$name.log"
    failed=1
  fi
  grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "build-fuzz/$name.log" | tail -n 2 || true
done
exit "$failed"
