#pragma once
// An item's picture, put together when it is first asked for: the silhouette of its slot kind with
// the emblem of its set over the lower right corner. Items have no pictures of their own, so every
// item of a set in a slot looks alike and a new item needs no new picture.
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

    /// The picture of an item of slot kind `type` and set `set`, `size` large, kept for the next
    /// call. Set NONE gives the bare silhouette; a slot kind outside 0..5 or an empty size gives a
    /// null pixmap, and a set without an emblem picture the bare silhouette.
    QPixmap ItemPicture(EnumItemType type, EnumItemSet set, QSize size);

private:
    SvgPictureCache& mPictures;
    QHash<quint64, QPixmap> mComposed;
};
