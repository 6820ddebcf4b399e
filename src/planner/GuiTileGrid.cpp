/*
 * Places equal tiles in rows and reports the height they need. GuiTileGrid is a thin widget around
 * TileFlow, whose item list is the display order: AddTile appends to it, SetOrder rearranges it
 * and Order reads it back. The height and the placement both take their column count from Columns,
 * so they agree for the same width.
 */
#include "planner/GuiTileGrid.h"

#include <QLayout>
#include <QWidgetItem>
#include <algorithm>
#include <memory>

namespace {
// Rows of equal cells, as many to a row as the width takes, the rows centred as one block; in a
// right-to-left layout a row starts on the right, where the reading starts.
class TileFlow : public QLayout {
public:
    TileFlow(QWidget* parent, QSize cell, int spacing) : QLayout(parent), mCell(cell) {
        setSpacing(spacing);
        setContentsMargins(0, 0, 0, 0);
    }
    // A QLayout subclass has to delete its own items. These are only the layout's wrappers; the
    // tile widgets belong to their parent.
    ~TileFlow() override {
        for (QLayoutItem* item : mItems) {
            delete item;
        }
    }

    void addItem(QLayoutItem* item) override { mItems.push_back(item); }
    int count() const override { return static_cast<int>(mItems.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? mItems[static_cast<std::size_t>(index)] : nullptr;
    }
    // The caller takes over the returned item. Null for an index out of range is what ends Qt's
    // usual loops over a layout.
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        QLayoutItem* item = mItems[static_cast<std::size_t>(index)];
        mItems.erase(mItems.begin() + index);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // Rounds up: 7 tiles in 3 columns give (7 + 3 - 1) / 3 = 3 rows. With cells 100 high and a
        // spacing of 10 that is 3 * 110 - 10 = 320, as the last row has no gap below it. Without
        // tiles the result would be -10, hence the lower bound of 0.
        const int rows = (count() + Columns(width) - 1) / Columns(width);
        return std::max(0, rows * (mCell.height() + spacing()) - spacing());
    }
    QSize sizeHint() const override {
        // The preferred width is that of six columns at most, and of one when the grid is empty.
        const int columns = std::min(std::max(count(), 1), 6);
        const int width = columns * (mCell.width() + spacing()) - spacing();
        return {width, heightForWidth(width)};
    }
    QSize minimumSize() const override { return {mCell.width(), heightForWidth(mCell.width())}; }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        const int columns = Columns(rect.width());
        const int block = columns * (mCell.width() + spacing()) - spacing();
        // Half of the leftover width goes to the left: in a width of 350 with cells 100 wide and a
        // spacing of 10, three columns take 320 and start 15 in.
        const int left = rect.x() + std::max(0, (rect.width() - block) / 2);
        const bool rightToLeft = parentWidget() && parentWidget()->isRightToLeft();
        for (int i = 0; i < count(); ++i) {
            // Mirrors the column within its row: with three columns, tile 3 opens the second row
            // in column 0, or in column 2 when right to left.
            const int column = rightToLeft ? columns - 1 - i % columns : i % columns;
            const QPoint at(left + column * (mCell.width() + spacing()),
                            rect.y() + (i / columns) * (mCell.height() + spacing()));
            mItems[static_cast<std::size_t>(i)]->setGeometry(QRect(at, mCell));
        }
    }

    /// Puts the items of `widgets` in that order.
    void Reorder(const std::vector<QWidget*>& widgets) {
        // Matched items move over in the requested order, and their old place is set to null, so a
        // widget named twice is taken once. Items not named follow in their old order, so none is
        // lost.
        std::vector<QLayoutItem*> ordered;
        ordered.reserve(mItems.size());
        for (QWidget* widget : widgets) {
            const auto found =
                std::find_if(mItems.begin(), mItems.end(), [widget](QLayoutItem* item) {
                    return item && item->widget() == widget;
                });
            if (found != mItems.end()) {
                ordered.push_back(*found);
                *found = nullptr;
            }
        }
        for (QLayoutItem* item : mItems) {
            if (item) {
                ordered.push_back(item);
            }
        }
        // An unchanged order skips the invalidation and with it a needless new layout.
        if (ordered != mItems) {
            mItems = std::move(ordered);
            invalidate();
        }
    }

private:
    int Columns(int width) const {
        // One spacing is added to the width because n cells have only n - 1 gaps: 320 with cells
        // of 100 and a spacing of 10 gives 330 / 110 = 3, where 320 / 110 would give 2. The
        // minimum of 1 also keeps the callers from dividing by zero.
        return std::max(1, (width + spacing()) / (mCell.width() + spacing()));
    }

    QSize mCell;
    std::vector<QLayoutItem*> mItems;
};
} // namespace

GuiTileGrid::GuiTileGrid(QWidget* parent, QSize tileSize, int spacing) : QWidget(parent) {
    setObjectName("TileGrid");
    // Constructed with a parent, the layout installs itself on the widget and is owned by it.
    new TileFlow(this, tileSize, spacing);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A parent layout asks for the height at a given width only if the size policy says so.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void GuiTileGrid::AddTile(QWidget* tile) {
    layout()->addWidget(tile);
}

void GuiTileGrid::SetOrder(const std::vector<QWidget*>& tiles) {
    // The cast relies on the layout still being the TileFlow set by the constructor.
    static_cast<TileFlow*>(layout())->Reorder(tiles);
}

std::vector<QWidget*> GuiTileGrid::Order() const {
    std::vector<QWidget*> order;
    for (int i = 0; i < layout()->count(); ++i) {
        order.push_back(layout()->itemAt(i)->widget());
    }
    return order;
}
