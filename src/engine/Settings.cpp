#include "engine/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace engine {

namespace {
std::unique_ptr<Settings> gInstance;

// INI keys are case-insensitive on some platforms and treat '/' as groups; keys are used verbatim,
// so they are kept in the [General] section as QSettings stores them.

/// Makes the file at `path` owner-only before anything is written to it. QSettings replaces the
/// file through a temporary one that takes over the permissions of the file it replaces, so a
/// file created here keeps them across every later save.
void RestrictToOwner(const QString& path) {
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFileInfo info(path);
    if (!info.exists()) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
    } else if (info.isFile() && (info.permissions() & others)) {
        QFile::setPermissions(path, ownerOnly);
    }
}
} // namespace

// QSettings reads around the bad lines of a malformed file; what it read is kept, so one bad line
// costs neither the saved builds nor the device id, and nothing is written back until Save().
Settings::Settings(const QString& path)
    : mSettings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

Settings& Settings::Instance() {
    if (!gInstance) {
        Open(QString());
    }
    return *gInstance;
}

void Settings::Open(const QString& path) {
    const QString file = path.isEmpty() ? DefaultPath() : path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    gInstance.reset(new Settings(file));
}

void Settings::Close() {
    gInstance.reset();
}

QString Settings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/korvana.ini";
}

QStringList Settings::Keys() const {
    return mSettings->allKeys();
}

bool Settings::HasKey(const QString& key) const {
    return mSettings->contains(key);
}

std::optional<int> Settings::GetInt(const QString& key) const {
    const QVariant value = mSettings->value(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

std::optional<QString> Settings::GetString(const QString& key) const {
    const QVariant value = mSettings->value(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

void Settings::SetInt(const QString& key, int value) {
    mSettings->setValue(key, value);
}

void Settings::SetString(const QString& key, const QString& value) {
    mSettings->setValue(key, value);
}

void Settings::DeleteKey(const QString& key) {
    mSettings->remove(key);
}

bool Settings::Save() {
    const QString path = mSettings->fileName();
    RestrictToOwner(path);
    // QSettings keeps the first error it meets for good, so after one failed write its status
    // cannot tell how the next one went. The write is tried first as QSettings makes it: a new file
    // beside the old one that then takes its place.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        return false;
    }
    probe.cancelWriting();
    const QSettings::Status before = mSettings->status();
    mSettings->sync();
    return before != QSettings::NoError || mSettings->status() == QSettings::NoError;
}

} // namespace engine
