// The fuzz targets without libFuzzer: runs a target once over every input it is given (files, or
// folders read recursively, in name order) and over the empty input. This is how `make test` runs
// the committed corpora with the normal compiler: fast, deterministic, and a regression fails it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsUnder(const fs::path& path) {
    std::vector<fs::path> inputs;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
        std::sort(inputs.begin(), inputs.end());
    } else {
        inputs.push_back(path);
    }
    return inputs;
}

/// Runs the target on `bytes` from a buffer of exactly their size, so that a sanitizer build sees
/// a read past the input as the fuzzer would.
void RunOne(const std::vector<char>& bytes) {
    const auto buffer = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer.get());
    LLVMFuzzerTestOneInput(buffer.get(), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    std::size_t count = 0;
    RunOne({});
    ++count;
    for (int i = 1; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            // A new target may come before its seeds; it still runs the empty input.
            std::printf("%s: no corpus yet\n", argv[i]);
            continue;
        }
        for (const fs::path& input : InputsUnder(argv[i])) {
            std::ifstream file(input, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
            if (!file.good() && !file.eof()) {
                std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
                return 1;
            }
            RunOne(bytes);
            ++count;
        }
    }
    std::printf("%zu inputs replayed, every contract held\n", count);
    return 0;
}
