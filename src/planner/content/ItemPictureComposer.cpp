#include "planner/content/ItemPictureComposer.h"

#include "planner/content/PictureNames.h"
#include "planner/content/SvgPictureCache.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

quint64 CompositionKey(EnumItemType type, EnumItemSet set, QSize size) {
    // Slot kind and set fit in a byte each, the sides in 24 bits each.
    return (static_cast<quint64>(static_cast<quint8>(type)) << 56) |
           (static_cast<quint64>(static_cast<quint8>(set)) << 48) |
           (static_cast<quint64>(size.width() & 0xFFFFFF) << 24) |
           static_cast<quint64>(size.height() & 0xFFFFFF);
}

} // namespace

ItemPictureComposer::ItemPictureComposer(SvgPictureCache& pictures) : mPictures(pictures) {}

QPixmap ItemPictureComposer::ItemPicture(EnumItemType type, EnumItemSet set, QSize size) {
    const QString silhouette = SlotPictureName(type);
    if (size.isEmpty() || silhouette.isEmpty()) {
        return {};
    }
    const quint64 key = CompositionKey(type, set, size);
    auto found = mComposed.constFind(key);
    if (found != mComposed.constEnd()) {
        return *found;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        mPictures.Draw(painter, silhouette, QRectF(QPointF(0, 0), QSizeF(size)));
        const double side = EmblemShare * std::min(size.width(), size.height());
        const QRectF corner(size.width() - side, size.height() - side, side, side);
        mPictures.Draw(painter, SetEmblemPictureName(set), corner);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    mComposed.insert(key, pixmap);
    return pixmap;
}
