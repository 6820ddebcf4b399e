# Entry points: `make run` and `make test` do every set-up step themselves and are quick when
# nothing changed (packages are only queried, the build is incremental).
JOBS ?= $(shell nproc)

.PHONY: all setup run test asan bench format clean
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

asan: build-asan
	ctest --preset asan -j $(JOBS)

bench: configure-bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks.sh build/bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
