#pragma once
// An operator command of the real korvana-lobbyd, run to its end.

#include "LobbyTestSupport.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lobbytest {

/// What a command printed and how it ended.
struct OperatorRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs `korvana-lobbyd args...` and waits for its end; its output goes through files in `dir`.
inline OperatorRun RunLobbyd(std::vector<std::string> args, const std::filesystem::path& dir) {
    args.insert(args.begin(), KORVANA_LOBBYD_PATH);
    const auto outFile = dir / "operator.out";
    const auto errFile = dir / "operator.err";
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    OperatorRun run;
    {
        ChildProcess command(args, errFile, outFile);
        run.status = command.WaitExit(10000ms);
    }
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    run.out = read(outFile);
    run.err = read(errFile);
    return run;
}

} // namespace lobbytest
