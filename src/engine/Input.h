#pragma once
// Input the frame loop latches once per frame. The back key is Escape on desktop and Back on
// Android; a press between two frames is seen as "went down in this frame" for exactly one frame.
#include <QObject>

namespace engine {

class Input : public QObject {
public:
    static Input& Instance();

    /// Starts watching key presses application-wide (idempotent). Needs a QCoreApplication.
    void InstallFilter();

    /// True during the frame in which the back key went down.
    bool BackKeyDown() const { return mBackThisFrame; }
    /// Like BackKeyDown, but only the first caller in a frame gets true: one press acts once.
    bool TakeBackKey();
    /// Records a back-key press as if the user made it (tests, the Android bridge).
    void PressBackKey() { mBackPending = true; }

    /// True while a touch is active or a mouse button is held (the user has not let go yet).
    bool PointerHeld() const;
    /// Makes PointerHeld() also answer true while `held` (tests stand in for a finger).
    void SetPointerHeld(bool held) { mPointerHeldByTest = held; }

    void BeginFrame();
    void EndFrame() { mBackThisFrame = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Input() = default;
    bool mBackPending = false;
    bool mBackThisFrame = false;
    bool mInstalled = false;
    bool mPointerHeldByTest = false;
    int mTouchCount = 0;
};

} // namespace engine
