/*
 * Draws an item's picture with its set's emblem in the lower right corner and keeps the result. A
 * request is first brought to a valid picture number, then looked up by a key packed from kind,
 * picture, set and size, and drawn only when that key is new.
 */
#include "planner/content/ItemPictureComposer.h"

#include "planner/content/PictureNames.h"
#include "planner/content/SvgPictureCache.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// The fields fill all 64 bits without overlap: kind 56..63, picture 48..55, set 40..47, width
// 20..39, height 0..19. The casts to quint8 come before the widening so that a negative value
// cannot spread into its neighbours' bits. Sides must stay below 1048576 to remain distinct.
quint64 CompositionKey(EnumItemType type, int picture, EnumItemSet set, QSize size) {
    // Slot kind, picture and set fit in a byte each, the sides in 20 bits each.
    return (static_cast<quint64>(static_cast<quint8>(type)) << 56) |
           (static_cast<quint64>(static_cast<quint8>(picture)) << 48) |
           (static_cast<quint64>(static_cast<quint8>(set)) << 40) |
           (static_cast<quint64>(size.width() & 0xFFFFF) << 20) |
           static_cast<quint64>(size.height() & 0xFFFFF);
}

} // namespace

ItemPictureComposer::ItemPictureComposer(SvgPictureCache& pictures) : mPictures(pictures) {}

QPixmap ItemPictureComposer::ItemPicture(EnumItemType type, int picture, EnumItemSet set,
                                         QSize size) {
    // Done before the key is made, so an unknown number shares the cached pixmap of picture 0. For
    // a kind outside the slots the count is 0, and the name below comes back empty.
    if (picture < 0 || picture >= ItemPictureCount(type)) {
        picture = 0;
    }
    const QString silhouette = ItemPictureName(type, picture);
    if (size.isEmpty() || silhouette.isEmpty()) {
        return {};
    }
    const quint64 key = CompositionKey(type, picture, set, size);
    auto found = mComposed.constFind(key);
    if (found != mComposed.constEnd()) {
        return *found;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the pictures leave gaps.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is converted, so that all drawing is
        // finished by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        mPictures.Draw(painter, silhouette, QRectF(QPointF(0, 0), QSizeF(size)));
        // A 100 by 50 picture gets an emblem of side 0.46 * 50 = 23 with its top left corner at
        // (77, 27). Drawing it second puts it over the item.
        const double side = EmblemShare * std::min(size.width(), size.height());
        const QRectF corner(size.width() - side, size.height() - side, side, side);
        mPictures.Draw(painter, SetEmblemPictureName(set), corner);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    mComposed.insert(key, pixmap);
    return pixmap;
}
