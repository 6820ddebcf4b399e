#pragma once
// Small widget facilities the pages use, named after what they do for a page.
#include <QPointF>
#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace engine {

/// A template object: builds a new widget of the same kind under `parent` each time it is called.
using Template = std::function<QWidget*(QWidget* parent)>;

/// Whether `widget` is shown as far as the scene goes: it and all its parents up to its window are
/// not hidden. (A hidden window does not count, so a headless app behaves like a shown one.)
bool IsShownInScene(const QWidget* widget);

/// Shows or hides `widget`; nothing when it is gone (scene objects may be destroyed first).
void SetShown(QWidget* widget, bool shown);

/// Sets the bold style of `text`'s font; nothing when it is gone.
void SetBold(QWidget* text, bool bold);

/// Sets the property `name` that the style sheet selects on (QWidget#Card[state="full"]) and
/// draws `widget` in its new look; nothing when it is gone or the value is the same.
void SetStyleProperty(QWidget* widget, const char* name, const QString& value);

/// Lays out `widget`'s children now instead of at the next event-loop turn.
void RebuildLayoutNow(QWidget* widget);
/// Lays out `widget`'s ancestors, outermost first, and `widget` itself now: its place and size
/// are then the ones it is drawn at, also inside a page that has just been shown or not yet.
void RebuildLayoutsAroundNow(QWidget* widget);

/// The four corners of `widget`'s rectangle in window coordinates: bottom-left, top-left,
/// top-right, bottom-right.
std::array<QPointF, 4> WorldCorners(const QWidget* widget);

/// Moves `widget` to position `index` among the widgets of its parent's box layout (display order).
void SetSiblingIndex(QWidget* widget, int index);
/// Moves `widget` to `position` as given for a left-to-right parent; in a mirrored (right-to-left)
/// parent to the mirrored place, so a panel placed by hand stands on the side the layout reads
/// from.
void MoveInReadingDirection(QWidget* widget, const QPoint& position);
/// Position of `widget` in its parent's box layout, -1 when it is in none.
int SiblingIndex(const QWidget* widget);

/// Writes `text` into any widget that has a "text" property (labels, buttons, input fields).
void SetWidgetText(QWidget* widget, const QString& text);
/// The "text" property of `widget`, empty when it has none.
QString WidgetText(const QWidget* widget);

} // namespace engine
