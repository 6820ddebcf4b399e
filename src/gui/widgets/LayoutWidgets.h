#pragma once
// Widget builders every subsystem's layout shares: labels and buttons as the style sheet expects
// them, a click that sounds, a scrolling list whose rows stand above a closing stretch, quality
// toggle rows, framed pictures with a lock badge (and a veil), the bonus lines of a detail page,
// the detail page itself, and a page that keeps clear of the filter panel.
#include "engine/FrameLoop.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

class GuiLevelSlider;
class QualityHelper;
class SceneBuilder;

QLabel* NewLabel(QWidget* parent, const char* objectName, bool wrap = false);
/// A label for a number (a total, a weight, a level): drawn left to right in every language, so
/// a sign or a unit stays where it is written, also inside a mirrored Arabic layout; its
/// alignment is the same in both directions.
QLabel* NewNumberLabel(QWidget* parent, const char* objectName);
QPushButton* NewButton(QWidget* parent, const char* objectName);
/// A browse button: its arrow points forward (or back) in the reading direction, to the right in
/// a left-to-right layout and to the left in a right-to-left one.
QPushButton* NewBrowseButton(QWidget* parent, bool forward);
/// The previous and next buttons of a page that steps through entries, each with its tooltip;
/// `onPrev` and `onNext` run on their clicks.
struct BrowseButtons {
    QPushButton* mPrev;
    QPushButton* mNext;
};
/// What a hidden browse button leaves in its row: nothing, or its place (so what stands between
/// the two does not move).
enum class HiddenBrowseButton { Collapses, KeepsItsPlace };
BrowseButtons NewBrowseButtons(SceneBuilder& scene, QWidget* parent, std::function<void()> onPrev,
                               std::function<void()> onNext, HiddenBrowseButton hidden);
/// A horizontal slider over `minimum`..`maximum`. It runs in the reading direction: from the right
/// in a mirrored (Arabic) window, the groove filled from there to the handle.
class QSlider* NewSlider(QWidget* parent, int minimum, int maximum);

/// A label showing words entry `textId` formatted with `argument` ("Tier {0}"), following the
/// language; registered with the frame loop while it lives.
class FormattedText : public engine::Behaviour {
public:
    FormattedText(QLabel* label, int textId, QString argument);
    bool IsActive() const override;
    void Update() override;

private:
    QPointer<QLabel> mLabel;
    int mTextId;
    QString mArgument;
    int mLanguage = -1;
};

/// A click into `field` selects its text, so typing replaces the number shown.
void SelectAllOnFocus(class QLineEdit* field);

/// `action` runs on every click of `button`, after the click sound.
void Clicked(QAbstractButton* button, std::function<void()> action);
/// `action` runs on every change of toggle `button`, also one made by the program, after the
/// click sound.
void Toggled(QAbstractButton* button, std::function<void()> action);

/// A list that scrolls vertically inside `parent`: returns the scroll area and the rows' widget,
/// whose box layout ends with a stretch (add rows with InsertBeforeStretch).
struct ScrollList {
    QWidget* mScroll;
    QWidget* mRows;
};
ScrollList NewScrollList(QWidget* parent, const char* scrollName, const char* rowsName,
                         const QMargins& margins, int spacing);
/// Adds `row` to `rows` before its closing stretch, so rows stand at the top.
void InsertBeforeStretch(QWidget* rows, QWidget* row);
/// Puts `content` into `box`, filling it; on a compact screen, where a column may be taller than
/// the window, inside an area that scrolls it up and down, so every part of it stays reachable.
void FillScrollingWhenCompact(QWidget* box, QWidget* content);

/// A row of quality toggles (one per quality, exclusive) bound to `handler`; `checked` is on.
std::vector<QPointer<QAbstractButton>>
NewQualityRow(SceneBuilder& scene, QWidget* parent, QHBoxLayout* row, int count, int checked,
              std::function<void(const QualityHelper&)> handler);

/// A quality block: the "Quality" caption and the row of toggles, in a widget of its own.
struct QualityBlock {
    QWidget* mRoot;
    std::vector<QPointer<QAbstractButton>> mToggles;
};
/// Where the toggles stand: after the caption (a detail page), or at the far end of the row (a
/// page's global quality).
enum class QualityToggles { AfterCaption, AtTheEnd };
QualityBlock NewQualityBlock(SceneBuilder& scene, QWidget* parent, int count, int checked,
                             std::function<void(const QualityHelper&)> handler,
                             QualityToggles place);

/// A square frame button with a centred picture and a lock badge in its top-right corner.
struct FramedPicture {
    QPushButton* mFrame;
    QLabel* mPicture;
    QWidget* mLock;
};
FramedPicture NewFramedPicture(QWidget* parent, const char* objectName, int size);
/// A lock toggle: a check box with a padlock that shows shut while it is on and open while off.
class QCheckBox* NewLockToggle(QWidget* parent);
/// The shut padlock, as a picture of something locked.
QIcon PadlockIcon();
/// The line drawing `name` of assets/style/icons/ at `size`, grey while off and gold while on
/// (checked); `onName`, when given, is drawn while on instead (a speaker and a muted one).
QIcon LineIcon(const QString& name, int size, const QString& onName = {});

/// The player-level slider row (caption, slider, the level) at the end of `column` of `page`; the
/// slider's helper lives with the scene.
struct LevelSliderRow {
    QWidget* mRoot;
    GuiLevelSlider* mSlider;
};
LevelSliderRow NewLevelSliderRow(SceneBuilder& scene, QWidget* page, QVBoxLayout* column);
