#pragma once
// The bonus lines of a detail page (item, jewel, hero, familiar) and the block with their filter
// total: one line per bonus with name, value and filter contribution (BonusLine), on a familiar's
// page followed by a line per skill and its war line, the lines past the list hidden, the total
// shown only while it is above zero. Lines are made from the page's line
// template when a list is longer than the lines made so far. The widgets belong to the page's scene
// object; this class only fills, shows and hides them.
#include "planner/BonusLine.h"
#include "planner/model/ItemProperty.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class GuiBonusList {
public:
    /// The three texts of one line and the object that shows or hides the whole line.
    struct Line {
        QPointer<QWidget> mRoot;
        QPointer<QLabel> mParam;
        QPointer<QLabel> mValue;
        QPointer<QLabel> mFilter;
        /// The colour the name is drawn in; none for the style sheet's.
        QColor mNameColour;
    };
    using LineTemplate = std::function<Line()>;
    /// A familiar's war line: its war skill's name in its own colour with the war bonus.
    struct WarLine {
        QString mSkill;
        ItemProperty mBonus;
        QColor mColour;
    };

    GuiBonusList(LineTemplate lineTemplate, QLabel* filterTotal, QWidget* filterRoot);

    /// One line per bonus of `bonuses` (NONE entries are not shown), the rest hidden; the filter
    /// total block shows the candidate's filter score (FilterScore, what the candidate list
    /// shows for it) when it is above zero.
    void Show(const ItemProperties& bonuses);
    /// The bonus lines, then a line per name of `skills` (no value, no contribution), then, when
    /// given, the war line: the skill's name with its bonus's property, the value when above 0
    /// and its contribution by the bonus-line rules (none for a war bonus of NONE).
    void Show(const ItemProperties& bonuses, const QStringList& skills, const WarLine* war);
    /// Every line and the filter total block hidden.
    void Hide();

    /// The filter total of the last Show.
    float FilterTotal() const { return mFilterTotalValue; }
    const std::vector<Line>& Lines() const { return mLines; }

    QPointer<QLabel> mFilterTotal;
    QPointer<QWidget> mFilterRoot;

private:
    Line& LineAt(std::size_t index);
    /// Fills `line` with `text`, its name in `nameColour` with `tooltip`.
    void Put(Line& line, const BonusLine& text, const QColor& nameColour, const QString& tooltip);

    LineTemplate mLineTemplate;
    std::vector<Line> mLines;
    float mFilterTotalValue = 0.0f;
};
