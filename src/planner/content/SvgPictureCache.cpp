/*
 * Turns picture file names into parsed SVG renderers and into pixmaps of a given size, with one
 * cache for each stage. Picture looks among the pixmaps first and on a miss goes through Renderer
 * and Draw, while Draw itself uses the renderer cache only. Both caches keep failures as well, so
 * a file added after its first request is not picked up by the same object.
 */
#include "planner/content/SvgPictureCache.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

SvgPictureCache::SvgPictureCache(QString folder) : mFolder(std::move(folder)) {}

// Defined here because the header only declares QSvgRenderer, and destroying the unique_ptr map
// needs the complete type.
SvgPictureCache::~SvgPictureCache() = default;

QSvgRenderer* SvgPictureCache::Renderer(const QString& fileName) {
    if (fileName.isEmpty()) {
        return nullptr;
    }
    auto found = mRenderers.find(fileName);
    if (found != mRenderers.end()) {
        return found->second.get();
    }
    // A missing picture is remembered as null, so it is looked for once and never warned about.
    std::unique_ptr<QSvgRenderer> renderer;
    if (Has(fileName)) {
        renderer = std::make_unique<QSvgRenderer>(mFolder + QLatin1Char('/') + fileName);
        if (renderer->isValid()) {
            renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        } else {
            renderer.reset();
        }
    }
    // The map owns the renderer, and the returned pointer stays good when the map rehashes, since
    // only the unique_ptr's node is relinked.
    return mRenderers.emplace(fileName, std::move(renderer)).first->second.get();
}

bool SvgPictureCache::Has(const QString& fileName) const {
    return !fileName.isEmpty() && QFileInfo::exists(mFolder + QLatin1Char('/') + fileName);
}

bool SvgPictureCache::Draw(QPainter& painter, const QString& fileName, const QRectF& target) {
    QSvgRenderer* renderer = Renderer(fileName);
    if (renderer == nullptr) {
        return false;
    }
    renderer->render(&painter, target);
    return true;
}

QPixmap SvgPictureCache::Picture(const QString& fileName, QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    // One entry per name and size: item_3_6.svg at 48 by 32 has the key "item_3_6.svg@48x32".
    const QString key =
        QStringLiteral("%1@%2x%3").arg(fileName).arg(size.width()).arg(size.height());
    auto found = mPixmaps.constFind(key);
    if (found != mPixmaps.constEnd()) {
        return *found;
    }
    QPixmap pixmap;
    if (Renderer(fileName) != nullptr) {
        pixmap = QPixmap(size);
        // A new pixmap's contents are undefined, and the margins left by keeping the proportions
        // are never painted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(painter, fileName, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    mPixmaps.insert(key, pixmap);
    return pixmap;
}
