#include "engine/Input.h"

#include <QCoreApplication>
#include <QKeyEvent>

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

bool Input::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
            mBackPending = true;
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace engine
