#include "gui/GuiLoadingPanel.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"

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

GuiLoadingPanel::GuiLoadingPanel(QWidget* object, QLabel* text, GuiSpinner* spinner)
    : mObject(object), mText(text), mSpinner(spinner) {
    engine::FrameLoop::Instance().Add(this);
}

void GuiLoadingPanel::Show(int _textId) {
    LocalizeManager::FixArabic(mText, _textId);
    mObject->show();
    mObject->raise();
    mAnimating = true;
    mSpinner->show();
}

void GuiLoadingPanel::Hide() {
    mObject->hide();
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
