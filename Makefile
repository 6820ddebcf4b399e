# Entry points: `make run` and `make test` do every set-up step themselves and are quick when
# nothing changed (packages are only queried, the build is incremental).
JOBS ?= $(shell nproc)

.PHONY: all setup run test soak asan bench load fuzz package format clean
# configure-<preset> and build-<preset> are steps, not files: keep make from deleting them.
.SECONDARY:

all: build-dev

setup:
	@scripts/setup.sh

# Configure once; later builds let CMake re-run itself when a CMakeLists changes.
configure-%: setup
	@[ -f build/$*/build.ninja ] || cmake --preset $*

build-%: configure-%
	cmake --build --preset $* -j $(JOBS)

run: build-dev
	scripts/run-local.sh build/dev

test: build-ci
	ctest --preset ci -j $(JOBS)

# The long forms of the lobby server's fault tests (25 kill -9 rounds, a longer stop under load):
# a few minutes, so not part of make test, which runs their short forms.
soak: build-ci
	KORVANA_SOAK=1 ctest --preset ci -j $(JOBS) -R 'server_tests\.LobbydFaultTest\.'

asan: build-asan
	ctest --preset asan -j $(JOBS)

bench: configure-bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks.sh build/bench

# korvana-lobbyd under load: 1,000 apps x 30 s of the mixed script, churn, flood and an abuser
# with a new device id a round (bench/lobby/README.md).
load: build-bench
	build/bench/bin/korvana_lobby_load mixed
	build/bench/bin/korvana_lobby_load churn
	build/bench/bin/korvana_lobby_load flood
	build/bench/bin/korvana_lobby_load abuse

# libFuzzer targets under clang with address and undefined-behaviour sanitizers, each run for
# FUZZ_SECONDS (60 unless set: `make fuzz FUZZ_SECONDS=600`).
FUZZ_SECONDS ?= 60
fuzz: build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzzers.sh build/fuzz

# Debian packages in build/package: korvana (the app and korvana-build) and korvana-lobbyd (the
# server and its systemd unit).
package: build-package
	cd build/package && cpack

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
