// The floor korvana-build is measured against: a Qt Core program that starts, prints a line and
// ends, as a command-line tool does at the least.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream(stdout) << QCoreApplication::applicationName() << '\n';
    return 0;
}
