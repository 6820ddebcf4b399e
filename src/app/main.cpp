// korvana: the Tavrenor companion app.
#include "app/App.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvana"));
    QApplication::setOrganizationName(QStringLiteral("Korvana"));

    AppOptions options;
    QString error;
    if (!App::ParseArguments(QApplication::arguments(), options, error)) {
        // --help is answered like an error (the app does not start) but is not one.
        const bool help = error.startsWith(QStringLiteral("Usage"));
        QTextStream(help ? stdout : stderr) << error << '\n';
        return help ? 0 : 2;
    }
    App app(options);
    return app.Run();
}
