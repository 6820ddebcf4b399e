#pragma once
// A button of the offer page with a picture over its caption (troops, equipment, heroes, familiars,
// research). While it cannot be used its picture is drawn in the disabled colour, like its caption.
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSize>

class GuiMarketButton : public QPushButton {
public:
    explicit GuiMarketButton(QWidget* parent) : QPushButton(parent) {}

    /// The picture: `picture` drawn at `size` in `mIcon`, in its normal or disabled form.
    void SetPicture(const QIcon& picture, QSize size);
    /// On: the button can be pressed and its picture takes the normal colour; off: neither.
    void SetInteractable(bool on);

    QPointer<QLabel> mIcon;

private:
    void ShowPicture();

    QIcon mPicture;
    QSize mPictureSize;
};
