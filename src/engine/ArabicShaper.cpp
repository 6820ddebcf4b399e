/*
 * Converts logical-order text to visual order with FriBidi and handles the override marks that
 * keep Qt from reordering it. ShapeArabic() splits the text at line feeds and sends each line
 * through ShapeParagraph(). WithLeftToRightOverride() then wraps the visual text for drawing, and
 * WithoutDirectionMarks() takes the marks off again.
 */
#include "engine/ArabicShaper.h"

#include <QStringList>
#include <fribidi.h>
#include <vector>

namespace engine {

namespace {
constexpr QChar kLeftToRightOverride(0x202D);
constexpr QChar kPopDirectionalFormatting(0x202C);

QString ShapeParagraph(const QString& line) {
    // Lines without right-to-left letters skip everything below, so they also keep their combining
    // marks.
    if (!HasRightToLeft(line)) {
        return line;
    }
    // FriBidi works on whole code points, so surrogate pairs are joined first and the arrays below
    // hold one entry per code point, not per QChar.
    const QList<uint> ucs4 = line.toUcs4();
    std::vector<FriBidiChar> logical(ucs4.begin(), ucs4.end());
    const auto length = static_cast<FriBidiStrIndex>(logical.size());

    std::vector<FriBidiCharType> types(logical.size());
    std::vector<FriBidiBracketType> brackets(logical.size());
    std::vector<FriBidiLevel> levels(logical.size());
    std::vector<FriBidiArabicProp> joining(logical.size());
    fribidi_get_bidi_types(logical.data(), length, types.data());
    fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
    // The base direction is fixed to right-to-left, so a line that begins with a Latin word is
    // still laid out from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // FriBidi returns 0 on failure; the line then comes back unshaped, in logical order.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        return line;
    }
    fribidi_get_joining_types(logical.data(), length, joining.data());
    // Refines the joining types in place from each letter's neighbours. fribidi_shape() picks the
    // letter forms from them, so it has to run afterwards.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    std::vector<FriBidiChar> shaped = logical;
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length,
                  joining.data(), shaped.data());
    // Starts as the identity and is permuted along with the text, so map[i] becomes the logical
    // index of the character at visual position i. The loop below needs it because `types` stays
    // in logical order.
    std::vector<FriBidiStrIndex> map(logical.size());
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        map[static_cast<std::size_t>(i)] = i;
    }
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, types.data(), length, 0,
                             direction, levels.data(), shaped.data(), map.data()) == 0) {
        return line;
    }

    QString visual;
    visual.reserve(line.size());
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        // Diacritics off: combining marks (harakat) are dropped, as a renderer without them
        // would stack them badly.
        if (types[static_cast<std::size_t>(map[i])] == FRIBIDI_TYPE_NSM) {
            continue;
        }
        const char32_t code = shaped[i];
        visual.append(QString::fromUcs4(&code, 1));
    }
    return visual;
}
} // namespace

bool HasRightToLeft(const QString& text) {
    for (const QChar c : text) {
        const auto direction = c.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            return true;
        }
    }
    return false;
}

QString ShapeArabic(const QString& logical) {
    QStringList lines = logical.split('\n');
    for (QString& line : lines) {
        line = ShapeParagraph(line);
    }
    return lines.join('\n');
}

QString WithLeftToRightOverride(const QString& visual) {
    QStringList lines = visual.split('\n');
    for (QString& line : lines) {
        // An override ends with its paragraph, so a single pair around the whole text would cover
        // only the first line.
        if (!line.isEmpty()) {
            line = kLeftToRightOverride + line + kPopDirectionalFormatting;
        }
    }
    return lines.join('\n');
}

// Removes every such mark, including any that the text held before it was wrapped.
QString WithoutDirectionMarks(QString text) {
    text.remove(kLeftToRightOverride);
    text.remove(kPopDirectionalFormatting);
    return text;
}

} // namespace engine
