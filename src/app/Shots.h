#pragma once
// Renders every page and the dialog and overlay states of a booted scene to PNG files, for review:
// the frame's own states and the rows every subsystem adds (Subsystems.h).
#include <QString>
#include <QStringList>

class Scene;

class Shots {
public:
    /// Writes DIR/<state>.png for every state; returns the files written, empty on failure.
    static QStringList RenderAll(Scene& scene, const QString& directory);
};
