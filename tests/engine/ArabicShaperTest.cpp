/*
 * Checks how Arabic text is turned into the joined letter forms and left-to-right order needed for
 * drawing. Inputs are short strings in reading order, built from bare letters, and results are
 * compared as code points, so both the chosen form and its position count. The remaining tests
 * cover the detection of right-to-left letters and the override marks that are put around lines
 * and taken off again.
 */
#include "engine/ArabicShaper.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

using engine::HasRightToLeft;
using engine::ShapeArabic;
using engine::WithLeftToRightOverride;
using engine::WithoutDirectionMarks;

constexpr char16_t kBeh = 0x0628;
constexpr char16_t kTeh = 0x062A;
constexpr char16_t kLam = 0x0644;
constexpr char16_t kAlef = 0x0627;
constexpr char16_t kFatha = 0x064E;

QString Of(std::initializer_list<char16_t> units) {
    QString text;
    for (const char16_t unit : units) {
        text.append(QChar(unit));
    }
    return text;
}

/// The code points of `text`, so a failure shows which form came out.
QList<uint> CodePoints(const QString& text) {
    return text.toUcs4();
}

TEST(ShapeArabic, GivesContextualFormsInVisualOrder) {
    // Beh then teh: beh takes its initial form, teh its final form, and the word is reversed.
    EXPECT_EQ(CodePoints(ShapeArabic(Of({kBeh, kTeh}))), (QList<uint>{0xFE96, 0xFE91}));
    // Three behs: initial, medial, final, reversed.
    EXPECT_EQ(CodePoints(ShapeArabic(Of({kBeh, kBeh, kBeh}))),
              (QList<uint>{0xFE90, 0xFE92, 0xFE91}));
    // A letter with no neighbours takes its isolated form.
    EXPECT_EQ(CodePoints(ShapeArabic(Of({kBeh}))), (QList<uint>{0xFE8F}));
}

// Two letters become one code point, so the result can be shorter than the input. After beh the
// ligature takes its final form, 0xFEFC in place of 0xFEFB.
TEST(ShapeArabic, JoinsLamAndAlefIntoOneLigature) {
    EXPECT_EQ(CodePoints(ShapeArabic(Of({kLam, kAlef}))), (QList<uint>{0xFEFB}));
    EXPECT_EQ(CodePoints(ShapeArabic(Of({kBeh, kLam, kAlef}))), (QList<uint>{0xFEFC, 0xFE91}));
}

TEST(ShapeArabic, DropsDiacriticMarks) {
    EXPECT_EQ(ShapeArabic(Of({kBeh, kFatha, kTeh})), ShapeArabic(Of({kBeh, kTeh})));
}

// The digits come last in reading order and so land on the left, but 12 must not turn into 21.
TEST(ShapeArabic, KeepsWesternDigitsInReadingOrder) {
    const QString logical = Of({kBeh, kTeh}) + " 12";
    EXPECT_EQ(CodePoints(ShapeArabic(logical)), (QList<uint>{'1', '2', ' ', 0xFE96, 0xFE91}));
}

TEST(ShapeArabic, ReordersEachLineOnItsOwn) {
    const QString word = Of({kBeh, kTeh});
    EXPECT_EQ(ShapeArabic(word + "\n" + word), ShapeArabic(word) + "\n" + ShapeArabic(word));
}

TEST(ShapeArabic, LeavesTextWithoutRightToLeftLettersUnchanged) {
    for (const QString& text : {QString(), QString("Hello 123"), QString("a|b\r\nc"),
                                QString::fromUtf8("Привет, 世界")}) {
        EXPECT_EQ(ShapeArabic(text), text);
    }
}

TEST(HasRightToLeft, FindsArabicAndHebrewLettersOnly) {
    EXPECT_TRUE(HasRightToLeft(Of({kBeh})));
    EXPECT_TRUE(HasRightToLeft(QString::fromUtf8("abc שלום")));
    EXPECT_FALSE(HasRightToLeft(QString::fromUtf8("abc 123 Привет")));
    EXPECT_FALSE(HasRightToLeft(QString()));
}

// Each line gets its own pair because an override ends with its paragraph; an empty line gets
// none.
TEST(LeftToRightOverride, WrapsEveryNonEmptyLineAndComesOffAgain) {
    const QString wrapped = WithLeftToRightOverride("ab\n\ncd");
    EXPECT_EQ(wrapped, QString("\u202Dab\u202C\n\n\u202Dcd\u202C"));
    EXPECT_EQ(WithoutDirectionMarks(wrapped), "ab\n\ncd");
    EXPECT_EQ(WithLeftToRightOverride(QString()), QString());
}

} // namespace
