#pragma once
// A short notice over the buyer's row, such as that offers were taken out because they are no
// longer on the exchange: shown for a few seconds of the app's clock, then hidden again by the
// page's frame step. (A notice of the exchange's own until the app has one for every page.)
// Main thread only.
#include <QLabel>
#include <QPointer>

class GuiOfferNotice {
public:
    /// How long a notice stays.
    static constexpr qint64 kShowMs = 4000;

    /// Shows `text` in `mLabel` from `nowMs` on, for kShowMs.
    void Show(const QString& text, qint64 nowMs);
    /// Hides the notice once its time is over.
    void Update(qint64 nowMs);
    bool IsShown() const;

    /// Set by the scene; hidden at first.
    QPointer<QLabel> mLabel;

private:
    qint64 mHideAtMs = 0;
};
