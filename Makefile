# Build, run, test and install Стадиорама.
#   make run      build and start the game
#   make test     build everything and run every test
#   make install  install into $(PREFIX) (default /usr/local)

PREFIX ?= /usr/local
BUILD ?= build
CMAKE_OPTIONS ?= -DSTADIORAMA_SHELL=ON -DSTADIORAMA_BENCHMARKS=ON -DSTADIORAMA_SANITIZE=OFF
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test install clean

all: build

setup:
	bash scripts/setup

# Ninja makes reconfiguring cheap, so it runs every time; the generator is
# given only for a new build folder, as CMake refuses to change it later.
configure: setup
	@if [ -f $(BUILD)/CMakeCache.txt ]; then \
	    cmake -S . -B $(BUILD) $(CMAKE_OPTIONS); \
	else \
	    cmake -S . -B $(BUILD) -G Ninja $(CMAKE_OPTIONS); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/stadiorama

test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) build-asan
