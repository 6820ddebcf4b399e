#pragma once
// The tiles of a roster page (heroes, familiars) in rows that fill the page's width, in the order
// the page gives, which is the order of its ranking. Every tile has the same size. The tiles are
// child widgets of the grid (the scene owns them); the grid only places them, and answers the
// height it needs for a width so that a scroll area around it scrolls the rows.
#include <QWidget>
#include <vector>

class GuiTileGrid : public QWidget {
public:
    GuiTileGrid(QWidget* parent, QSize tileSize, int spacing);

    /// Adds `tile` (a child of the grid) after the tiles it has.
    void AddTile(QWidget* tile);
    /// Shows the tiles in this order; `tiles` holds every tile of the grid once.
    void SetOrder(const std::vector<QWidget*>& tiles);
    /// The tiles in display order.
    std::vector<QWidget*> Order() const;
};
