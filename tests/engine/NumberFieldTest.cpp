// A whole-number field that groups its digits as the player types: keys, pastes and texts set
// show grouped in the display language's style, the number read stays invariant, Backspace and
// Delete next to a separator take the digit beyond it, and a change of language regroups.
#include "engine/NumberField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Works on a bare QLineEdit that is never shown; events are sent straight to it, so no window or
// focus is needed.
class NumberFieldTest : public ::testing::Test {
protected:
    // The field takes at most 12 digits; separators do not count towards that.
    NumberFieldTest() { engine::GroupDigitsAsTyped(&mField, 12); }
    // The tests change the default locale, which is shared by the whole process, so it is put back
    // for the tests that run after them.
    ~NumberFieldTest() override { QLocale::setDefault(mLocale); }

    // sendEvent delivers the key before it returns, so the text and cursor can be read at once
    // without running an event loop.
    void Press(Qt::Key key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&mField, &press);
    }
    void Type(const QString& digits) {
        // Qt's key codes for 0 to 9 equal the characters' code points, which makes the cast valid
        // for digits only.
        for (const QChar digit : digits) {
            Press(static_cast<Qt::Key>(digit.unicode()), QString(digit));
        }
    }
    /// The text with `|` where the cursor stands.
    QString Shown() const {
        QString shown = mField.text();
        return shown.insert(mField.cursorPosition(), u'|');
    }

    // A default-constructed QLocale copies the default of that moment. As a member it is set
    // before a test body can change the default.
    const QLocale mLocale;
    QLineEdit mField;
};

TEST_F(NumberFieldTest, TypedDigitsGroupInTheDisplayLanguagesStyle) {
    struct Case {
        const char* name;
        QLocale locale;
        const char* shown;
    };
    const Case cases[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), "1,250,000|"},
        {"German", QLocale(QLocale::German, QLocale::Germany), "1.250.000|"},
        {"French", QLocale(QLocale::French, QLocale::France), "1\u202f250\u202f000|"},
    };
    // The locale is switched before the field is cleared and typed into, so the digits are grouped
    // in the new style from the first one on.
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        mField.clear();
        Type(QStringLiteral("1250000"));
        EXPECT_EQ(Shown(), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(engine::NumberText(&mField), QStringLiteral("1250000")) << c.name;
    }
}

// The separators of the pasted text need not be those of the display language: each of the four
// spellings ends up as the same digits, grouped the English way.
TEST_F(NumberFieldTest, APastedOrSetNumberOfAnyStyleReadsInvariant) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const char* pasted : {"1 250 000", "1,250,000", "1.250.000", "1250000"}) {
        mField.clear();
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        mField.paste();
        EXPECT_EQ(mField.text(), QStringLiteral("1,250,000")) << pasted;
        EXPECT_EQ(engine::NumberText(&mField), QStringLiteral("1250000")) << pasted;
    }
    mField.setText(QStringLiteral("48500000000"));
    EXPECT_EQ(mField.text(), QStringLiteral("48,500,000,000"));
    // Of the 16 digits the first 12 are kept and the last four dropped.
    mField.setText(QStringLiteral("1234567890123456"));
    EXPECT_EQ(engine::NumberText(&mField), QStringLiteral("123456789012"))
        << "digits past the limit go";
    mField.setText(QStringLiteral("12 apples"));
    EXPECT_EQ(engine::NumberText(&mField), QStringLiteral("12 apples"))
        << "left for the reader to refuse";
}

// Deleting just the separator would change nothing, since the regrouping puts it straight back and
// the key would seem dead.
TEST_F(NumberFieldTest, BackspaceAndDeleteBesideASeparatorTakeTheDigitBeyondIt) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* name;
        Qt::Key key;
        int cursor;
        const char* shown;
    };
    // The text is 1,250,000 each time. Cursor 6 is just after the second comma, so Backspace takes
    // the 0 before it and leaves 125,000. Cursor 5 is just before that comma, so Delete takes the
    // first 0 after it; four digits still precede the cursor, which gives 125,0|00.
    const Case cases[] = {
        {"Backspace after a separator", Qt::Key_Backspace, 6, "125|,000"},
        {"Delete before a separator", Qt::Key_Delete, 5, "125,0|00"},
        {"Backspace after a digit", Qt::Key_Backspace, 5, "125|,000"},
        {"Backspace after the first digit", Qt::Key_Backspace, 1, "|250,000"},
    };
    for (const Case& c : cases) {
        // Setting the text moves the cursor to the end, so the cursor has to be placed afterwards.
        mField.setText(QStringLiteral("1250000"));
        mField.setCursorPosition(c.cursor);
        Press(c.key);
        EXPECT_EQ(Shown(), QString::fromUtf8(c.shown)) << c.name;
    }
}

// The cursor in 125,000 stands after three digits; with the new 0 it follows four. The result is
// 1,250,000 with the cursor after its fourth digit, although a comma was added to the left of it.
TEST_F(NumberFieldTest, ADigitTypedInTheMiddleKeepsTheCursorAfterIt) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    mField.setText(QStringLiteral("125000"));
    mField.setCursorPosition(3);
    Type(QStringLiteral("0"));
    EXPECT_EQ(Shown(), QStringLiteral("1,250|,000"));
}

// The number is the same before and after, so listeners to textChanged must not take the new
// separators for typing by the player.
TEST_F(NumberFieldTest, AChangeOfLanguageRegroupsWithoutATextChange) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    mField.setText(QStringLiteral("1250000"));
    mField.setCursorPosition(5);
    int changes = 0;
    // Connected after setText, so that only signals from the regrouping are counted.
    QObject::connect(&mField, &QLineEdit::textChanged, [&changes] { ++changes; });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    engine::RegroupNumberFields();
    EXPECT_EQ(Shown(), QStringLiteral("1.250|.000"));
    EXPECT_EQ(changes, 0);
}

} // namespace
