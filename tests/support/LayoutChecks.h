#pragma once
// What a player sees of a state of the scene, checked: texts that show whole, widgets that stand
// inside their list and the window, and tap targets a finger can hit. Each check names what is
// wrong, or nothing when all is well; FindCut and FindUnreachable gather them for a whole state.
#include "app/shots/ShotList.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;
class Scene;

/// Whether `widget` stands in a scrolling list wider than the list's area, where it is cut at the
/// area's edge (the lists scroll up and down only, but for those that scroll sideways, such as
/// the exchange's row of offers).
std::optional<QString> WhyOutsideItsList(const QWidget* widget);
/// Why `widget`'s text does not show whole in it, or nothing when it does: a label's lines (a
/// wrapping label's words and its wrapped height) and a button's text with its icon and padding
/// must fit the widget's size.
std::optional<QString> WhyCut(const QWidget* widget);
/// The widgets that show the app's fixed texts: the words table's (fixed labels, the dialog, the
/// title) and the bonus properties' names (the filter panel's lists, the totals). Names of
/// content (items, heroes) are not among them; they show in full on hover.
std::vector<const QWidget*> FixedTexts();
/// Adds to `cut` the fixed texts of the state as drawn now that do not show whole, and the widgets
/// cut at the edge of their list, each as "<language> <state> <widget>: <why>".
void FindCut(const Scene& scene, const Shot& state, QStringList& cut);

/// Why `widget`, something the player taps (a button, a toggle, a drop-down, a slider's handle, a
/// list's rows, a menu's entries), is smaller than `least` logical pixels in a side.
std::optional<QString> WhyTooSmallToTap(const QWidget* widget, int least);
/// Why `widget` does not stand whole inside the window: beyond the edge of the window itself, or
/// of the scrolling area it is in, where that area does not scroll that way. One wholly outside
/// the window is a panel put away beyond its edge.
std::optional<QString> WhyOutsideTheWindow(const QWidget* root, const QWidget* widget);
/// Adds to `wrong` the widgets of the state as drawn now that are too small to tap or stand
/// outside the window, and the popups open over it that do, as FindCut names them.
void FindUnreachable(const Scene& scene, const Shot& state, int least, QStringList& wrong);
