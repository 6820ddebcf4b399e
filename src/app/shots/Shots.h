#pragma once
// Renders every page and the dialog and overlay states of a booted scene to PNG files, for review:
// the frame's own states and the rows every subsystem adds (Subsystems.h), in English and in the
// review languages.
#include "app/shots/ShotList.h"

#include <QString>
#include <QStringList>

class Scene;

class Shots {
public:
    /// Writes DIR/<state>.png for every state in English and DIR/<state>_<language id>.png in
    /// each review language, then the scaled window; returns the files written, empty on failure.
    static QStringList RenderAll(Scene& scene, const QString& directory);
    /// The review states in order, each from the state the previous one left, in the loaded
    /// language; the first brings the app back to its start, so the rows may run again.
    static ShotList States(Scene& scene);
    /// Runs a frame and the pending events: the state is then drawn as the app shows it.
    static void Settle(const Scene& scene);
    /// Closes the lists and menus a state left open.
    static void ClosePopups();
};
