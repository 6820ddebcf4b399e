#pragma once
// Arabic for a renderer that only writes left to right: contextual letter forms in visual order,
// drawn with a left-to-right override so Qt does not reorder the text a second time.
#include <QString>

namespace engine {

/// Turns one line of text in logical order into its contextual (presentation) forms in visual
/// order, diacritic marks dropped and Western digits kept. Text without right-to-left letters comes
/// back unchanged. Line feeds split the text into paragraphs, each reordered on its own.
QString ShapeArabic(const QString& logical);

/// Wraps every line of `visual` in a left-to-right override (LRO ... PDF) so it is drawn exactly in
/// the order given.
QString WithLeftToRightOverride(const QString& visual);

/// Removes the override marks WithLeftToRightOverride added.
QString WithoutDirectionMarks(QString text);

/// True when `text` holds a right-to-left letter.
bool HasRightToLeft(const QString& text);

} // namespace engine
