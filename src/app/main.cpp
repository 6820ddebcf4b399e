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
        QTextStream(stderr) << error << '\n';
        return error.startsWith(QStringLiteral("Usage")) ? 0 : 2;
    }
    App app(options);
    return app.Run();
}
