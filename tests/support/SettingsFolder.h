#pragma once
// A temporary folder for a settings store under test. The store in use is closed before the folder
// is removed, so it cannot write the folder back when it is later replaced.
#include "engine/Settings.h"

#include <QTemporaryDir>

class SettingsFolder {
public:
    SettingsFolder() = default;
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;
    ~SettingsFolder() { engine::Settings::Close(); }

    QString path() const { return mDirectory.path(); }
    QString filePath(const QString& name) const { return mDirectory.filePath(name); }

private:
    QTemporaryDir mDirectory;
};
