#pragma once
// How the equipment pages put pictures on screen. Content pictures (items, jewels) are resource
// paths shown at their natural size; frames are named, and the style sheet draws each name (a
// frame's name is its "frame" property), so the looks of qualities stay in one place.
#include <QLabel>
#include <QString>

namespace pictures {

/// Frame name of quality 0 (white) .. 5 (orange).
QString QualityFrame(int quality);
/// Frame name of an empty jewel socket.
QString EmptySocketFrame();
/// Frame name of an equipment slot without an item.
QString EmptySlotFrame();

/// Shows the picture at resource `path` in `image` at its natural size; an empty path or a picture
/// that cannot be read hides `image`. Pictures are read once and kept.
void Show(QLabel* image, const QString& path);
/// Gives `frame` the frame called `name` (re-applies the style sheet to it).
void SetFrame(QWidget* frame, const QString& name);
/// A framed content picture: with `picture` (not null) the frame of `quality` and the picture;
/// without, the frame `emptyFrame` and the image hidden.
void ShowFramed(QWidget* frame, QLabel* image, const QString* picture, int quality,
                const QString& emptyFrame);
/// The frame name `frame` carries, empty when none.
QString FrameOf(const QWidget* frame);

} // namespace pictures
