# make run   - set up, build and start the game
# make test  - set up, build and run every test, then again under
#              AddressSanitizer and UndefinedBehaviorSanitizer

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

.PHONY: run test deps configure build build-game build-sanitize test-plain test-sanitize clean

run: build-game
	@scripts/run-game.sh build/tumbrix

test: test-plain test-sanitize

deps:
	@scripts/setup-deps.sh

configure: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build build -j $(JOBS)

build-game: configure
	@cmake --build build -j $(JOBS) --target tumbrix

build-sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTUMBRIX_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)

test-plain: build
	@cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: build-sanitize
	@cd build-sanitize && QT_QPA_PLATFORM=offscreen \
		UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-sanitize
