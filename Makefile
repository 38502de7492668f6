# Quick start on a fresh Debian 12 machine:  make run   |   make test
PRESET ?= default
BUILD_DIR_default := build
BUILD_DIR_ci := build-ci
BUILD_DIR_release := build-release
BUILD_DIR_asan := build-asan
BUILD_DIR := $(BUILD_DIR_$(PRESET))
ARGS ?=


.PHONY: deps configure build run test sim bench format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake --preset $(PRESET); fi

build: configure
	cmake --build --preset $(PRESET)

run: build
	$(BUILD_DIR)/bin/chaatara

test: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --preset $(PRESET)

sim: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $(BUILD_DIR)/bin/chaatara-sim $(ARGS)

bench: deps
	@if [ ! -f build-release/build.ninja ]; then cmake --preset release; fi
	cmake --build --preset release
	@for b in build-release/bin/bench_*; do echo "== $$b"; $$b; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-ci build-release build-asan
