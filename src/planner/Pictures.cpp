/*
 * Maps kinds, qualities and ids to picture names and puts the pictures on labels and frame
 * buttons, drawn at the widget's size. Labels not yet visible only remember their picture's name,
 * and a shared event filter draws it at the first paint. Composed item pictures do not take that
 * path and are drawn at once. Frames remember their name in a property, which lets an unchanged
 * frame be skipped.
 */
#include "planner/Pictures.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/content/ItemPictureComposer.h"
#include "planner/content/PictureNames.h"
#include "planner/content/SvgPictureCache.h"
#include "planner/wardrobe/model/Item.h"
#include "planner/wardrobe/model/Jewel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <algorithm>
#include <array>

namespace pictures {

namespace {
SvgPictureCache& Cache() {
    static SvgPictureCache cache(QStringLiteral(":/pictures"));
    return cache;
}

ItemPictureComposer& Composer() {
    // Asking for Cache() here constructs the cache first, and statics are destroyed in reverse
    // order, so the composer never outlives the cache it was given.
    static ItemPictureComposer composer(Cache());
    return composer;
}

QSize PictureSize(const QLabel* image) {
    // A label the layout has not sized yet has no area to draw for, so it falls back to 64 by 64.
    return image->size().isEmpty() ? QSize(64, 64) : image->size();
}

void ShowPixmap(QLabel* image, const QPixmap& pixmap) {
    if (!image) {
        return;
    }
    // The old pixmap is cleared as well as hidden, so it cannot reappear if the label is shown
    // again.
    if (pixmap.isNull()) {
        image->clear();
        image->hide();
        return;
    }
    image->setPixmap(pixmap);
    image->show();
}

void Hide(QLabel* image) {
    if (image) {
        image->hide();
    }
}
} // namespace

QString QualityFrame(int quality) {
    // Values outside the range take the nearest frame: -1 gives that of 0, and 7 that of 5.
    return QualityFramePictureName(std::clamp(quality, 0, 5));
}

QString EmptySocketFrame() {
    return EmptySocketPictureName();
}

QString EmptySlotFrame(int kind) {
    return EmptySlotPictureName(static_cast<EnumItemType>(kind));
}

QString PactFrame(int pact) {
    // Clamped before the cast, so the enum value stays between 0 and FamTypeCount - 1.
    return PactFramePictureName(static_cast<EnumFamType>(std::clamp(pact, 0, FamTypeCount - 1)));
}

QString HeroPicture(int id) {
    return HeroPictureName(id);
}

QString FamPicture(int id) {
    return FamPictureName(id);
}

QString ExcludedVeil() {
    return ExcludedPictureName();
}

// The dynamic property in which a label carries the name of the picture it still has to draw.
constexpr char kPendingPicture[] = "pendingPicture";

/// Draws a label's picture just before the label is first painted: the tiles of a page not shown
/// yet (every hero and familiar at start) cost no drawing until the page is.
class PendingPictures : public QObject {
public:
    // Works once per request: the filter removes itself and clears the name before drawing, so
    // later paints of the label cost nothing extra. The cast relies on ShowPicture installing this
    // filter on labels only.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* image = static_cast<QLabel*>(watched);
            image->removeEventFilter(this);
            const QString name = image->property(kPendingPicture).toString();
            image->setProperty(kPendingPicture, QVariant());
            ShowPixmap(image, Cache().Picture(name, PictureSize(image)));
        }
        // The paint event goes on to the label, which then paints the pixmap just set.
        return false;
    }
};

PendingPictures& Pending() {
    static PendingPictures pending;
    return pending;
}

// Draws now or at the first paint. A later call replaces an earlier one that is still waiting, so
// the last name given is the one that appears.
void ShowPicture(QLabel* image, const QString& name) {
    if (!image) {
        return;
    }
    // isVisible is also false while a parent is hidden, which is how labels on an unopened page
    // get deferred. A name the cache lacks is handled at once, so the label is hidden now and not
    // left showing as an empty space.
    if (image->isVisible() || !Cache().Has(name)) {
        // Cancels a waiting picture; otherwise the next paint would draw the older name over this
        // one.
        image->removeEventFilter(&Pending());
        image->setProperty(kPendingPicture, QVariant());
        ShowPixmap(image, Cache().Picture(name, PictureSize(image)));
        return;
    }
    image->setProperty(kPendingPicture, name);
    // Installing the same filter again does not add a second one, so repeated calls before the
    // first paint are harmless.
    image->installEventFilter(&Pending());
    // The label must be marked as shown, or it would get no paint event when its page opens and
    // the picture would never be drawn.
    image->show();
}

void SetFrame(QWidget* frame, const QString& name) {
    // The stored name decides whether there is work: the same name again leaves the icon
    // untouched.
    if (!frame || frame->property("frame").toString() == name) {
        return;
    }
    frame->setProperty("frame", name);
    // The frame is the button's icon, drawn once per size and kept: changing it costs no style
    // pass, which matters when the filter re-dresses every slot and socket at once.
    if (auto* button = qobject_cast<QAbstractButton*>(frame)) {
        // An icon is drawn no larger than the icon size, so this is set to the whole button for
        // the frame to fill it.
        button->setIconSize(button->size());
        button->setIcon(QIcon(Cache().Picture(name, button->size())));
    }
}

QString FrameOf(const QWidget* frame) {
    return frame ? frame->property("frame").toString() : QString();
}

// Frame and image are handled separately and either may be null. The quality matters only with an
// item; the kind only without one.
void ShowItem(QWidget* frame, QLabel* image, const Item* item, int quality, int kind) {
    if (frame) {
        frame->setToolTip(item ? LocalizeManager::GetItemName(item->mNameId)
                               : LocalizeManager::GetItemType(kind));
    }
    if (!item) {
        SetFrame(frame, EmptySlotFrame(kind));
        Hide(image);
        return;
    }
    SetFrame(frame, QualityFrame(quality));
    if (image) {
        ShowPixmap(image, Composer().ItemPicture(
                              static_cast<EnumItemType>(item->mType), item->mPicture,
                              static_cast<EnumItemSet>(item->mSet), PictureSize(image)));
    }
}

void ShowJewel(QWidget* frame, QLabel* image, const Jewel* jewel, int quality) {
    if (frame) {
        frame->setToolTip(jewel ? LocalizeManager::GetJewelName(jewel->mNameId)
                                : LocalizeManager::GetText(kNoJewelText));
    }
    if (!jewel) {
        SetFrame(frame, EmptySocketFrame());
        Hide(image);
        return;
    }
    SetFrame(frame, QualityFrame(quality));
    if (image) {
        // Unlike item pictures, a jewel's picture may wait for the label's first paint.
        ShowPicture(image, JewelPictureName(static_cast<EnumJewelType>(jewel->mType)));
    }
}

} // namespace pictures
