# make run   - set up, build and start the game
# make test  - set up, build and run every test, then again under
#              AddressSanitizer and UndefinedBehaviorSanitizer
# make bench - start-up time of the game against a bare Qt window, its
#              memory after start-up, its CPU use while idle, and the time
#              from a winning click to the painted new-score dialog

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

.PHONY: run test bench deps configure build build-game build-sanitize test-plain test-sanitize clean

run: build-game
	@scripts/run-game.sh build/tumbrix

test: test-plain test-sanitize

# The builds of make test treat warnings as errors; make run and make build
# keep what the build folder was configured with.
test test-plain test-sanitize: WERROR = -DTUMBRIX_WERROR=ON

deps:
	@scripts/setup-deps.sh

configure: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR) >/dev/null

build: configure
	@cmake --build build -j $(JOBS)

build-game: configure
	@cmake --build build -j $(JOBS) --target tumbrix

build-sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTUMBRIX_SANITIZE=ON $(WERROR) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)

# Each test entry sets its own environment (see tests/CMakeLists.txt).
test-plain: build
	@cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize: build-sanitize
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)

# Built apart, with the tools that only the benchmark needs.
bench:
	@scripts/setup-deps.sh bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBRIX_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target tumbrix bare_window first_paint dialog_paint
	@bench/run-bench.sh build-bench

clean:
	rm -rf build build-sanitize build-bench
