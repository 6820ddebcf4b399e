/*
 * Shows a node's state, name and picture in widgets the struct merely points at. Show derives the
 * frame, bar, text and padlock from one State, so they agree with each other. SetName settles the
 * font size before it sets the text.
 */
#include "academy/GuiTreeNode.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

QString GuiTreeNode::FrameOf(const State& state) {
    // The count check keeps a node without levels, 0 of 0, from counting as full. A full node
    // wears the full frame even when mLocked is set.
    if (state.mLevelCount > 0 && state.mLevel == state.mLevelCount) {
        return QStringLiteral("full");
    }
    return state.mLocked ? QStringLiteral("locked") : QStringLiteral("partial");
}

QString GuiTreeNode::ProgressText(const State& state) {
    return QStringLiteral("%1 / %2").arg(state.mLevel).arg(state.mLevelCount);
}

void GuiTreeNode::Show(const State& state) const {
    engine::SetStyleProperty(mObject, "state", FrameOf(state));
    if (mProgress) {
        // A range of 0 to 0 would turn the bar into Qt's busy indicator, hence at least 1.
        mProgress->setRange(0, std::max(1, state.mLevelCount));
        mProgress->setValue(state.mLevel);
    }
    if (mProgressText) {
        mProgressText->setText(ProgressText(state));
    }
    engine::SetShown(mDisabled, state.mLocked);
}

namespace {
constexpr int kLargestNamePx = 13;
constexpr int kSmallestNamePx = 9;

/// The largest font size at which `text` fits `label`'s fixed size, no word cut.
int FittingPixelSize(QLabel& label, const QString& text) {
    // The style sheet's font applies only once the label is polished.
    label.ensurePolished();
    QFont font = label.font();
    // Tries 13 down to 10; 9 is returned unmeasured as the last resort.
    for (int px = kLargestNamePx; px > kSmallestNamePx; --px) {
        font.setPixelSize(px);
        const QFontMetrics metrics(font);
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
        const bool wordsFit = std::all_of(words.begin(), words.end(), [&](const QString& word) {
            return metrics.horizontalAdvance(word) <= label.width();
        });
        const QRect lines = metrics.boundingRect(QRect(0, 0, label.width(), 4 * label.height()),
                                                 Qt::TextWordWrap, text);
        // Wrapping does not split a long word, so height alone would pass one that sticks out
        // sideways.
        if (wordsFit && lines.height() <= label.height()) {
            return px;
        }
    }
    return kSmallestNamePx;
}
} // namespace

void GuiTreeNode::SetName(const QString& name) const {
    if (mName) {
        // A card's name has a fixed room: long words (German, Russian) take a smaller size
        // rather than being cut.
        if (mName->maximumWidth() < QWIDGETSIZE_MAX) {
            const QString size =
                QStringLiteral("font-size: %1px;").arg(FittingPixelSize(*mName, name));
            if (mName->styleSheet() != size) {
                mName->setStyleSheet(size);
            }
        }
        LocalizeManager::FixArabic(mName, name);
    }
    if (mObject) {
        mObject->setToolTip(QString(name).replace(u'\n', u' '));
    }
}

void GuiTreeNode::SetPicture(const QString& fileName) const {
    pictures::ShowPicture(mIcon, fileName);
}
