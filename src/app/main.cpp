// korvana: the Tavrenor companion app.
#include "app/App.h"
#include "app/shots/Shots.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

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
    if (const QString& shots = parsed.mOptions.mShotsDirectory; !shots.isEmpty()) {
        const QStringList files = Shots::RenderAll(app, shots);
        QTextStream(stdout) << files.join('\n') << '\n';
        return files.isEmpty() ? 1 : 0;
    }
    return app.Run();
}
