/*
 * Turns a set of planner codes into a text people can share, a header line followed by "label:
 * code" lines, and finds such a text again inside a longer message. Read skips what stands before
 * the header, then collects labelled lines until a second header or the end.
 */
#include "saves/model/BundleText.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace BundleText {

namespace {
/// `line` without white space around it and without the quote marks a reply puts in front.
QString Unquoted(const QString& line) {
    QString text = line.trimmed();
    // Trimmed again after each mark, so nested quotes such as "> > text" come down to "text".
    while (text.startsWith(u'>')) {
        text = text.mid(1).trimmed();
    }
    return text;
}

bool IsHeader(const QString& line) {
    return line.compare(kHeader, Qt::CaseInsensitive) == 0;
}
} // namespace

QString Write(const BuildCodes& codes) {
    QString text = kHeader + u'\n';
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        if (const std::optional<QString>& code = CodeOf(codes, planner.mPlanner)) {
            text += planner.mLabel + QStringLiteral(": ") + *code + u'\n';
        }
    }
    return text;
}

std::optional<BuildCodes> Read(const QString& text) {
    // Line feeds, carriage returns and the Unicode line separators all end a line.
    const QStringList lines =
        text.split(QRegularExpression(QStringLiteral("\r\n|[\n\r\u2028\u2029]")));
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const QString& line) { return IsHeader(Unquoted(line)); });
    if (header == lines.end()) {
        return std::nullopt;
    }
    BuildCodes codes;
    bool any = false;
    for (auto it = header + 1; it != lines.end(); ++it) {
        const QString line = Unquoted(*it);
        // A second header starts another build, whose codes must not mix with the first.
        if (IsHeader(line)) {
            break;
        }
        // The first colon ends the label, so a code may hold colons: "label: a:b" gives "a:b".
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) {
            continue;
        }
        const QString label = line.left(colon).trimmed();
        for (const SavedPlannerNames& planner : SavedPlanners()) {
            std::optional<QString>& code = CodeOf(codes, planner.mPlanner);
            // The first line for a planner wins; later ones with that label are ignored.
            if (!code && label.compare(planner.mLabel, Qt::CaseInsensitive) == 0) {
                code = line.mid(colon + 1).trimmed();
                any = true;
            }
        }
    }
    // A header with no known label below it counts as no build.
    return any ? std::optional(codes) : std::nullopt;
}

} // namespace BundleText
