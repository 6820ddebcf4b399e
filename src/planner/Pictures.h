#pragma once
// How the planner pages put pictures on screen. Items, jewels, heroes and familiars are drawn from
// the content's pictures at the size of the label that shows them (the layout sizes each label
// once). A frame is a button showing one of the content's frame pictures as its icon; the
// picture's name is the frame's "frame" property.
#include <QLabel>
#include <QString>

class Item;
class Jewel;

namespace pictures {

/// The frame picture of quality 0 (white) .. 5 (orange).
QString QualityFrame(int quality);
/// The frame picture of an empty jewel socket.
QString EmptySocketFrame();
/// The frame picture of an empty equipment slot of kind `kind`.
QString EmptySlotFrame(int kind);

/// The frame picture behind a familiar of pact `pact` (EnumFamType).
QString PactFrame(int pact);
/// The portrait of hero `id` and the picture of familiar `id`.
QString HeroPicture(int id);
QString FamPicture(int id);
/// The veil over a hero or familiar left out of the build.
QString ExcludedVeil();

/// Shows the picture `name` in `image` at its size; hides `image` when there is no such picture.
void ShowPicture(QLabel* image, const QString& name);
/// Gives `frame` (a button sized by the layout) the frame picture `name`.
void SetFrame(QWidget* frame, const QString& name);
/// The frame name `frame` carries, empty when none.
QString FrameOf(const QWidget* frame);

/// Words entry naming an empty jewel socket ("No jewel").
constexpr int kNoJewelText = 144;

/// With `item`: the frame of `quality` and the item's picture in `image`; without: the empty
/// frame of slot kind `kind` and `image` hidden. The frame's tooltip names the item, or the kind.
void ShowItem(QWidget* frame, QLabel* image, const Item* item, int quality, int kind);
/// With `jewel`: the frame of `quality` and the jewel's picture; without: the empty socket frame
/// and `image` hidden. The frame's tooltip names the jewel, or says there is none.
void ShowJewel(QWidget* frame, QLabel* image, const Jewel* jewel, int quality);

} // namespace pictures
