#pragma once
// The switch between the exchange's two lists: every player's offers (the buyer page) and the
// user's own (the seller page). The panel shows on the list page shown, with that page's toggle
// on; turning the other toggle on leaves for the other list. Main thread only.
#include <QAbstractButton>
#include <QPointer>
#include <functional>

class GuiMarketPanel {
public:
    /// Ties the two toggles (of one exclusive group) to the switch; `object` is what is shown.
    GuiMarketPanel(QWidget* object, QAbstractButton* buyerToggle, QAbstractButton* sellerToggle);

    /// Shows the panel with the seller's toggle on (`isSeller`) or the buyer's.
    void Show(bool isSeller);
    void Hide();
    /// A toggle was turned on: the click sound, the toggle comes to the front, and the list page
    /// shown hands over to the other one.
    void OnSwitch();

    QPointer<QWidget> mObject;
    QPointer<QAbstractButton> mBuyerPanel;
    QPointer<QAbstractButton> mSellerToggle;
    /// Run when the seller's toggle turns on (the buyer page's OnSwitch) and when the buyer's does
    /// (the seller page's OnSwitch); set by the scene, either may be empty.
    std::function<void()> mOnSellerToggle;
    std::function<void()> mOnBuyerToggle;
};
