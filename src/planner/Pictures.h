#pragma once
// How the equipment pages put pictures on screen. Items and jewels are drawn from the content's
// pictures at the size of the label that shows them (the layout sizes each label once). Frames are
// named, and the style sheet draws each name with the content's frame pictures (a frame's name is
// its "frame" property), so the looks of qualities stay in one place.
#include <QLabel>
#include <QString>

class Item;
class Jewel;

namespace pictures {

/// Frame name of quality 0 (white) .. 5 (orange).
QString QualityFrame(int quality);
/// Frame name of an empty jewel socket.
QString EmptySocketFrame();
/// Frame name of an empty equipment slot of kind `kind`.
QString EmptySlotFrame(int kind);

/// Gives `frame` the frame called `name` (re-applies the style sheet to it).
void SetFrame(QWidget* frame, const QString& name);
/// The frame name `frame` carries, empty when none.
QString FrameOf(const QWidget* frame);

/// With `item`: the frame of `quality` and the item's picture in `image`; without: the empty
/// frame of slot kind `kind` and `image` hidden.
void ShowItem(QWidget* frame, QLabel* image, const Item* item, int quality, int kind);
/// With `jewel`: the frame of `quality` and the jewel's picture; without: the empty socket frame
/// and `image` hidden.
void ShowJewel(QWidget* frame, QLabel* image, const Jewel* jewel, int quality);

} // namespace pictures
