#pragma once
// The ground a talent or research tree is drawn on: the node cards stand where the tree's shape
// puts them (depth from left to right, each leaf a row of its own, a parent level with its first
// child), and a link joins each node to its parent, gold while the node is open and grey while it
// is locked. In a right-to-left language the trees grow from the right. The cards are the
// canvas's children; the scene owns them.
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

class GuiTreeCanvas : public QWidget {
public:
    /// The top-left corner of each node's card. `parents[i]` is the index of node i's parent, an
    /// earlier node, or -1 for a top node; top nodes' trees stand one below the other in order.
    static std::vector<QPoint> Places(const std::vector<int>& parents, QSize card, QSize gap);

    explicit GuiTreeCanvas(QWidget* parent);

    /// Puts `cards[i]` at node i's place with the size `card`; the canvas takes the tree's size.
    void Arrange(const std::vector<QWidget*>& cards, const std::vector<int>& parents, QSize card,
                 QSize gap);
    /// Whether the link into node `node` shows open.
    void SetLinkActive(std::size_t node, bool active);

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Places the cards again when the language's direction changes.
    void changeEvent(QEvent* event) override;

private:
    void PlaceCards();

    std::vector<QPointer<QWidget>> mCards;
    std::vector<QPoint> mPlaces;
    QSize mCardSize;
    std::vector<int> mParents;
    std::vector<bool> mActive;
};
