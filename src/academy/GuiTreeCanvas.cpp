/*
 * Turns a tree given as parent indices into card positions and draws the angled links between the
 * cards. Arrange works out left-to-right places once and keeps them; PlaceCards turns them into
 * widget geometry, flipped for right-to-left. paintEvent reads the cards' own geometry, so the
 * links follow the flip by themselves. Arrange must run before SetLinkActive, which ignores nodes
 * it does not know yet.
 */
#include "academy/GuiTreeCanvas.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// Depth gives the column, and the row comes from a depth-first walk in which leaves take the next
// free row. With parents {-1, 0, 0, 1}, cards of 100x40 and gaps of 20x10, nodes 3 and 2 are the
// leaves in rows 0 and 1, nodes 1 and 0 share row 0, and node 2 lands at (120, 50).
std::vector<QPoint> GuiTreeCanvas::Places(const std::vector<int>& parents, QSize card, QSize gap) {
    const std::size_t count = parents.size();
    std::vector<std::vector<std::size_t>> children(count);
    std::vector<int> depth(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // A parent index that is not smaller than the node's own makes it a top node, here and in
        // the loop below, so the walk cannot run in circles. It also means the parent's depth is
        // already final.
        if (parents[i] >= 0 && static_cast<std::size_t>(parents[i]) < i) {
            children[static_cast<std::size_t>(parents[i])].push_back(i);
            depth[i] = depth[static_cast<std::size_t>(parents[i])] + 1;
        }
    }
    // A parent stands level with its first child: the top of a tree is the first thing seen.
    std::vector<int> row(count, 0);
    int nextRow = 0;
    std::function<void(std::size_t)> place = [&](std::size_t node) {
        if (children[node].empty()) {
            row[node] = nextRow++;
            return;
        }
        for (std::size_t child : children[node]) {
            place(child);
        }
        row[node] = row[children[node].front()];
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (parents[i] < 0 || static_cast<std::size_t>(parents[i]) >= i) {
            place(i);
        }
    }
    std::vector<QPoint> places;
    for (std::size_t i = 0; i < count; ++i) {
        places.emplace_back(depth[i] * (card.width() + gap.width()),
                            row[i] * (card.height() + gap.height()));
    }
    return places;
}

GuiTreeCanvas::GuiTreeCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("TreeCanvas");
}

// Both lists need one entry per node, since painting indexes mParents by card.
void GuiTreeCanvas::Arrange(const std::vector<QWidget*>& cards, const std::vector<int>& parents,
                            QSize card, QSize gap) {
    mPlaces = Places(parents, card, gap);
    mCardSize = card;
    mCards.assign(cards.begin(), cards.end());
    mParents = parents;
    mActive.assign(cards.size(), false);
    QSize size(0, 0);
    for (const QPoint& place : mPlaces) {
        size = size.expandedTo(QSize(place.x() + card.width(), place.y() + card.height()));
    }
    // Set before PlaceCards, which measures mirrored places from width().
    setFixedSize(size);
    for (const QPointer<QWidget>& cardWidget : mCards) {
        cardWidget->setParent(this);
    }
    PlaceCards();
}

void GuiTreeCanvas::PlaceCards() {
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < mCards.size() && i < mPlaces.size(); ++i) {
        if (mCards[i]) {
            // In a 220 wide canvas with 100 wide cards, place 0 mirrors to 120 and place 120 to 0.
            const int x = mirrored ? width() - mPlaces[i].x() - mCardSize.width() : mPlaces[i].x();
            mCards[i]->setGeometry(QRect(QPoint(x, mPlaces[i].y()), mCardSize));
        }
    }
    update();
}

void GuiTreeCanvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        PlaceCards();
    }
}

void GuiTreeCanvas::SetLinkActive(std::size_t node, bool active) {
    if (node < mActive.size() && mActive[node] != active) {
        mActive[node] = active;
        update();
    }
}

void GuiTreeCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Grey links first, so an open path stays gold where links overlap.
    for (const bool active : {false, true}) {
        painter.setPen(active ? QPen(QColor(0xd9, 0xa6, 0x30), 3.0)
                              : QPen(QColor(0x3c, 0x47, 0x60), 2.0));
        for (std::size_t i = 0; i < mCards.size(); ++i) {
            const int parent = mParents[i];
            if (parent < 0 || mActive[i] != active || !mCards[i] ||
                !mCards[static_cast<std::size_t>(parent)]) {
                continue;
            }
            const QRect from = mCards[static_cast<std::size_t>(parent)]->geometry();
            const QRect to = mCards[i]->geometry();
            // From the parent's side that faces the child: the right one unless mirrored.
            const bool rightwards = to.left() > from.left();
            // QRect::right() is left + width - 1, so the added 1 brings the link to the card's
            // outer edge.
            const QPointF start(rightwards ? from.right() + 1 : from.left(), from.center().y());
            const QPointF end(rightwards ? to.left() : to.right() + 1, to.center().y());
            const qreal middle = (start.x() + end.x()) / 2;
            QPainterPath path(start);
            path.lineTo(middle, start.y());
            path.lineTo(middle, end.y());
            path.lineTo(end);
            painter.drawPath(path);
        }
    }
}
