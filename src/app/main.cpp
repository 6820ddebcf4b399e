// korvana: the Tavrenor companion app.
#include "app/App.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvana"));
    QApplication::setOrganizationName(QStringLiteral("Korvana"));

    const auto parsed = App::ParseCommandLine(QApplication::arguments());
    if (parsed.mAction != engine::CommandLineAction::Run) {
        return engine::FinishCommandLine(parsed.mAction, QStringLiteral("korvana"), parsed.mText);
    }
    App app(parsed.mOptions);
    return app.Run();
}
