#pragma once
// The text a player shares a whole build as, in a forum post or a chat: a header line naming the
// app, then one line per planner with its label, a colon and its code (planners without a code are
// left out). Example:
//   Korvana build
//   wardrobe: 0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF
//   heroes: 3@12
// Reading is lenient, as posts and chats change a text around the build: lines before the header
// are skipped, and so are lines after it that do not start with a planner's label and a colon;
// labels are read in any case; white space around labels and codes, and quote marks ("> ") in
// front of a line, are dropped; a label given twice keeps its first code; a second header ends the
// build. A code is the rest of its line, colons included, and may be empty.
#include "saves/model/SavedPlanners.h"

#include <QString>
#include <optional>

namespace BundleText {

/// The header line.
inline const QString kHeader = QStringLiteral("Korvana build");

/// The text of `codes`: the header and a line per planner with a code, in load-all order, each
/// line ended by a line feed.
QString Write(const BuildCodes& codes);
/// The codes of the first build in `text`: nothing when it has no header, or no planner line
/// after its header.
std::optional<BuildCodes> Read(const QString& text);

} // namespace BundleText
