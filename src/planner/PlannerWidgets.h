#pragma once
// The parts the planners' pages share: a detail page's head, bonus lines and browse buttons, the
// veil over an entry left out of the build, and a page's inset beside the filter panel.
#include "gui/widgets/LayoutWidgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <functional>
#include <memory>

class GuiBonusList;
class GuiCandidateList;
class GuiPageDetail;
class SceneBuilder;

/// The veil over `frame`'s picture for a hero or familiar left out of the build; hidden.
QWidget* NewVeil(const FramedPicture& frame);

/// The bonus lines of a detail page, added to `column`: a scrolling list and the filter score row
/// below it.
std::unique_ptr<GuiBonusList> NewBonusList(SceneBuilder& scene, QWidget* page, QVBoxLayout* column);

/// The candidate list of a detail page, added to `column`: the search field, the sort box and the
/// take button over the rows.
std::unique_ptr<GuiCandidateList> NewCandidateList(SceneBuilder& scene, QWidget* page,
                                                   QVBoxLayout* column);

/// What a detail page puts into the parts every detail page has.
struct DetailPageParts {
    /// Quality toggles, one per quality; none for 0.
    int mQualityCount = 0;
    /// When given, receives the line under the name.
    QLabel** mLine = nullptr;
    /// When given, stands in the head under the lock toggle.
    QWidget* mHeadExtra = nullptr;
    /// When given, stands between the head and the bonus lines.
    QWidget* mMiddle = nullptr;
    std::function<void()> mOnLock;
};
/// The parts every detail page has, top to bottom, into `object`: the heading, the head with the
/// framed picture beside the name, the line, the quality toggles, the lock and the extra; then the
/// middle, the bonus lines, the candidate list and the browse buttons. Returns the framed picture.
FramedPicture NewDetailPage(SceneBuilder& scene, QWidget* object, GuiPageDetail* page,
                            const DetailPageParts& parts);

/// Keeps the content of `page` (a page object with a layout) clear of the filter panel while the
/// panel covers part of it.
void KeepClearOfFilterPanel(SceneBuilder& scene, QWidget* page);
