#pragma once
// Widget builders of the talent and research pages: the card of a node on a tree, the head of a
// node's detail page, and the scrolling ground the trees are drawn on.
#include "academy/GuiTreeNode.h"

#include <QBoxLayout>
#include <QSize>

class GuiTreeCanvas;
class QScrollArea;

/// A node card's size on a tree and the room between cards (across, down).
inline constexpr QSize kTreeCardSize{150, 56};
inline constexpr QSize kTreeCardGap{22, 8};

/// A clickable node card under `parent`: picture, name (up to two lines), bar and "3 / 5", and the
/// padlock over the picture's corner.
GuiTreeNode NewTreeNodeCard(QWidget* parent);

/// The head of a detail page added to `column`: the large picture with its padlock beside the
/// name, the bar and "3 / 5". Not clickable.
GuiTreeNode NewNodeDetailCard(QWidget* page, QVBoxLayout* column);

/// A scrolling ground added to `column` with stretch: its rows' widget, where the trees stand one
/// under the other (add them with InsertBeforeStretch).
QWidget* NewTreeGround(QWidget* page, QVBoxLayout* column);
