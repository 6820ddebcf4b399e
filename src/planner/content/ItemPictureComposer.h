#pragma once
// An item's picture, put together when it is first asked for: the picture of its kind of item (one
// of its slot kind's pictures: a bow, a staff, a hood...) with the emblem of its set over the lower
// right corner. Items have no pictures of their own, so a new item needs no new picture.
#include "planner/model/EnumItemSet.h"
#include "planner/model/EnumItemType.h"

#include <QHash>
#include <QPixmap>
#include <QSize>

class SvgPictureCache;

class ItemPictureComposer {
public:
    /// The emblem's side as a share of the picture's shorter side.
    static constexpr double EmblemShare = 0.46;

    /// Draws with the pictures of `pictures`, which must outlive the composer.
    explicit ItemPictureComposer(SvgPictureCache& pictures);

    /// The picture of an item of slot kind `type` drawn by the slot's picture `picture`
    /// (ItemPictureName) with the emblem of set `set`, `size` large, kept for the next call. A
    /// picture number the slot lacks gives its plain picture (0); set NONE, or a set without an
    /// emblem picture, the bare item picture; a slot kind outside 0..5 or an empty size a null
    /// pixmap.
    QPixmap ItemPicture(EnumItemType type, int picture, EnumItemSet set, QSize size);

private:
    SvgPictureCache& mPictures;
    QHash<quint64, QPixmap> mComposed;
};
