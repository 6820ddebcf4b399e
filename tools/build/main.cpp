// korvana-build: prints the normalised planner codes and the totals for codes, a level and a
// filter.
#include "BuildTool.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvana-build"));

    QString error;
    bool isHelp = false;
    const std::optional<BuildOptions> options =
        ParseBuildOptions(QCoreApplication::arguments(), error, isHelp);
    if (!options) {
        QTextStream(isHelp ? stdout : stderr) << error << '\n';
        return isHelp ? BuildOk : BuildBadInput;
    }
    QString output;
    const int exit = RunBuild(*options, output, error);
    if (exit != BuildOk) {
        QTextStream(stderr) << "korvana-build: " << error << '\n';
        return exit;
    }
    QTextStream(stdout) << output;
    return BuildOk;
}
