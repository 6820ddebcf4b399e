#pragma once
// The busy overlay: covers the whole window with a message and a spinning mark while the app waits
// (start-up, connection, lobby requests), and takes every input meant for the window beneath it
// while it shows: taps, the wheel, keys and shortcuts. The animation is driven by the frame clock.
#include "engine/FrameLoop.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>

/// The spinning mark: an arc whose angle follows the frame clock.
class GuiSpinner : public QWidget {
public:
    explicit GuiSpinner(QWidget* parent);
    void SetAngle(int degrees);
    int Angle() const { return mAngle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mAngle = 0;
};

class GuiLoadingPanel : public engine::Behaviour {
public:
    GuiLoadingPanel(QWidget* object, QLabel* text, GuiSpinner* spinner);
    ~GuiLoadingPanel() override;

    /// Shows the panel with words entry `_textId` and starts the animation.
    void Show(int _textId);
    void Hide();
    /// Appends a line to the message and stops the animation.
    void AddInfo(const QString& _text);

    bool IsShown() const;
    bool IsAnimating() const { return mAnimating; }
    void Update() override;
    bool IsActive() const override;

    QPointer<QWidget> mObject;
    QPointer<QLabel> mText;
    QPointer<GuiSpinner> mSpinner;

private:
    class InputBlocker;
    bool mAnimating = false;
    std::unique_ptr<InputBlocker> mBlocker;
    /// The field that had the keyboard when the overlay came; it has it back when it goes.
    QPointer<QWidget> mFocusBefore;
};
