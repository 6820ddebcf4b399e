#pragma once
// The short notice of a success (a build saved, an offer published or bumped, a report kept) or
// of a copy: one line at the foot of the window for a few seconds, over the page and never in
// its way (taps pass through it, nothing waits for it). Questions and failures stay with the
// confirmation dialog. The time it shows is counted on the frame clock. Main thread only.
#include "engine/FrameLoop.h"
#include "engine/Singleton.h"

#include <QLabel>
#include <QPointer>
#include <QString>

class GuiToast : public engine::Behaviour, public Singleton<GuiToast> {
public:
    /// How long a notice stays, in milliseconds.
    static constexpr qint64 kShownMs = 2500;

    /// Notices go into `label` (a child of the window's root, hidden).
    explicit GuiToast(QLabel* label);

    /// Shows words entry `textId` (with `argument` for its "{0}", when given) through the
    /// notice the app has; nothing while it has none.
    static void Tell(int textId, const QString& argument = {});

    /// Shows `text` from now for kShownMs, in place of a notice still showing.
    void Show(const QString& text);
    /// Takes the notice away before its time.
    void Hide();
    bool IsShown() const;
    QString Text() const;

    bool IsActive() const override;
    void Update() override;

    QPointer<QLabel> mLabel;

private:
    /// Keeps the notice at the foot of the window, centred, as wide as its text.
    void Place();
    qint64 mHideAt = 0;
};
