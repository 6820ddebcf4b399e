/*
 * Gathers key and touch events through an application-wide filter and hands the back key out one
 * frame at a time. A press sets the pending flag, BeginFrame moves it into the current-frame flag,
 * and TakeBackKey or EndFrame clears that one.
 */
#include "engine/Input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTouchEvent>

namespace engine {

Input& Input::Instance() {
    static Input input;
    return input;
}

void Input::InstallFilter() {
    if (!mInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        mInstalled = true;
    }
}

bool Input::TakeBackKey() {
    const bool down = mBackThisFrame;
    mBackThisFrame = false;
    return down;
}

void Input::BeginFrame() {
    mBackThisFrame = mBackPending;
    mBackPending = false;
}

bool Input::PointerHeld() const {
    return mPointerHeldByTest || mTouchCount > 0 || QGuiApplication::mouseButtons() != Qt::NoButton;
}

bool Input::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate ||
        event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        const auto* touch = static_cast<QTouchEvent*>(event);
        // An ending touch event still lists its released points, so the count is set to 0 instead
        // of read from it.
        mTouchCount = event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel
                          ? 0
                          : static_cast<int>(touch->points().size());
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
            mBackPending = true;
            // Consumes the press, so the watched object never receives it; auto-repeats of a held
            // key go on to normal handling.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace engine
