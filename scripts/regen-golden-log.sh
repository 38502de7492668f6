#!/bin/sh
# Writes tests/golden/startup_tasks.log anew from the scripted run of the
# golden log test. Usage: scripts/regen-golden-log.sh [BUILD_DIR] (default build).
# Read `git diff tests/golden` before committing what it wrote.
set -eu
build=${1:-build}
cmake --build "$build" --target test_e2e chaatara-sim
CHAATARA_WRITE_GOLDEN=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$build/bin/test_e2e" --gtest_filter='GoldenLogE2ETest.*'
git --no-pager diff --stat -- tests/golden
