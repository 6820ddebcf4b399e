#include "gui/GuiLoadingPanel.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

GuiSpinner::GuiSpinner(QWidget* parent) : QWidget(parent) {
    setFixedSize(72, 72);
}

void GuiSpinner::SetAngle(int degrees) {
    if (degrees != mAngle) {
        mAngle = degrees;
        update();
    }
}

void GuiSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(8, 8, -8, -8);
    painter.setPen(QPen(QColor(255, 255, 255, 50), 7));
    painter.drawEllipse(box);
    painter.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), 7, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are counter-clockwise sixteenths of a degree; the arc turns clockwise.
    painter.drawArc(box, -mAngle * 16, 100 * 16);
}

// Swallows the input of the window under the shown overlay. Taps and the wheel already land on
// the overlay, which lies on top; keys go to the widget with the keyboard focus and shortcuts to
// their owners, so both are stopped before they arrive.
class GuiLoadingPanel::InputBlocker : public QObject {
public:
    explicit InputBlocker(const GuiLoadingPanel& panel) : mPanel(panel) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsInput(event->type()) || !mPanel.IsShown()) {
            return false;
        }
        const QWidget* overlay = mPanel.mObject;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget) {
            // A shortcut's event goes to the shortcut itself: stopped when it belongs to the
            // window.
            widget = qobject_cast<const QWidget*>(watched->parent());
        }
        return widget && widget->window() == overlay->window() && widget != overlay &&
               !overlay->isAncestorOf(widget);
    }

private:
    static bool IsInput(QEvent::Type type) {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
    const GuiLoadingPanel& mPanel;
};

GuiLoadingPanel::GuiLoadingPanel(QWidget* object, QLabel* text, GuiSpinner* spinner)
    : mObject(object), mText(text), mSpinner(spinner),
      mBlocker(std::make_unique<InputBlocker>(*this)) {
    engine::FrameLoop::Instance().Add(this);
}

GuiLoadingPanel::~GuiLoadingPanel() = default;

void GuiLoadingPanel::Show(int _textId) {
    LocalizeManager::FixArabic(mText, _textId);
    if (!IsShown()) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == mObject->window()) {
            mFocusBefore = focus;
            focus->clearFocus();
        }
    }
    mObject->show();
    mObject->raise();
    mAnimating = true;
    mSpinner->show();
}

void GuiLoadingPanel::Hide() {
    const bool wasShown = IsShown();
    mObject->hide();
    if (wasShown && mFocusBefore && mFocusBefore->isVisible()) {
        mFocusBefore->setFocus();
    }
    mFocusBefore.clear();
}

void GuiLoadingPanel::AddInfo(const QString& _text) {
    mText->setText(mText->text() + "\n" + _text);
    mAnimating = false;
    mSpinner->hide();
}

bool GuiLoadingPanel::IsShown() const {
    return mObject && !mObject->isHidden();
}

bool GuiLoadingPanel::IsActive() const {
    return mObject && engine::IsShownInScene(mObject);
}

void GuiLoadingPanel::Update() {
    if (mAnimating) {
        // One turn every 1.2 s, in twelve steps: smooth enough to read as motion, and the overlay
        // is redrawn ten times a second rather than every frame.
        mSpinner->SetAngle(static_cast<int>(GameManager::sMilliseconds % 1200 / 100 * 30));
    }
}
