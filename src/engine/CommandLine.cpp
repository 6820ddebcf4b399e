/*
 * Turns a program's arguments into an action with a text, and that pair into output and an exit
 * code. ParseStandardOptions sets the text for every action but Run; FinishCommandLine takes both
 * and picks the stream. QuotedInput stands apart and makes user input fit to quote in a message.
 */
#include "engine/CommandLine.h"

#include "protocol/BuildConstants.h"

#include <QTextStream>

namespace engine {

CommandLineAction ParseStandardOptions(QCommandLineParser& parser, const QStringList& arguments,
                                       QString& text) {
    parser.addHelpOption();
    parser.addVersionOption();
    // parse() only reports, where process() would print and exit by itself. Errors are checked
    // first, so an unknown option beside --help gives Fail.
    if (!parser.parse(arguments)) {
        text = parser.errorText();
        return CommandLineAction::Fail;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        text = parser.helpText();
        return CommandLineAction::ShowHelp;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        const QString program = arguments.isEmpty() ? QString() : arguments.first();
        // Keeps what follows the last slash: "/usr/bin/app" gives "app".
        text = VersionText(program.section(u'/', -1));
        return CommandLineAction::ShowVersion;
    }
    return CommandLineAction::Run;
}

QString VersionText(const QString& program) {
    return QStringLiteral("%1 %2").arg(program).arg(protocol::Version);
}

int FinishCommandLine(CommandLineAction action, const QString& program, const QString& text) {
    switch (action) {
    case CommandLineAction::ShowHelp:
    case CommandLineAction::ShowVersion:
        QTextStream(stdout) << text.trimmed() << '\n';
        return 0;
    case CommandLineAction::Fail:
        QTextStream(stderr) << program << ": " << text << "\nTry '" << program << " --help'.\n";
        return 2;
    case CommandLineAction::Run:
        break;
    }
    return 0;
}

QString QuotedInput(const QString& input) {
    constexpr qsizetype kShown = 40;
    QString quoted;
    for (const QChar c : input.left(kShown)) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            quoted += c;
        }
    }
    if (input.size() > kShown) {
        quoted += QStringLiteral("...");
    }
    return u'"' + quoted + u'"';
}

} // namespace engine
