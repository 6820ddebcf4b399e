#pragma once
// The cost fields of a research level or of the planned research: each an icon and a count in
// the short form (1.5k, 12M), shown only while its count is above 0; the research time shortened
// by the boost, green while a boost is set. The detail page and the totals panel each have one;
// the scene owns the widgets.
// Ownership: `mGrid` is the layout of a widget its Qt parent owns; not owned here.
#include "academy/research/model/AcademyItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <array>

struct GuiResearchCosts {
    /// The costs in the order they are shown.
    enum Cost { Food, Stone, Wood, Ore, Gold, Anima, Might, ArchaicTome, Technolabes, Time, Count };
    /// The count of `cost` in `level`.
    static int32_t CountOf(const AcademyItemLevel& level, Cost cost);
    /// The picture file of `cost`'s icon.
    static QString PictureOf(Cost cost);

    /// Shows `level`'s costs and its time shortened by `boost`; the fields shown stand in
    /// `mGrid`'s cells in cost order, `mColumns` to a row, the time last.
    void Show(const AcademyItemLevel& level, float boost) const;

    /// Each cost's field (shown or hidden) and its count.
    std::array<QPointer<QWidget>, Count> mFields;
    std::array<QPointer<QLabel>, Count> mValues;
    QPointer<QWidget> mGridOwner;
    QGridLayout* mGrid = nullptr;
    int mColumns = 1;
};
