// The app's command line: the same pattern as the other programs (help, version, a refused
// option), and the build settings it overrides.
#include "app/App.h"
#include "shell/BuildSettings.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Calls the parser inside the test process to see which action, text and options come back, then
// starts the built program to see what the process itself does. The lobby options are written to
// the shared build settings during parsing, so the destructor puts the defaults back for later
// tests; the settings path comes back in the options instead. The two process tests need no
// fixture, since a child process cannot change the settings held here.
class AppCommandLine : public testing::Test {
protected:
    ~AppCommandLine() override { BuildSettings::Current() = BuildSettings::Defaults(); }

    static engine::ParsedCommandLine<AppOptions> Parse(QStringList arguments) {
        // The parser is given the program name first, as the argument list of a real process has
        // it.
        arguments.prepend(QStringLiteral("korvana"));
        return App::ParseCommandLine(arguments);
    }
};

TEST_F(AppCommandLine, HelpAndVersionAreAnswersNotRuns) {
    const auto help = Parse({QStringLiteral("--help")});
    EXPECT_EQ(help.mAction, engine::CommandLineAction::ShowHelp);
    EXPECT_TRUE(help.mText.contains(QStringLiteral("--shots")));
    EXPECT_TRUE(help.mText.contains(QStringLiteral("Language:"))) << "how to choose the language";
    const auto version = Parse({QStringLiteral("--version")});
    EXPECT_EQ(version.mAction, engine::CommandLineAction::ShowVersion);
    EXPECT_EQ(version.mText, QStringLiteral("korvana 3189"));
}

TEST_F(AppCommandLine, ABadOptionFailsWithTheReason) {
    // A port out of range, a timeout that is no number and an unknown name are three different
    // ways to fail, and each must leave a text to show.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--lobby-port"), QStringLiteral("0")},
          QStringList{QStringLiteral("--lobby-timeout-ms"), QStringLiteral("soon")},
          QStringList{QStringLiteral("--no-such-option")}}) {
        const auto parsed = Parse(arguments);
        EXPECT_EQ(parsed.mAction, engine::CommandLineAction::Fail)
            << arguments.join(' ').toStdString();
        EXPECT_FALSE(parsed.mText.isEmpty());
    }
}

TEST_F(AppCommandLine, OptionsOverrideTheBuildSettings) {
    const auto parsed = Parse({QStringLiteral("--lobby-host"), QStringLiteral("10.0.0.2"),
                               QStringLiteral("--lobby-port"), QStringLiteral("6100"),
                               QStringLiteral("--settings"), QStringLiteral("/tmp/k.ini")});
    ASSERT_EQ(parsed.mAction, engine::CommandLineAction::Run);
    EXPECT_EQ(parsed.mOptions.mSettingsPath, QStringLiteral("/tmp/k.ini"));
    EXPECT_EQ(BuildSettings::Current().mLobbyServerHost, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(BuildSettings::Current().mLobbyBasePort, 6100);
}

TEST(AppProcess, HelpAndVersionAnswerWithoutADisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these gone, a Qt GUI application on Linux has no display to connect to, so the version
    // must be answered before one is created.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess version;
    version.setProcessEnvironment(environment);
    version.start(QStringLiteral(KORVANA_APP), {QStringLiteral("--version")});
    ASSERT_TRUE(version.waitForFinished(30000));
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_EQ(version.readAllStandardOutput().trimmed(), QByteArray("korvana 3189"));
}

TEST(AppProcess, ExitAfterFirstPaintEndsOnItsOwn) {
    // A fresh directory keeps the run from reading or changing the settings of whoever runs the
    // tests.
    QTemporaryDir settings;
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    // No lobby answers on this port: the first paint comes under the busy overlay all the same.
    app.start(QStringLiteral(KORVANA_APP),
              {QStringLiteral("--settings"), settings.filePath(QStringLiteral("s.ini")),
               QStringLiteral("--lobby-port"), QStringLiteral("9"),
               QStringLiteral("--exit-after-first-paint")});
    ASSERT_TRUE(app.waitForFinished(30000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace
