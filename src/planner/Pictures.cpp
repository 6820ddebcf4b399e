#include "planner/Pictures.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <algorithm>
#include <array>

namespace pictures {

QString QualityFrame(int quality) {
    static const std::array<QString, 6> kNames{QStringLiteral("white"), QStringLiteral("green"),
                                               QStringLiteral("blue"),  QStringLiteral("red"),
                                               QStringLiteral("gold"),  QStringLiteral("orange")};
    return kNames[static_cast<std::size_t>(std::clamp(quality, 0, 5))];
}

QString EmptySocketFrame() {
    return QStringLiteral("socket");
}

QString EmptySlotFrame() {
    return QStringLiteral("empty");
}

void Show(QLabel* image, const QString& path) {
    if (!image) {
        return;
    }
    QPixmap pixmap;
    if (!path.isEmpty() && !QPixmapCache::find(path, &pixmap)) {
        if (pixmap.load(path)) {
            QPixmapCache::insert(path, pixmap);
        }
    }
    if (pixmap.isNull()) {
        image->clear();
        image->hide();
        return;
    }
    image->setPixmap(pixmap);
    image->setFixedSize(pixmap.size());
    image->show();
}

void SetFrame(QWidget* frame, const QString& name) {
    if (!frame || frame->property("frame").toString() == name) {
        return;
    }
    frame->setProperty("frame", name);
    frame->style()->unpolish(frame);
    frame->style()->polish(frame);
}

void ShowFramed(QWidget* frame, QLabel* image, const QString* picture, int quality,
                const QString& emptyFrame) {
    if (picture) {
        SetFrame(frame, QualityFrame(quality));
        Show(image, *picture);
        return;
    }
    SetFrame(frame, emptyFrame);
    if (image) {
        image->hide();
    }
}

QString FrameOf(const QWidget* frame) {
    return frame ? frame->property("frame").toString() : QString();
}

} // namespace pictures
