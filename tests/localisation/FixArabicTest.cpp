/*
 * Checks how Arabic text, stored shaped and in visual order, is broken into lines so that the
 * words read first end up on the first line. FixArabic and Compose depend on the language loaded
 * last, so each test loads one before calling them, and the fixture goes back to English
 * afterwards. The wrapping tests set a label's width, usually to three words, and compare the
 * lines with words cut from the stored paragraph. Direction marks are removed first wherever only
 * the words matter.
 */
#include "HeadlessApp.h"
#include "engine/ArabicShaper.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::WithoutDirectionMarks;

/// Six made-up words in logical (reading) order, and the paragraph as the tables store it: shaped,
/// in visual order.
const QString kLogical = QString::fromUtf8("بيت كتب قلم نور باب سمك");
// Initialised from kLogical, which must therefore stay above it. The word read first is the last
// one here.
const QString kParagraph = engine::ShapeArabic(kLogical);

// Counts in the order of the given list. For the six stored words, (3, 3) is the half read first
// and (0, 3) the half read last.
QString Words(const QStringList& words, int from, int count) {
    return words.mid(from, count).join(' ');
}

// Holds a word-wrapping label without a parent, whose width the tests set directly.
class FixArabicTest : public ::testing::Test {
protected:
    FixArabicTest() { mLabel.setWordWrap(true); }
    // The loaded language is shared by the whole process, so it is put back for the tests that
    // follow.
    ~FixArabicTest() override { LocalizeManager::LoadTextAssets(LocalizeManager::kEnglish); }

    /// Makes the label exactly wide enough for three words of the paragraph on a line.
    void FitThreeWords() {
        const QStringList visual = kParagraph.split(' ');
        const QFontMetricsF metrics(mLabel.font());
        // The label lays the paragraph out with its words reversed, in reading order.
        QStringList reading = visual;
        std::reverse(reading.begin(), reading.end());
        // Either half may be the wider one, and both have to fit on a line of their own.
        const qreal three = std::max(metrics.horizontalAdvance(Words(reading, 0, 3)),
                                     metrics.horizontalAdvance(Words(reading, 3, 3)));
        const qreal four = metrics.horizontalAdvance(Words(reading, 0, 4));
        // If four words fitted too, the paragraph would break after the fourth and the expected
        // lines would not hold.
        ASSERT_LT(three + 2, four) << "the words must be wide enough to tell three from four";
        // Rounded up with 2 pixels to spare, so that rounding does not push the third word down:
        // 100.4 becomes 103.
        mLabel.setFixedWidth(static_cast<int>(std::ceil(three)) + 2);
    }

    QLabel mLabel;
};

TEST_F(FixArabicTest, OtherLanguagesWriteTheTextUnchanged) {
    for (const int language : {LocalizeManager::kEnglish, 30, 40}) {
        LocalizeManager::LoadTextAssets(language);
        // Far too narrow for the text, so wrapping would show at once if it were applied to these
        // languages. The newline between the paragraphs must survive as well.
        mLabel.setFixedWidth(10);
        const QString text = kParagraph + "\n" + kParagraph;
        LocalizeManager::FixArabic(&mLabel, text);
        EXPECT_EQ(mLabel.text(), text) << language;
    }
}

TEST_F(FixArabicTest, AOneLineParagraphIsWrittenUnchanged) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    // Wide enough for all six words, so no line break may be added.
    mLabel.setFixedWidth(2000);
    LocalizeManager::FixArabic(&mLabel, kParagraph);
    EXPECT_EQ(WithoutDirectionMarks(mLabel.text()), kParagraph);
    EXPECT_NE(mLabel.text(), kParagraph) << "drawn with a left-to-right override";
}

TEST_F(FixArabicTest, AWrappedParagraphStartsWithItsFirstWords) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    FitThreeWords();
    LocalizeManager::FixArabic(&mLabel, kParagraph);
    // Visual order puts the first words read at the end of the stored string.
    const QStringList visual = kParagraph.split(' ');
    // Words() returns fewer words without complaint if the list is too short, so the count is
    // checked before the halves are compared.
    ASSERT_EQ(visual.size(), 6);
    // Breaking the stored string from its left end would put words 0 to 2, the end of the
    // sentence, on the first line. The right result has words 3 to 5 there.
    EXPECT_EQ(WithoutDirectionMarks(mLabel.text()).split('\n'),
              (QStringList{Words(visual, 3, 3), Words(visual, 0, 3)}));
    // In reading order: the first three words, then the last three.
    EXPECT_EQ(engine::ShapeArabic(Words(kLogical.split(' '), 0, 3)), Words(visual, 3, 3));
}

TEST_F(FixArabicTest, EachParagraphIsLaidOutOnItsOwn) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    FitThreeWords();
    const QStringList visual = kParagraph.split(' ');
    // A paragraph that fills exactly one line. The one after it must start on a fresh line and
    // wrap as if it stood alone, which makes three lines in all.
    const QString firstThree = Words(visual, 3, 3);
    LocalizeManager::FixArabic(&mLabel, firstThree + "\n" + kParagraph);
    EXPECT_EQ(WithoutDirectionMarks(mLabel.text()).split('\n'),
              (QStringList{firstThree, Words(visual, 3, 3), Words(visual, 0, 3)}));
}

TEST_F(FixArabicTest, AStoredEntryWithItsDirectionMarksIsLaidOutTheSameWay) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    FitThreeWords();
    // The marks must neither count as part of a word nor change where the lines break, so the
    // result equals that of the unmarked paragraph.
    LocalizeManager::FixArabic(&mLabel, engine::WithLeftToRightOverride(kParagraph));
    const QStringList visual = kParagraph.split(' ');
    EXPECT_EQ(WithoutDirectionMarks(mLabel.text()).split('\n'),
              (QStringList{Words(visual, 3, 3), Words(visual, 0, 3)}));
}

TEST_F(FixArabicTest, ALabelInAPageNotShownYetWrapsAtTheWidthItsLayoutGivesIt) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    FitThreeWords();
    // Taken from the fitted label and given to the card below, so the same three words per line
    // are expected there.
    const int width = mLabel.width();
    QWidget page;
    page.hide();
    auto* card = new QWidget(&page);
    card->setFixedWidth(width);
    auto* column = new QVBoxLayout(card);
    // Without margins the message gets the card's full width; margins would leave it less than
    // three words need.
    column->setContentsMargins(0, 0, 0, 0);
    auto* message = new QLabel(card);
    message->setWordWrap(true);
    column->addWidget(message);

    // The page was never shown, so the message's own width has not been settled by its layout yet.
    // FixArabic has to find the width the layout will give it.
    LocalizeManager::FixArabic(message, kParagraph);
    const QStringList visual = kParagraph.split(' ');
    EXPECT_EQ(WithoutDirectionMarks(message->text()).split('\n'),
              (QStringList{Words(visual, 3, 3), Words(visual, 0, 3)}));
}

TEST_F(FixArabicTest, AWrappedLabelIsWrappedAgainWhenItsWidthChanges) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    // Qt holds back resize events for hidden widgets, so the label must be visible for the width
    // changes below to reach it at once.
    mLabel.show();
    // Laid out too narrow at first (say, while its page was hidden): a word a line.
    mLabel.setFixedWidth(1);
    LocalizeManager::FixArabic(&mLabel, kParagraph);
    ASSERT_EQ(WithoutDirectionMarks(mLabel.text()).split('\n').size(), 6);
    // Only the width changes here; FixArabic is not called again. The label has to be wrapped anew
    // from the original paragraph, and widening it to 2000 must join the lines again.
    FitThreeWords();
    const QStringList visual = kParagraph.split(' ');
    EXPECT_EQ(WithoutDirectionMarks(mLabel.text()).split('\n'),
              (QStringList{Words(visual, 3, 3), Words(visual, 0, 3)}));
    mLabel.setFixedWidth(2000);
    EXPECT_EQ(WithoutDirectionMarks(mLabel.text()), kParagraph);

    LocalizeManager::LoadTextAssets(LocalizeManager::kEnglish);
    LocalizeManager::FixArabic(&mLabel, QStringLiteral("plain"));
    mLabel.setFixedWidth(10);
    EXPECT_EQ(mLabel.text(), "plain") << "a text of another language is left as written";
}

/// Parts of a composed line: two shaped entries, a number, punctuation.
struct ComposeCase {
    const char* name;
    // In reading order, as the caller would put them together.
    QStringList parts;
    // The expected result from left to right, without direction marks.
    QString arabicVisual;
};

TEST_F(FixArabicTest, ComposedLinesKeepNumbersAndPunctuationInTheirPlaceInEitherDirection) {
    // The trailing space matters: in visual order it comes before the word, so it separates the
    // word from the number to its left.
    const QString level = engine::ShapeArabic(QString::fromUtf8("المستوى "));
    const QString name = engine::ShapeArabic(QString::fromUtf8("سعة"));
    const QString kind = engine::ShapeArabic(QString::fromUtf8("درع"));
    // In Arabic the parts run from right to left while the digits keep their order: {level, "60",
    // " ", kind} becomes kind, " ", "60", level. Spaces inside a part change sides and brackets
    // are mirrored, so " (", "-1", ")" after a name becomes "(-1) " before it.
    const ComposeCase cases[] = {
        {"a name and its colon", {name, ": "}, " :" + name},
        {"a number after a word, then a kind", {level, "60", " ", kind}, kind + " 60" + level},
        {"a negative number and brackets", {name, " (", "-1", ")"}, "(-1) " + name},
    };
    for (const ComposeCase& c : cases) {
        // Each case is composed under both languages, and each load must come before its Compose
        // call. English simply joins the parts.
        LocalizeManager::LoadTextAssets(LocalizeManager::kEnglish);
        EXPECT_EQ(LocalizeManager::Compose(c.parts), c.parts.join(QString()))
            << c.name << ": as written";
        LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
        const QString composed = LocalizeManager::Compose(c.parts);
        EXPECT_EQ(WithoutDirectionMarks(composed), c.arabicVisual) << c.name;
        EXPECT_EQ(composed, engine::WithLeftToRightOverride(c.arabicVisual))
            << c.name << ": drawn as composed";
    }
}

TEST(FixArabicInTheApp, TheFirstDialogIsWrappedAsItIsDrawn) {
    HeadlessAppOptions arabicDevice;
    // Set before the app is created, so that it starts up in Arabic and the dialog's text comes
    // from the Arabic table.
    arabicDevice.mSystemLanguage = LocalizeManager::kArabic;
    HeadlessApp app(arabicDevice);
    GuiPageOkCancel& dialog = *GuiPageOkCancel::Need();
    constexpr int kNoConnection = 27;
    dialog.Select(app.Window().mCurPage, kNoConnection, true, nullptr, 80, false, false, nullptr, 0,
                  9);
    // Kept before anything is drawn, since the label's text may be replaced once its real width is
    // known.
    const QString first = dialog.mMessage->text();
    // Drawing the scene lays every shown widget out; the message is then as wide as it is drawn.
    app.GetScene().Root()->grab();
    // Wraps the same text again at the drawn width. Equal lines mean the first wrapping had
    // already worked with the right width.
    LocalizeManager::FixArabic(dialog.mMessage, kNoConnection);
    EXPECT_EQ(WithoutDirectionMarks(first), WithoutDirectionMarks(dialog.mMessage->text()));
}

TEST_F(FixArabicTest, AWidgetThatDoesNotWrapKeepsEachParagraphOnOneLine) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    QPushButton button;
    // A label this narrow would get one word per line. A button does not wrap its text, so no
    // breaks may be added however little room there is.
    button.setFixedWidth(10);
    LocalizeManager::FixArabic(&button, kParagraph);
    EXPECT_EQ(WithoutDirectionMarks(button.text()), kParagraph);
}

TEST_F(FixArabicTest, EmptyTextStaysEmpty) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    // Old text is put in first, so the check shows that the empty text is really written. The
    // result has to be empty without direction marks too.
    mLabel.setText("old");
    LocalizeManager::FixArabic(&mLabel, QString());
    EXPECT_EQ(mLabel.text(), "");
}

TEST_F(FixArabicTest, ArabicTablesAreShapedAndMarkedForLeftToRightDrawing) {
    LocalizeManager::LoadTextAssets(LocalizeManager::kArabic);
    const QString entry = LocalizeManager::GetText(65);
    // An empty entry would let the loop below pass without looking at a single letter.
    ASSERT_FALSE(entry.isEmpty());
    // U+202D is the left-to-right override, which makes Qt draw the stored visual order as it
    // stands.
    EXPECT_TRUE(entry.startsWith(QChar(0x202D)));
    EXPECT_FALSE(entry.contains('\r'));
    for (const QChar c : WithoutDirectionMarks(entry)) {
        // U+0600 to U+06FF holds the unshaped Arabic letters; shaped ones lie in the presentation
        // form blocks outside it. Digits and punctuation of that range are allowed, because
        // isLetter is false for them.
        EXPECT_FALSE(c.isLetter() && c.unicode() >= 0x0600 && c.unicode() <= 0x06FF)
            << "letter U+" << std::hex << static_cast<int>(c.unicode())
            << " left in its logical form";
    }
}

} // namespace
