/*
 * Builds the small widgets that page layouts are put together from: labels, buttons, sliders,
 * scrolling lists, quality toggles, padlocks and framed pictures. The widgets belong to their Qt
 * parents, while plain helper objects that handlers point to are handed to the scene to keep.
 * Texts and tooltips go through the scene so that they follow the language, and
 * direction-dependent widgets redraw themselves on Qt's layout direction event. Tap sizes and the
 * compact scrolling come from ScreenMetrics::Current(), read while building, so the metrics must
 * be current before these functions run.
 */
#include "gui/widgets/LayoutWidgets.h"

#include "engine/ArabicShaper.h"
#include "engine/FrameLoop.h"
#include "engine/Widgets.h"
#include "gui/GuiLevelSlider.h"
#include "gui/GuiSound.h"
#include "gui/QualityHelper.h"
#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"
#include "gui/WindowTexts.h"
#include "localisation/LocalizeManager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScroller>
#include <QSlider>
#include <QStyle>
#include <QSvgRenderer>
#include <QTimer>

// The label gets no text here; the first Update that sees a changed language fills it in.
FormattedText::FormattedText(QLabel* label, int textId, QString argument)
    : mLabel(label), mTextId(textId), mArgument(std::move(argument)) {
    engine::FrameLoop::Instance().Add(this);
}

// Update hands mLabel on without testing it, so it must run only while this holds.
bool FormattedText::IsActive() const {
    return mLabel && engine::IsShownInScene(mLabel);
}

// Compares languages instead of listening for a change, so a label that was hidden during the
// switch catches up when it is next active. The argument goes in before FixArabic, so it is
// treated as part of the whole sentence.
void FormattedText::Update() {
    if (mLanguage != LocalizeManager::sLanguage) {
        mLanguage = LocalizeManager::sLanguage;
        LocalizeManager::FixArabic(mLabel,
                                   LocalizeManager::GetText(mTextId).replace("{0}", mArgument));
    }
}

namespace {
class SelectAllOnFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false for every event, so the field still does its own focus handling. The cast
    // relies on the filter being installed on line edits only, as SelectAllOnFocus does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* field = static_cast<QLineEdit*>(watched);
            // Put off until control is back in the event loop: the mouse press that gave the focus
            // also places the cursor and would clear a selection made now. With the field as
            // context, the call is dropped if the field is destroyed first.
            QTimer::singleShot(0, field, [field] { field->selectAll(); });
        }
        return false;
    }
};
} // namespace

void SelectAllOnFocus(QLineEdit* field) {
    // The field is the filter's parent, so the filter is deleted with it.
    field->installEventFilter(new SelectAllOnFocusFilter(field));
}

QLabel* NewLabel(QWidget* parent, const char* objectName, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(wrap);
    return label;
}

namespace {
// Draws its text left to right at the place its alignment names, in every layout direction: in a
// right-to-left line a number would read backwards ("-1" as "1-").
class NumberLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own painting, so only plain text is drawn, not a pixmap or rich text. The
    // direction override is added for drawing alone; text() still returns the number as it was
    // set.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                              isEnabled(), engine::WithLeftToRightOverride(text()),
                              foregroundRole());
    }
};
} // namespace

QLabel* NewNumberLabel(QWidget* parent, const char* objectName) {
    auto* label = new NumberLabel(parent);
    label->setObjectName(objectName);
    return label;
}

namespace {
/// `button` as every button of the app is: named for the style sheet, a hand on hover, no focus.
QPushButton* AsButton(QPushButton* button, const char* objectName) {
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, for example in a text field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

QPushButton* NewButton(QWidget* parent, const char* objectName) {
    return AsButton(new QPushButton(parent), objectName);
}

namespace {
class BrowseButton : public QPushButton {
public:
    BrowseButton(QWidget* parent, bool forward) : QPushButton(parent), mForward(forward) {
        // Needed here because a change event sent during the base constructor does not reach this
        // class's override.
        ShowArrow();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LayoutDirectionChange) {
            ShowArrow();
        }
        QPushButton::changeEvent(event);
    }

private:
    void ShowArrow() {
        // The arrow points right when exactly both or neither of "forward" and "left to right"
        // hold: forward is ▶ in English and ◀ in Arabic, back the other way round.
        const bool right = mForward == (layoutDirection() == Qt::LeftToRight);
        setText(right ? QStringLiteral("▶") : QStringLiteral("◀"));
    }
    bool mForward;
};
} // namespace

QPushButton* NewBrowseButton(QWidget* parent, bool forward) {
    return AsButton(new BrowseButton(parent, forward), "BrowseButton");
}

BrowseButtons NewBrowseButtons(SceneBuilder& scene, QWidget* parent, std::function<void()> onPrev,
                               std::function<void()> onNext, HiddenBrowseButton hidden) {
    const BrowseButtons buttons{NewBrowseButton(parent, false), NewBrowseButton(parent, true)};
    scene.LocalisedToolTip(buttons.mPrev, WindowTexts::PreviousTip);
    scene.LocalisedToolTip(buttons.mNext, WindowTexts::NextTip);
    Clicked(buttons.mPrev, std::move(onPrev));
    Clicked(buttons.mNext, std::move(onNext));
    // A hidden widget normally gives up its room in the layout; keeping its size stops the
    // neighbours from shifting when one end of the list is reached.
    if (hidden == HiddenBrowseButton::KeepsItsPlace) {
        for (QPushButton* button : {buttons.mPrev, buttons.mNext}) {
            QSizePolicy policy = button->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            button->setSizePolicy(policy);
        }
    }
    return buttons;
}

namespace {
// A slider that tells the style sheet its direction: mirrored, Qt runs it from the right but the
// style sheet's sub-page still lies left of the handle, so the sheet swaps the two fills.
class DirectedSlider : public QSlider {
public:
    explicit DirectedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) { ShowDirection(); }

protected:
    void changeEvent(QEvent* event) override {
        QSlider::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange) {
            ShowDirection();
        }
    }

private:
    void ShowDirection() {
        // Set as a property so that the style sheet can select on it; it has to be renewed at each
        // direction change, since the sheet does not follow the direction by itself.
        engine::SetStyleProperty(
            this, "mirrored", isRightToLeft() ? QStringLiteral("true") : QStringLiteral("false"));
        update();
    }
};
} // namespace

QSlider* NewSlider(QWidget* parent, int minimum, int maximum) {
    auto* slider = new DirectedSlider(parent);
    slider->setRange(minimum, maximum);
    slider->setFocusPolicy(Qt::NoFocus);
    return slider;
}

// Runs for a user's click but not when code calls setChecked. The action must not be empty, as it
// is called untested; the connection ends with the button.
void Clicked(QAbstractButton* button, std::function<void()> action) {
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
        GuiSound::Click();
        action();
    });
}

// Unlike Clicked, this also runs when code changes the state, sound included, unless the button's
// signals are blocked. It runs for switching off as well as on, and the action is not told which,
// so it has to read the button.
void Toggled(QAbstractButton* button, std::function<void()> action) {
    QObject::connect(button, &QAbstractButton::toggled, button, [action = std::move(action)](bool) {
        GuiSound::Click();
        action();
    });
}

ScrollList NewScrollList(QWidget* parent, const char* scrollName, const char* rowsName,
                         const QMargins& margins, int spacing) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(scrollName);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget(scroll);
    rows->setObjectName(rowsName);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(margins);
    rowsLayout->setSpacing(spacing);
    // The stretch takes the spare height and so keeps a few rows at the top. It must stay the last
    // item, which is why rows are added with InsertBeforeStretch.
    rowsLayout->addStretch(1);
    scroll->setWidget(rows);
    return {scroll, rows};
}

void InsertBeforeStretch(QWidget* rows, QWidget* row) {
    auto* box = static_cast<QBoxLayout*>(rows->layout());
    // With three rows and the stretch the count is 4, so the new row goes in at index 3, just
    // before the stretch. The layout must be a box layout that ends in one, as NewScrollList makes
    // it.
    box->insertWidget(box->count() - 1, row);
}

// The box must not have a layout yet, since one is set on it here. Either way the content ends up
// inside the box and is deleted with it.
void FillScrollingWhenCompact(QWidget* box, QWidget* content) {
    auto* fill = new QVBoxLayout(box);
    fill->setContentsMargins(0, 0, 0, 0);
    if (!ScreenMetrics::Current().mCompact) {
        content->setParent(box);
        fill->addWidget(content);
        return;
    }
    auto* scroll = new QScrollArea(box);
    scroll->setObjectName("CompactScroll");
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // A name the content already has is kept, so style rules that select on it still apply.
    if (content->objectName().isEmpty()) {
        content->setObjectName("CompactColumn");
    }
    scroll->setWidget(content);
    // A finger drags it, as it does every list on a phone.
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
    fill->addWidget(scroll);
}

// Makes toggles for qualities 0 to count - 1, of which one at most is on. A `checked` outside that
// range leaves them all off at first.
std::vector<QPointer<QAbstractButton>>
NewQualityRow(SceneBuilder& scene, QWidget* parent, QHBoxLayout* row, int count, int checked,
              std::function<void(const QualityHelper&)> handler) {
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    std::vector<QPointer<QAbstractButton>> toggles;
    for (int quality = 0; quality < count; ++quality) {
        auto* toggle = NewButton(parent, "QualityToggle");
        toggle->setCheckable(true);
        // 40 on the roomy layout, 48 on the compact one.
        const int side = ScreenMetrics::Current().Tappable(40);
        toggle->setFixedSize(side, side);
        toggle->setProperty("quality", quality);
        // Done before the handler is connected, so the starting choice does not call it.
        toggle->setChecked(quality == checked);
        scene.LocalisedToolTip(toggle, WindowTexts::QualityName(quality));
        group->addButton(toggle);
        row->addWidget(toggle);
        // The handler's lambda holds this raw pointer, so the helper must outlive the toggle's
        // signals; the scene keeps it.
        const QualityHelper* helper = scene.Keep(std::make_unique<QualityHelper>(toggle, quality));
        // A change of choice calls the handler twice: going from 2 to 4, once for toggle 2
        // switching off and once for toggle 4 switching on. The handler has to look at the
        // helper's toggle to tell them apart.
        QObject::connect(toggle, &QPushButton::toggled, toggle,
                         [handler, helper](bool) { handler(*helper); });
        toggles.push_back(toggle);
    }
    return toggles;
}

QualityBlock NewQualityBlock(SceneBuilder& scene, QWidget* parent, int count, int checked,
                             std::function<void(const QualityHelper&)> handler,
                             QualityToggles place) {
    // The same stretch goes before the toggles to push them to the far end, or after them to keep
    // them next to the caption.
    const bool apart = place == QualityToggles::AtTheEnd;
    auto* root = new QWidget(parent);
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(0, apart ? 0 : 4, 0, 0);
    row->setSpacing(apart ? 8 : 6);
    row->addWidget(scene.Localised(NewLabel(root, "QualityCaption"), WindowTexts::Quality));
    if (apart) {
        row->addStretch(1);
    }
    QualityBlock block{root, NewQualityRow(scene, root, row, count, checked, std::move(handler))};
    if (!apart) {
        row->addStretch(1);
    }
    return block;
}

namespace {
// The padlock drawn on locked slots and sockets and beside the lock toggles, 22 x 24: shut and
// gold when locked; open, its shackle raised and out of the body, and grey when not.
void DrawPadlock(QPainter& painter, bool locked) {
    // Angles run anticlockwise from three o'clock, so starting at 180 and sweeping -180 draws the
    // arch from the left leg over the top to the right. Shut, both legs end at y 12, inside the
    // body that starts at 11; open, the right leg stops at 6, leaving a gap.
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = locked ? QColor(0xf2, 0xc1, 0x4e) : QColor(0x8a, 0x93, 0xa6);
    QPainterPath shackle;
    if (locked) {
        shackle.moveTo(6, 12);
        shackle.lineTo(6, 7);
        shackle.arcTo(QRectF(6, 2, 10, 10), 180, -180);
        shackle.lineTo(16, 12);
    } else {
        shackle.moveTo(6, 11);
        shackle.lineTo(6, 5);
        shackle.arcTo(QRectF(6, 0, 10, 10), 180, -180);
        shackle.lineTo(16, 6);
    }
    // Stroked before the body, which then covers the ends of the legs.
    painter.strokePath(shackle, QPen(colour, 3.0));
    painter.setPen(QPen(QColor(0x14, 0x1a, 0x24), 2.0));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(2, 11, 18, 12), 3, 3);
}

QIcon Padlock(bool locked) {
    QPixmap pixmap(22, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    DrawPadlock(painter, locked);
    return QIcon(pixmap);
}

// Draws the shut padlock only; an unlocked slot is shown by hiding the badge.
class LockBadge : public QWidget {
public:
    explicit LockBadge(QWidget* parent) : QWidget(parent) {
        setObjectName("LockBadge");
        setFixedSize(22, 24);
        // Clicks on the badge go through to the frame beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawPadlock(painter, true);
    }
};

// A lock toggle whose padlock shows its state, however the state was set (the pages set it
// without signals).
class LockToggle : public QCheckBox {
public:
    explicit LockToggle(QWidget* parent) : QCheckBox(parent) {
        setObjectName("LockToggle");
        setFocusPolicy(Qt::NoFocus);
        setIconSize(QSize(22, 24));
        ShowState();
    }

protected:
    // Qt calls this from setChecked directly rather than by a signal, so the icon follows even
    // while signals are blocked.
    void checkStateSet() override {
        QCheckBox::checkStateSet();
        ShowState();
    }
    void nextCheckState() override {
        // The base call flips the state, so it must come before ShowState reads it.
        QCheckBox::nextCheckState();
        ShowState();
    }

private:
    void ShowState() { setIcon(Padlock(isChecked())); }
};
} // namespace

QCheckBox* NewLockToggle(QWidget* parent) {
    return new LockToggle(parent);
}

QIcon PadlockIcon() {
    return Padlock(true);
}

namespace {
// Drawn at twice the size: the window scales the scene up on large screens.
QPixmap LineDrawing(const QString& name, int size, const char* colour) {
    // A drawing that cannot be opened gives empty data, and the result is a transparent picture of
    // the usual size.
    QFile file(QStringLiteral(":/style/icons/%1.svg").arg(name));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    svg.replace("currentColor", colour);
    QSvgRenderer renderer(svg);
    // For size 24 this is 48 x 48 pixels; the ratio of 2 set after drawing makes it count as 24 x
    // 24 again.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}
} // namespace

// Without an onName the same drawing serves both states and only the colour tells them apart.
// Disabled has its own pair, so a toggle that is on keeps its "on" shape in grey. The drawings are
// read and rendered on each call, four times per icon.
QIcon LineIcon(const QString& name, int size, const QString& onName) {
    QIcon icon;
    icon.addPixmap(LineDrawing(name, size, "#aeb6c6"), QIcon::Normal, QIcon::Off);
    icon.addPixmap(LineDrawing(onName.isEmpty() ? name : onName, size, "#f7d88a"), QIcon::Normal,
                   QIcon::On);
    icon.addPixmap(LineDrawing(name, size, "#5c667a"), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(LineDrawing(onName.isEmpty() ? name : onName, size, "#5c667a"), QIcon::Disabled,
                   QIcon::On);
    return icon;
}

namespace {
// A light ring over a frame while the pointer is on it: the frame's picture fills the button, so
// a hover state of the button itself would not show. The frame repaints on entering and leaving,
// and with it the ring.
class HoverRing : public QWidget {
public:
    explicit HoverRing(QWidget* frame) : QWidget(frame) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Taken once, so the frame must have its final size before the ring is made; a later
        // resize is not followed.
        setGeometry(frame->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QWidget* frame = parentWidget();
        // A frame that is disabled or lets the mouse through cannot be clicked, so it gets no
        // ring.
        if (!frame->underMouse() || !frame->isEnabled() ||
            frame->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xff, 0xf4, 0xd6, 220), width() > 40 ? 3.0 : 2.0));
        painter.setBrush(QColor(0xff, 0xf4, 0xd6, 40));
        // The inset is half of the widest pen: a 3 pixel line centred at 1.5 covers 0 to 3 and is
        // not cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    }
};
} // namespace

// Picture and lock start hidden, for the caller to show. For size 64 the picture is 64 * 13 / 16 =
// 52, which leaves 6 on each side.
FramedPicture NewFramedPicture(QWidget* parent, const char* objectName, int size) {
    auto* frame = NewButton(parent, objectName);
    frame->setFixedSize(size, size);
    auto* centre = new QVBoxLayout(frame);
    centre->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(frame);
    picture->setObjectName("FramePicture");
    // Content pictures are drawn at the label's size: most of the frame, clear of its border.
    picture->setFixedSize(size * 13 / 16, size * 13 / 16);
    // Keeps the picture from taking the clicks meant for the frame.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->hide();
    centre->addWidget(picture, 0, Qt::AlignCenter);
    auto* lock = new LockBadge(frame);
    // Placed by hand, outside the layout: for size 64 the badge stands at x 64 - 22 - 3 = 39. It
    // stays at the right in a mirrored window too.
    lock->move(size - lock->width() - 3, 3);
    lock->hide();
    // Made last so that it lies above the picture and the lock; the frame owns it.
    new HoverRing(frame);
    return {frame, picture, lock};
}

LevelSliderRow NewLevelSliderRow(SceneBuilder& scene, QWidget* page, QVBoxLayout* column) {
    auto* levelBox = new QWidget(page);
    levelBox->setObjectName("LevelSlider");
    auto* levelRow = new QHBoxLayout(levelBox);
    levelRow->setContentsMargins(12, 6, 12, 6);
    levelRow->addWidget(scene.Localised(NewLabel(levelBox, "LevelCaption"), WindowTexts::Level));
    QSlider* slider = NewSlider(levelBox, 1, 60);
    levelRow->addWidget(slider, 1);
    auto* levelText = NewNumberLabel(levelBox, "LevelValue");
    // A fixed least width keeps the slider from changing length when the level goes from 9 to 10.
    levelText->setMinimumWidth(36);
    levelText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    levelRow->addWidget(levelText);
    column->addWidget(levelBox);
    // The helper is given the box and the value label, not the slider, and is kept by the scene.
    return {levelBox, scene.Keep(std::make_unique<GuiLevelSlider>(levelBox, levelText))};
}
