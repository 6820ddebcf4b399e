/*
 * Looks through a laid-out scene for texts that are cut, widgets that stick out of their list or
 * the window, and controls too small to tap. The Why functions judge one widget each and return a
 * reason, or nothing when it is fine. FindCut and FindUnreachable draw the scene again, walk its
 * shown widgets and pass each reason through Findings, which adds a line to the caller's list. An
 * empty list therefore means nothing was found; the lists are added to, not cleared, so several
 * states can share one.
 */
#include "LayoutChecks.h"

#include "app/Scene.h"
#include "app/shots/Shots.h"
#include "controller/Korvana.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "localisation/LocalizedText.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

// The nearest scroll area above the widget decides, and only across: what lies below the edge can
// be scrolled to. A widget at 300 and 120 wide in a viewport of 400 ends at 420 and is reported.
std::optional<QString> WhyOutsideItsList(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
            const QWidget* viewport = area->viewport();
            if (!viewport->isAncestorOf(widget) ||
                area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                return std::nullopt; // the area's own scroll bars, or a list that scrolls across
            }
            const int left = widget->mapTo(viewport, QPoint(0, 0)).x();
            if (left < 0 || left + widget->width() > viewport->width()) {
                return QStringLiteral("stands at %1..%2 of a list %3 wide")
                    .arg(left)
                    .arg(left + widget->width())
                    .arg(viewport->width());
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Checks a label's width first and then its height, and a button's both at once; other widgets
// with text pass unchecked.
std::optional<QString> WhyCut(const QWidget* widget) {
    const QString text = engine::WidgetText(widget);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QSize has = widget->size();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int width = label->contentsRect().width();
        // QTextLayout lays out a single paragraph and does not break at a newline character, so
        // each paragraph is measured by itself.
        for (const QString& paragraph : text.split(u'\n')) {
            // The label's own line breaking: at spaces, and between any two Chinese characters.
            QTextLayout layout(paragraph, label->font());
            QTextOption option;
            option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            qreal widest = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width must be set before the line is measured. With WordWrap a word longer
                // than the line stays whole, so its natural width exceeds `width`: a word of 130
                // px in a label of 100 gives 130 and is reported.
                line.setLineWidth(width);
                widest = std::max(widest, line.naturalTextWidth());
            }
            layout.endLayout();
            if (widest > width) {
                return QStringLiteral("\"%1\" needs %2 px of %3")
                    .arg(paragraph)
                    .arg(std::ceil(widest))
                    .arg(width);
            }
        }
        // A wrapped label's height depends on how many lines its present width makes, so it is
        // asked for that width; an unwrapped one has a fixed size hint.
        const int height =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (height > has.height()) {
            return QStringLiteral("needs %1 px high of %2").arg(height).arg(has.height());
        }
        return std::nullopt;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // Its whole width with icon and padding; its height need only hold the text's line.
        const QSize needs(button->sizeHint().width(), QFontMetrics(button->font()).height());
        if (needs.width() > has.width() || needs.height() > has.height()) {
            return QStringLiteral("needs %1 x %2 of %3 x %4")
                .arg(needs.width())
                .arg(needs.height())
                .arg(has.width())
                .arg(has.height());
        }
    }
    return std::nullopt;
}

// Gathers the texts that FindCut measures: the localized ones, those of the dialog and the
// window's title, and the labels for each property. Hidden widgets are included, so the caller
// must sort out what is shown.
std::vector<const QWidget*> FixedTexts() {
    std::vector<const QWidget*> widgets;
    for (const LocalizedText* text : LocalizedText::All()) {
        if (text->mTarget == LocalizedText::Target::Text) {
            widgets.push_back(text->mWidget);
        }
    }
    const GuiPageOkCancel& dialog = *GuiPageOkCancel::Need();
    widgets.push_back(dialog.mMessage);
    widgets.push_back(dialog.mOkText);
    widgets.push_back(dialog.mCancelText);
    widgets.push_back(GuiWindow::Instance->mTitleText);
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    for (int k = 0; k < GuiFilterPanel::kPropertyCount; ++k) {
        widgets.push_back(panel.LabelOf(k)->mText);
        widgets.push_back(panel.EntryOf(k)->mText);
        widgets.push_back(Korvana::Instance->TotalsRow(k)->mLabel);
    }
    return widgets;
}

namespace {
/// Tells `into` of what is wrong with `widget` in `state` (when `why` says something is), as
/// "<language> <state> <widget's class> <widget>: <why>".
class Findings {
public:
    // Keeps references, so the state and the list must outlive this object; both callers make it
    // as a local beside their own parameters.
    Findings(const Shot& state, QStringList& into) : mState(state), mInto(into) {}
    void operator()(const QWidget* widget, const std::optional<QString>& why) const {
        if (why) {
            // The four texts go into one arg call, which fills them in together, so a percent sign
            // with a digit inside a reason is not taken for a place to fill.
            mInto << QStringLiteral("%1 %2 %3 %4: %5")
                         .arg(LocalizeManager::sLanguage)
                         .arg(mState.mName, QString::fromLatin1(widget->metaObject()->className()),
                              widget->objectName(), *why);
        }
    }

private:
    const Shot& mState;
    QStringList& mInto;
};

/// Lays `scene` out as a player sees it: drawn a second time (after the picture, or the walk's
/// own first pass), since the scene is never shown in a test and a list that grows takes a second
/// pass to settle.
void DrawAgain(const Scene& scene) {
    Shots::Settle(scene);
    // The picture itself is thrown away; grab is called because it makes the widgets lay out and
    // draw without being shown.
    scene.Root()->grab();
}
} // namespace

void FindCut(const Scene& scene, const Shot& state, QStringList& cut) {
    DrawAgain(scene);
    const Findings report(state, cut);
    // The cut check is limited to the fixed texts, while the list check below goes over all shown
    // widgets of the scene.
    for (const QWidget* widget : FixedTexts()) {
        // The null test comes first because the gathered pointers are not checked before.
        if (widget && engine::IsShownInScene(widget)) {
            report(widget, WhyCut(widget));
        }
    }
    for (const QWidget* widget : scene.Root()->findChildren<QWidget*>()) {
        if (engine::IsShownInScene(widget)) {
            report(widget, WhyOutsideItsList(widget));
        }
    }
}

namespace {
/// The area `widget` scrolls in, if any.
const QScrollArea* ScrollingArea(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
            // A widget outside this area's viewport, such as one of its scroll bars, does not
            // scroll with it, so the search goes on to the areas further out.
            if (area->viewport()->isAncestorOf(widget)) {
                return area;
            }
        }
    }
    return nullptr;
}

std::optional<QString> TooSmall(const char* what, QSize size, int least) {
    // The shorter side decides: a handle of 60 x 30 with a least size of 40 is reported, although
    // it is wide enough.
    if (std::min(size.width(), size.height()) >= least) {
        return std::nullopt;
    }
    return QStringLiteral("%1 %2 x %3, less than %4")
        .arg(QString::fromLatin1(what))
        .arg(size.width())
        .arg(size.height())
        .arg(least);
}

// Asks the style for the handle's rectangle, since the handle is no widget of its own. The option
// is filled by hand because QSlider's own initStyleOption is protected.
QRect SliderHandle(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    // The style sheet's rules for the handle are those of its orientation.
    if (slider.orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    // Two reversals cancel out: a horizontal right-to-left slider is upside down, but not when its
    // appearance is inverted too.
    option.upsideDown = slider.invertedAppearance() !=
                        (slider.isRightToLeft() && slider.orientation() == Qt::Horizontal);
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                          &slider);
}

/// The rows of `view` that show in its viewport, too low to tap.
std::optional<QString> WhyRowsTooSmall(const QAbstractItemView& view, int least) {
    const QAbstractItemModel* model = view.model();
    if (!model) {
        return std::nullopt;
    }
    // Counts from the view's root index, since a view may show a branch of its model, and stops at
    // the first row that is too low.
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        const QRect rect = view.visualRect(model->index(row, 0, view.rootIndex()));
        // Rows without a rectangle or scrolled out of sight are passed over. A row partly in sight
        // is judged by its full height, and only by height, as a row is tapped along its width.
        if (rect.isValid() && rect.intersects(view.viewport()->rect()) && rect.height() < least) {
            return QStringLiteral("row %1 %2 high, less than %3")
                .arg(row)
                .arg(rect.height())
                .arg(least);
        }
    }
    return std::nullopt;
}
} // namespace

// Picks the part that is really touched: a slider's handle, a view's rows, a menu's entries, or
// the whole of a button or combo box. Other widgets give no reason, as they are not taken for
// controls.
std::optional<QString> WhyTooSmallToTap(const QWidget* widget, int least) {
    if (widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        return std::nullopt; // a picture in a frame; the frame is what is tapped
    }
    if (const auto* slider = qobject_cast<const QSlider*>(widget)) {
        return TooSmall("handle", SliderHandle(*slider).size(), least);
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        return WhyRowsTooSmall(*view, least);
    }
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        for (QAction* action : menu->actions()) {
            // Separators cannot be chosen and hidden actions take no room, so neither needs a
            // size.
            if (!action->isSeparator() && action->isVisible()) {
                if (auto why = TooSmall("entry", menu->actionGeometry(action).size(), least)) {
                    // The entry's text goes in front, since the menu is one widget and its name
                    // alone would not tell which entry is meant.
                    return action->text() + QStringLiteral(": ") + *why;
                }
            }
        }
        return std::nullopt;
    }
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)) {
        return TooSmall("button", widget->size(), least);
    }
    return std::nullopt;
}

// Reports a widget that the window's edge cuts through. In a window 400 wide, one at 380 and 80
// wide is reported, while one starting at 400 lies wholly outside and passes.
std::optional<QString> WhyOutsideTheWindow(const QWidget* root, const QWidget* widget) {
    if (ScrollingArea(widget)) {
        return std::nullopt; // its list shows it when scrolled to; WhyOutsideItsList checks across
    }
    const QRect shown(widget->mapTo(root, QPoint(0, 0)), widget->size());
    // Wholly outside, it is a panel put away beyond the window's edge.
    if (root->rect().contains(shown) || !root->rect().intersects(shown)) {
        return std::nullopt;
    }
    return QStringLiteral("stands at %1,%2 %3 x %4, outside the window's %5 x %6")
        .arg(shown.x())
        .arg(shown.y())
        .arg(shown.width())
        .arg(shown.height())
        .arg(root->width())
        .arg(root->height());
}

// Works in two passes: first the widgets inside the scene's own window, then the popups open at
// this moment. A closed menu or list is not checked, so the state must have opened it beforehand.
void FindUnreachable(const Scene& scene, const Shot& state, int least, QStringList& wrong) {
    DrawAgain(scene);
    const Findings report(state, wrong);
    const QWidget* root = scene.Root();
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        // A list or menu the scene opens is a window of its own, checked below while it is open.
        if (widget->window() == root && engine::IsShownInScene(widget)) {
            report(widget, WhyTooSmallToTap(widget, least));
            report(widget, WhyOutsideTheWindow(root, widget));
        }
    }
    // The lists and menus open over the window are windows of their own.
    const QRect window(root->mapToGlobal(QPoint(0, 0)), root->size());
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        // Other top-level windows, the scene's root among them, are not of the Popup type and are
        // skipped.
        if (!popup->isVisible() || popup->windowType() != Qt::Popup) {
            continue;
        }
        // A popup's geometry is in screen coordinates, which is why the window's rectangle was
        // mapped to them above.
        if (!window.contains(popup->geometry())) {
            report(popup, QStringLiteral("opens outside the window"));
        }
        report(popup, WhyTooSmallToTap(popup, least));
        // A combo box's list sits inside its popup, where the check of the popup itself does not
        // look at rows. findChildren leaves out the popup, so a popup that is itself a view is not
        // reported twice.
        for (const QAbstractItemView* view : popup->findChildren<QAbstractItemView*>()) {
            report(view, WhyRowsTooSmall(*view, least));
        }
    }
}
