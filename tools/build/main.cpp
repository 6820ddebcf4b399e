// korvana-build: prints the normalised planner codes and the totals for codes, a level and a
// filter.
#include "BuildTool.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvana-build"));
    const QString program = QStringLiteral("korvana-build");

    const auto parsed = ParseBuildCommandLine(QCoreApplication::arguments());
    if (parsed.mAction != engine::CommandLineAction::Run) {
        return engine::FinishCommandLine(parsed.mAction, program, parsed.mText);
    }
    QString output;
    QString error;
    const int exit = RunBuild(parsed.mOptions, output, error);
    if (exit != BuildOk) {
        return engine::FinishCommandLine(engine::CommandLineAction::Fail, program, error);
    }
    QTextStream(stdout) << output;
    return BuildOk;
}
