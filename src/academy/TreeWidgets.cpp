#include "academy/TreeWidgets.h"

#include "gui/widgets/LayoutWidgets.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kCardIcon = 40;
constexpr int kCardMargin = 5;
constexpr int kCardSpacing = 6;
// The name's room: what the picture and margins leave, two lines high.
constexpr QSize kCardName{kTreeCardSize.width() - 2 * kCardMargin - kCardIcon - kCardSpacing, 34};
constexpr int kDetailIcon = 112;

/// The padlock as a small label over the top corner of `icon`, in any direction of the language.
QWidget* NewPadlock(QWidget* icon) {
    auto* lock = new QLabel(icon);
    lock->setObjectName("TreeNodeLock");
    lock->setPixmap(PadlockIcon().pixmap(22, 24));
    lock->setFixedSize(22, 24);
    lock->setAttribute(Qt::WA_TransparentForMouseEvents);
    lock->hide();
    return lock;
}

struct LevelRow {
    QProgressBar* mBar;
    QLabel* mText;
};
/// The bar of levels taken and "3 / 5" beside it, at the end of `column`; `kind` names them
/// (kindBar, kindProgress) for the style sheet.
LevelRow NewLevelRow(QWidget* parent, QVBoxLayout* column, const QString& kind, int spacing) {
    auto* row = new QHBoxLayout();
    row->setSpacing(spacing);
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(kind + QStringLiteral("Bar"));
    bar->setTextVisible(false);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(bar, 1, Qt::AlignVCenter);
    auto* text = NewNumberLabel(parent, (kind + QStringLiteral("Progress")).toLatin1().constData());
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(text);
    column->addLayout(row);
    return {bar, text};
}
} // namespace

GuiTreeNode NewTreeNodeCard(QWidget* parent) {
    auto* card = NewButton(parent, "TreeNode");
    card->setFixedSize(kTreeCardSize);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(kCardMargin, 4, kCardMargin, 4);
    row->setSpacing(kCardSpacing);
    auto* icon = new QLabel(card);
    icon->setObjectName("TreeNodeIcon");
    icon->setFixedSize(kCardIcon, kCardIcon);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* side = new QVBoxLayout();
    side->setSpacing(2);
    auto* name = NewLabel(card, "TreeNodeName", true);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    name->setFixedSize(kCardName);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    side->addWidget(name);
    const LevelRow levels = NewLevelRow(card, side, QStringLiteral("TreeNode"), 5);
    row->addLayout(side, 1);
    return {card, icon, name, levels.mText, levels.mBar, NewPadlock(icon)};
}

GuiTreeNode NewNodeDetailCard(QWidget* page, QVBoxLayout* column) {
    auto* card = new QWidget(page);
    card->setObjectName("DetailCard");
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(16);
    auto* icon = new QLabel(card);
    icon->setObjectName("NodeDetailIcon");
    icon->setFixedSize(kDetailIcon, kDetailIcon);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout();
    side->setSpacing(8);
    auto* name = NewLabel(card, "DetailName", true);
    side->addWidget(name);
    const LevelRow levels = NewLevelRow(card, side, QStringLiteral("NodeDetail"), 10);
    side->addStretch(1);
    row->addLayout(side, 1);
    column->addWidget(card);
    return {nullptr, icon, name, levels.mText, levels.mBar, NewPadlock(icon)};
}

QWidget* NewTreeGround(QWidget* page, QVBoxLayout* column) {
    const ScrollList list =
        NewScrollList(page, "TreeScroll", "TreeRows", QMargins(14, 10, 14, 14), 8);
    // A tree wider than the page (the filter panel takes its left part) scrolls across too.
    static_cast<QScrollArea*>(list.mScroll)->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(list.mScroll, 1);
    return list.mRows;
}
