#!/usr/bin/env bash
# Checks the engine's naming rule (.clang-tidy) on every source file under
# engine/, with the compile commands of a configured build directory.
#   scripts/tidy.sh [BUILD_DIR]   (default: build)
# Without clang-tidy it says so and exits 0. Exits non-zero on any name that
# breaks the rule, with the file and line of each.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

tidy="$(command -v clang-tidy || true)"
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is not installed; skipping the naming check"
  exit 0
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure the build first (cmake --preset default)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files 'engine/*.cpp')
jobs="${TIDY_JOBS:-$(nproc)}"
# One clang-tidy a file, in parallel; each prints only what it finds.
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 8 "$tidy" -p "$build" --quiet --extra-arg=-Wno-error 2>/dev/null >"$build/tidy.log" && status=0 || status=$?
if [ "$status" -ne 0 ] || grep -q 'warning:\|error:' "$build/tidy.log"; then
  grep -E 'warning:|error:' "$build/tidy.log" | sort -u
  echo "tidy: names that break the engine's naming rule (see .clang-tidy)" >&2
  exit 1
fi
echo "tidy: ${#files[@]} engine files follow the naming rule"
