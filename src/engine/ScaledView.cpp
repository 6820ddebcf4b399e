#include "engine/ScaledView.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <algorithm>

namespace engine {

ScaledView::ScaledView(QWidget* scene) : mScene(scene) {
    auto* graphics = new QGraphicsScene(this);
    const QSize size = scene->size();
    mProxy = graphics->addWidget(scene);
    graphics->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    setScene(graphics);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Qt::black);
    resize(size);
}

ScaledView::~ScaledView() {
    if (mProxy) {
        // A proxy deletes the widget it embeds; the scene belongs to its owner.
        mProxy->setWidget(nullptr);
    }
}

void ScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // Not fitInView: it keeps a margin, so a window of the scene's own size would draw it
    // slightly shrunk and blurred.
    const QRectF scene = sceneRect();
    const qreal scale =
        std::min(viewport()->width() / scene.width(), viewport()->height() / scene.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(scene.center());
}

} // namespace engine
