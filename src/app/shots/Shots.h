#pragma once
// Renders every page and the dialog and overlay states of a booted scene to PNG files, for review:
// the frame's own states and the rows every subsystem adds (Subsystems.h), in English and in the
// review languages.
#include "app/shots/ShotList.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class App;
class Scene;

/// Told of each state once it is drawn, its popups still open, in the loaded language.
using ShotVisit = std::function<void(const Shot& state)>;
/// Told of each state of a scene once its picture is taken.
using ShotCheck = std::function<void(const Scene& scene, const Shot& state)>;

class Shots {
public:
    /// A phone held in landscape, in logical pixels: the phone set's window.
    static constexpr QSize kPhoneSize{915, 412};

    /// Writes DIR/<state>.png for every state in English and DIR/<state>_<language id>.png in
    /// each review language, then the scaled window; then, with the app's scene built again for
    /// a phone's screen, the phone set, DIR/phone/<state>[_<language id>].png in the phone's
    /// review languages, and leaves the app at that. Returns the files written, empty on failure.
    /// `check` is told of each state once its picture is taken.
    static QStringList RenderAll(App& app, const QString& directory, const ShotCheck& check = {});
    /// English and the review languages (engine numbers): those RenderAll takes pictures in.
    static std::vector<int> ReviewLanguages();
    /// Those of the phone set: English, German's long words and Arabic's mirrored layout.
    static std::vector<int> PhoneReviewLanguages();
    /// Loads each of `languages` (engine numbers) in turn and brings every state in it, telling
    /// `visit` of each, then loads the language it found. Returns why a state could not be
    /// brought (its name first, and the walk stops there), empty when every state was.
    static QString Walk(Scene& scene, const std::vector<int>& languages, const ShotVisit& visit);
    /// The review states in order, each from the state the previous one left, in the loaded
    /// language; the first brings the app back to its start, so the rows may run again.
    static ShotList States(Scene& scene);
    /// Runs a frame and the pending events: the state is then drawn as the app shows it.
    static void Settle(const Scene& scene);
    /// Closes the lists and menus a state left open, and its notice; each popup is closed once,
    /// so a popup that refuses is hidden and named in what it returns (empty when all closed).
    static QString ClosePopups();
};
