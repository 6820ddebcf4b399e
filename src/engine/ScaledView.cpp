/*
 * Embeds a widget of fixed size in a graphics scene through a proxy and rescales the view on every
 * resize.
 */
#include "engine/ScaledView.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace engine {

ScaledView::ScaledView(QWidget* scene) : mScene(scene) {
    auto* graphics = new QGraphicsScene(this);
    scene->resize(kDesignSize);
    mProxy = graphics->addWidget(scene);
    // Fixes the rectangle that resizeEvent fits; otherwise it would grow with the scene's items.
    graphics->setSceneRect(QRectF(QPointF(0, 0), QSizeF(kDesignSize)));
    setScene(graphics);
    setFrameShape(QFrame::NoFrame);
    // Scroll bars that come and go would change the viewport size and trigger further resizes
    // during fitInView.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Qt::black);
    resize(kDesignSize);
}

ScaledView::~ScaledView() {
    if (mProxy) {
        // A proxy deletes the widget it embeds; the scene belongs to its owner.
        mProxy->setWidget(nullptr);
    }
}

void ScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

} // namespace engine
