#pragma once
// One slot of an equipment set shown outside the wardrobe (an exchange offer): the item's picture
// in the frame of its quality, or the empty frame. Reads the wardrobe's items; owns nothing but
// the parsed slot it shows.
#include "planner/wardrobe/model/ItemFromCode.h"

#include <QLabel>
#include <QPointer>

class GuiItemTypeView {
public:
    /// Item picture hidden, empty frame.
    void Clear();
    void OnStart() { Clear(); }
    /// Shows `pattern`: the wardrobe's item of this kind with that id, in the frame of the
    /// pattern's quality (the global quality when it has none); empty when no item has the id.
    void OnItemsChangedFromCode(const ItemFromCode& pattern);

    int mType = 0;
    QPointer<QWidget> mSlot;
    QPointer<QLabel> mItem;
    ItemFromCode mPattern;
};
