#include "planner/RosterTile.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/model/RosterEntry.h"

#include <QStyle>
#include <algorithm>

namespace {
/// `text` with a word that is wider than `width` even in the smaller type broken where its first
/// part and a hyphen still fit, so that the wrapping label shows it whole on two lines.
QString BreakWideWords(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        while (metrics.horizontalAdvance(word.section(u'\n', -1)) > width) {
            const QString rest = word.section(u'\n', -1);
            qsizetype cut = rest.size() - 1;
            while (cut > 1 && metrics.horizontalAdvance(rest.left(cut) + u'-') > width) {
                --cut;
            }
            if (cut <= 1) {
                break;
            }
            word.chop(rest.size());
            word += rest.left(cut) + QStringLiteral("-\n") + rest.mid(cut);
        }
    }
    return words.join(u' ');
}
} // namespace

using engine::SetShown;

void RosterTile::Bind(RosterEntry& entry, const QString& picture, std::function<QString()> frame,
                      std::function<QString()> name) {
    mEntry = &entry;
    mFrame = std::move(frame);
    mNameOf = std::move(name);
    pictures::ShowPicture(mPicture, picture);
    entry.mOnChanged = [this] { Refresh(); };
    Refresh();
    RefreshName();
}

void RosterTile::Refresh() const {
    pictures::SetFrame(mSlot, mFrame());
    SetShown(mLock, mEntry->mLocked);
    SetShown(mNotVisible, !mEntry->mIsVisible);
}

void RosterTile::RefreshName() const {
    if (!mName) {
        return;
    }
    const QString name = mNameOf();
    // A name with a word wider than the tile takes the smaller type of the style sheet, so that
    // a long German compound still fits.
    // A property the style sheet reads takes effect once the style is applied afresh.
    mName->setProperty("long", false);
    mName->style()->unpolish(mName);
    mName->style()->polish(mName);
    const QFontMetrics metrics(mName->font());
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    const bool wide = std::any_of(words.begin(), words.end(), [&](const QString& word) {
        return metrics.horizontalAdvance(word) > mRoot->width();
    });
    QString shown = name;
    if (wide) {
        mName->setProperty("long", true);
        mName->style()->unpolish(mName);
        mName->style()->polish(mName);
        shown = BreakWideWords(name, QFontMetrics(mName->font()), mRoot->width());
    }
    mName->setToolTip(name);
    LocalizeManager::FixArabic(mName, shown);
}
