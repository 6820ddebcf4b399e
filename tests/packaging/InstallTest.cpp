// The build installed into a temporary prefix, as an operator or a package would have it: every
// file in its place, the unit naming the installed server, and the installed programs working.
#include "LobbyTestSupport.h"
#include "protocol/BuildConstants.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace {

using namespace lobbytest;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string FileText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Runs `args` to its end; its exit status, with what it wrote to standard output.
std::pair<int, std::string> RunToEnd(std::vector<std::string> args, const fs::path& scratch) {
    const fs::path output = scratch / "stdout";
    // Runs share one scratch directory and the same file names, so the old output is removed first
    // and cannot be taken for that of this run.
    fs::remove(output);
    ChildProcess process(std::move(args), scratch / "stderr", output);
    // The output is read after the process has ended, so the text is complete.
    const int status = process.WaitExit(60s);
    return {status, FileText(output)};
}

class InstallTest : public testing::Test {
protected:
    /// One install for every case: it copies the whole build.
    static void SetUpTestSuite() {
        // The directory must exist before the install starts, because Prefix and the output files
        // are derived from it.
        sDirectory = new TempDir;
        sInstall =
            RunToEnd({KORVANA_CMAKE, "--install", KORVANA_BUILD_DIR, "--prefix", Prefix().string()},
                     sDirectory->path());
    }
    static void TearDownTestSuite() {
        delete sDirectory;
        sDirectory = nullptr;
    }
    void SetUp() override {
        // A failed install stops each case here, before it runs a program of its own, so the
        // stderr file still holds what the install wrote.
        ASSERT_EQ(sInstall.first, 0) << FileText(sDirectory->path() / "stderr");
    }

    static fs::path Prefix() { return sDirectory->path() / "prefix"; }

    static inline TempDir* sDirectory = nullptr;
    static inline std::pair<int, std::string> sInstall;
};

TEST_F(InstallTest, PutsEveryFileInItsPlace) {
    struct Case {
        const char* path;
        bool program;
    };
    for (const Case& c :
         {Case{"bin/korvana", true}, Case{"bin/korvana-build", true},
          Case{"bin/korvana-lobbyd", true}, Case{"share/applications/korvana.desktop", false},
          Case{"share/icons/hicolor/scalable/apps/korvana.svg", false},
          Case{"lib/systemd/system/korvana-lobbyd.service", false},
          Case{"lib/systemd/system/korvana-lobbyd@.service", false},
          Case{"share/doc/korvana-lobbyd/README.md", false},
          Case{"share/korvana-lobbyd/heroes.json", false},
          Case{"share/korvana-lobbyd/Text/words_10.txt", false},
          Case{"share/korvana-lobbyd/Text/jewels_27.txt", false}}) {
        const fs::path path = Prefix() / c.path;
        EXPECT_TRUE(fs::is_regular_file(path)) << c.path;
        EXPECT_EQ(access(path.c_str(), X_OK) == 0, c.program) << c.path;
    }
}

TEST_F(InstallTest, InstalledProgramsAnswerVersion) {
    for (const char* program : {"korvana", "korvana-build", "korvana-lobbyd"}) {
        const auto [status, output] =
            RunToEnd({(Prefix() / "bin" / program).string(), "--version"}, sDirectory->path());
        EXPECT_EQ(status, 0) << program;
        // The whole output is compared, so it has to be the program's name, one space, the
        // protocol version and a single line feed.
        EXPECT_EQ(output, std::string(program) + " " + std::to_string(protocol::Version) + "\n");
    }
}

TEST_F(InstallTest, TheUnitsRunTheInstalledServer) {
    // The one server on its file, and an instance of the template (one of several processes on
    // one database), which systemd-analyze verifies under an instance name.
    for (const char* name : {"korvana-lobbyd.service", "korvana-lobbyd@.service"}) {
        SCOPED_TRACE(name);
        const fs::path unit = Prefix() / "lib/systemd/system" / name;
        EXPECT_NE(
            FileText(unit).find("\nExecStart=" + (Prefix() / "bin/korvana-lobbyd").string() + "\n"),
            std::string::npos);
        EXPECT_NE(FileText(unit).find("\nProtectSystem=strict\n"), std::string::npos)
            << "the same hardening";
        if (!fs::exists("/usr/bin/systemd-analyze")) {
            GTEST_SKIP() << "systemd-analyze is not installed: the units' settings are not checked";
        }
        fs::path verified = unit;
        if (std::string(name).find('@') != std::string::npos) {
            verified = sDirectory->path() / "korvana-lobbyd@first.service";
            fs::copy_file(unit, verified, fs::copy_options::overwrite_existing);
        }
        // It names every setting it does not know, but exits 0 all the same.
        const fs::path messages = sDirectory->path() / "stderr";
        EXPECT_EQ(
            RunToEnd({"/usr/bin/systemd-analyze", "verify", verified.string()}, sDirectory->path())
                .first,
            0);
        EXPECT_EQ(FileText(messages), "");
    }
}

TEST_F(InstallTest, TheInstalledServerServesALoginAndStopsOnSigterm) {
    // Declared before the server, so it is destroyed after it and the database directory outlasts
    // the process that uses it.
    const TempDir state;
    const std::uint16_t port = FreeBasePort();
    ChildProcess server({(Prefix() / "bin/korvana-lobbyd").string(), "--port", std::to_string(port),
                         "--db", (state.path() / "lobby.sqlite").string(), "--heroes-file",
                         (Prefix() / "share/korvana-lobbyd/heroes.json").string(), "--texts-dir",
                         (Prefix() / "share/korvana-lobbyd/Text").string()},
                        state.path() / "lobbyd.log");
    TestPeer peer;
    // The server may still be starting: each attempt waits up to two seconds.
    bool connected = false;
    for (int attempt = 0; attempt < 3 && !connected; ++attempt) {
        connected = peer.Connect(port);
    }
    ASSERT_TRUE(connected) << FileText(state.path() / "lobbyd.log");
    // A login reply shows that the installed server runs with the heroes file and the texts from
    // the prefix, not those of the source tree.
    EXPECT_TRUE(ReadLoginReply(peer.Ask(Login().Build())).has_value());
    server.Signal(SIGTERM);
    // Status 0 means that the server handled the signal and ended by itself.
    EXPECT_EQ(server.WaitExit(), 0) << FileText(state.path() / "lobbyd.log");
}

} // namespace
