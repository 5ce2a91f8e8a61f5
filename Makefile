# Build, run, test and install Стадиорама.
#   make run      install what the game needs, build the game and start it
#   make test     install what the tests need too, build everything, run every test
#   make install  install the game into $(PREFIX) (default /usr/local), stripped
#   make clean    remove the build folders
# RUN_WITH puts a command in front of the game, e.g. make run RUN_WITH='gdb --args'.

PREFIX ?= /usr/local
BUILD ?= build
CMAKE_OPTIONS ?= -DSTADIORAMA_SHELL=ON -DSTADIORAMA_BENCHMARKS=ON -DSTADIORAMA_SANITIZE=OFF
JOBS ?= $(shell nproc)
RUN_WITH ?=

.PHONY: all setup setup-test game build run test install clean

all: game

setup:
	bash scripts/setup

setup-test:
	bash scripts/setup --test

# Ninja makes reconfiguring cheap, so it runs every time; the generator is
# given only for a new build folder, as CMake refuses to change it later.
# Without the test packages CMake leaves the tests and benchmarks out, so the
# game and its tests share one build folder.
define configure
	@if [ -f $(BUILD)/CMakeCache.txt ]; then \
	    cmake -S . -B $(BUILD) $(CMAKE_OPTIONS); \
	else \
	    cmake -S . -B $(BUILD) -G Ninja $(CMAKE_OPTIONS); \
	fi
endef

# The game alone.
game: setup
	$(configure)
	cmake --build $(BUILD) -j $(JOBS) --target stadiorama

# The game, the tests and the benchmarks.
build: setup-test
	$(configure)
	cmake --build $(BUILD) -j $(JOBS)

run: game
	$(RUN_WITH) ./$(BUILD)/stadiorama

test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

install: game
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# build-asan is .ci/run's, build-fuzz scripts/fuzz's.
clean:
	rm -rf $(BUILD) build-asan build-fuzz
