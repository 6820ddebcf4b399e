#pragma once
// The app's key/value settings store: strings and integers by key, kept in an INI file. Writes stay
// in memory until Save(). A missing or unreadable file reads as an empty store, a malformed one as
// the lines that can be read; a value stored under a key with the wrong type reads as missing
// (GetInt of a text gives nothing). The store holds the app's device secret, so its file is
// readable by its owner only.
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace engine {

class Settings {
public:
    /// The store in use. Open() must have been called (the app does so before anything reads it).
    static Settings& Instance();
    /// Opens the store at `path`; an empty path means the default file in the user's
    /// application-data folder. Replaces the store in use.
    static void Open(const QString& path);
    /// Lets go of the store in use; what was changed is written out as when the app ends. Whoever
    /// removes the store's folder closes it first, or the store writes the folder back.
    static void Close();
    /// The file the default store lives in.
    static QString DefaultPath();

    bool HasKey(const QString& key) const;
    /// Every key in the store.
    QStringList Keys() const;
    /// The integer under `key`; empty when missing or when the stored text is not a 32-bit integer.
    std::optional<int> GetInt(const QString& key) const;
    /// The text under `key`; empty when missing.
    std::optional<QString> GetString(const QString& key) const;
    void SetInt(const QString& key, int value);
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);
    /// Writes the store out to its file, which is created with owner-only access (0600); a file
    /// that others could read is restricted first. False when the file could not be written: the
    /// values stay in the store, and a later Save() writes them.
    bool Save();

    QString FilePath() const { return mSettings->fileName(); }

private:
    explicit Settings(const QString& path);
    std::unique_ptr<QSettings> mSettings;
};

} // namespace engine
