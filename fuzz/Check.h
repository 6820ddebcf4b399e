#pragma once
// The contract checks of the fuzz targets. A broken contract ends the run the way a crash does, so
// libFuzzer keeps the input that broke it and the corpus replay in `make test` fails; unlike
// assert() it also holds in optimised builds.
#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// Aborts with `contract` and the caller's place when `holds` is false. (The builtins stand in for
/// std::source_location, which clang 14 cannot provide with this standard library.)
inline void Check(bool holds, const char* contract, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
    if (!holds) {
        std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, contract);
        std::abort();
    }
}

} // namespace fuzz
