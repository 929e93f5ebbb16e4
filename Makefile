# The two set-up commands: `make run` and `make test`. Both install what is
# missing, build incrementally and are fast when nothing changed. `make run`
# builds the program alone; `make test` builds everything (tests, tools,
# benchmarks) and runs the tests.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
JOBS ?= $(shell nproc)
SAMPLE_DIR ?= $(BUILD_DIR)/sample-tree
# Fuzzing: libFuzzer targets built with clang-19 under ASan/UBSan; each runs
# FUZZ_TIME seconds over a copy of its corpus (fuzz/corpus/<target> is never
# written), FUZZ_JOBS targets at a time. Corpora grown and crash artifacts
# are kept under FUZZ_OUT/<target>/.
FUZZ_DIR ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_JOBS ?= $(JOBS)
FUZZ_OUT ?= $(FUZZ_DIR)/fuzz-runs
# `make install` builds the program and installs it under PREFIX: the
# program in PREFIX/bin, the example systemd units of the resident daemon in
# PREFIX/share/doc/tarnwick/examples (DESTDIR is honoured for packaging).
PREFIX ?= /usr/local

.PHONY: deps program build run test asan-test fuzz install clean

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

program: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tarnwick

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: program
	@bash scripts/run-sample.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

$(ASAN_DIR)/build.ninja: | deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_BENCH=OFF

asan-test: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz: deps
	FUZZ_DIR=$(FUZZ_DIR) FUZZ_TIME=$(FUZZ_TIME) FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_OUT=$(FUZZ_OUT) \
	  JOBS=$(JOBS) bash scripts/fuzz-run.sh

install: program
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
