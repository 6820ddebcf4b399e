// korvana: the Tavrenor companion app.
#include "app/App.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char** argv) {
    // The command line is read before the window system is: --help and --version answer on a
    // machine without a display.
    engine::ParsedCommandLine<AppOptions> parsed;
    {
        QCoreApplication reading(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("korvana"));
        parsed = App::ParseCommandLine(QCoreApplication::arguments());
    }
    if (parsed.mAction != engine::CommandLineAction::Run) {
        return engine::FinishCommandLine(parsed.mAction, QStringLiteral("korvana"), parsed.mText);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvana"));
    QApplication::setOrganizationName(QStringLiteral("Korvana"));
    App app(parsed.mOptions);
    return app.Run();
}
