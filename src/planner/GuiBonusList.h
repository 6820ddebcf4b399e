#pragma once
// The bonus lines of a detail page (item, jewel, hero, familiar) and the block with their filter
// total: one line per bonus with name, value and filter contribution (BonusLine), the lines past
// the list hidden, the total shown only while it is above zero. Lines are made from the page's line
// template when a list is longer than the lines made so far. The widgets belong to the page's scene
// object; this class only fills, shows and hides them.
#include "planner/model/ItemProperty.h"

#include <QLabel>
#include <QPointer>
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
    };
    using LineTemplate = std::function<Line()>;

    GuiBonusList(LineTemplate lineTemplate, QLabel* filterTotal, QWidget* filterRoot);

    /// One line per bonus of `bonuses` (NONE entries are not shown), the rest hidden; the filter
    /// total block shows the sum of the contributions when it is above zero.
    void Show(const ItemProperties& bonuses);
    /// Every line and the filter total block hidden.
    void Hide();

    /// The filter total of the last Show.
    float FilterTotal() const { return mFilterTotalValue; }
    const std::vector<Line>& Lines() const { return mLines; }

    QPointer<QLabel> mFilterTotal;
    QPointer<QWidget> mFilterRoot;

private:
    Line& LineAt(std::size_t index);

    LineTemplate mLineTemplate;
    std::vector<Line> mLines;
    float mFilterTotalValue = 0.0f;
};
