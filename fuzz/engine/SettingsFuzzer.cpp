// Fuzz target: the settings store as the app reads it at start. The input is the store's file, any
// bytes at all; the app reads its keys from it, takes or makes its device id, and saves.
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "fuzz/Check.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using fuzz::Check;

const QString& StorePath() {
    static const QTemporaryDir directory;
    static const QString path = directory.filePath(QStringLiteral("korvana.ini"));
    return path;
}

/// Writes `bytes` as the store's file. Qt keeps parsed INI files by path and trusts one whose size
/// and modification time have not changed, so every input gets a time of its own.
void WriteStore(const QByteArray& bytes) {
    static qint64 inputs = 0;
    QFile file(StorePath());
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the store can be written");
    file.write(bytes);
    file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + inputs++),
                     QFileDevice::FileModificationTime);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Every key of the file at `path` with its text, as the store reads them. Keys are written the way
/// QSettings names them, without empty groups ("/DeviceId" of a nameless section is "DeviceId").
QHash<QString, QString> StoredTexts(const QString& path) {
    QHash<QString, QString> texts;
    const QSettings file(path, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) {
        const QString name = key.split(u'/', Qt::SkipEmptyParts).join(u'/');
        texts.insert(name, engine::Settings::Instance().GetString(key).value_or(QString()));
    }
    return texts;
}

/// The keys the app reads by name, with the number reading checked against the text reading.
void CheckKeysTheAppReads(const engine::Settings& settings) {
    for (const char* key : {"Language", "Sound", "DeviceId"}) {
        const std::optional<QString> text = settings.GetString(key);
        const std::optional<int> number = settings.GetInt(key);
        Check(settings.HasKey(key) == text.has_value(), "a key is there exactly when it reads");
        if (number) {
            bool ok = false;
            Check(text && text->trimmed().toInt(&ok) == *number && ok,
                  "a key reads as a number only when its text is that number");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString& path = StorePath();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteStore(input);
    engine::Settings::Open(path);
    engine::Settings& settings = engine::Settings::Instance();
    CheckKeysTheAppReads(settings);
    const QHash<QString, QString> before = StoredTexts(path);
    Check(FileBytes(path) == input, "reading the store never writes it");

    const std::optional<QString> storedId = settings.GetString(QStringLiteral("DeviceId"));
    const QString id = engine::DeviceId();
    static const QRegularExpression idForm(QStringLiteral("^[0-9a-f]{32}$"));
    Check(idForm.match(id).hasMatch(), "the device id has its wire form");
    Check(!storedId || !idForm.match(*storedId).hasMatch() || id == *storedId,
          "a stored id of the right form is kept");

    // The device id was saved with everything else: nothing the file held is lost or changed.
    engine::Settings::Open(path);
    Check(engine::DeviceId() == id, "the device id survives a restart");
    QHash<QString, QString> after = StoredTexts(path);
    after.remove(QStringLiteral("DeviceId"));
    QHash<QString, QString> expected = before;
    expected.remove(QStringLiteral("DeviceId"));
    for (auto key = expected.cbegin(); key != expected.cend(); ++key) {
        if (after.value(key.key()) != key.value()) {
            std::fprintf(stderr, "key \"%s\": \"%s\" before saving, \"%s\" after\n",
                         qPrintable(key.key()), qPrintable(key.value()),
                         qPrintable(after.value(key.key())));
        }
    }
    Check(after == expected, "saving keeps every other key and its text");
    return 0;
}
