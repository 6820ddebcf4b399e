#pragma once
// The command-line pattern every Korvana program follows (the app, korvana-build and, in standard
// C++, korvana-lobbyd): reading the arguments gives an action; --help and --version print their
// text on standard output and end with 0, a bad argument prints the reason and a hint on standard
// error and ends with 2, and only Run goes on.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace engine {

enum class CommandLineAction { Run, ShowHelp, ShowVersion, Fail };

template <class Options> struct ParsedCommandLine {
    CommandLineAction mAction = CommandLineAction::Run;
    Options mOptions{};
    /// The help or version text, or what was wrong.
    QString mText;
};

/// Parses `arguments` (program name first) with `parser`, to which it adds --help and --version.
/// Run when the options may be read from `parser`; otherwise the action and `text`.
CommandLineAction ParseStandardOptions(QCommandLineParser& parser, const QStringList& arguments,
                                       QString& text);
/// "PROGRAM VERSION", the text of --version.
QString VersionText(const QString& program);
/// Prints the text of an action other than Run where it belongs and returns the exit code.
int FinishCommandLine(CommandLineAction action, const QString& program, const QString& text);
/// `input` as an error message may quote it: at most 40 characters, control characters escaped,
/// "..." when cut, in quotes. Keeps a pasted page of text, or a terminal escape, out of the
/// message.
QString QuotedInput(const QString& input);

} // namespace engine
