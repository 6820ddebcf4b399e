#pragma once
// Where the planners' content is read from: the records packed into the resources at build time
// (the app and korvana-build, which read them without parsing text), or a folder of the JSON
// files, read through the loaders' checks (the content tools, the tests and the packing itself).
#include "planner/content/ContentResult.h"
#include "planner/content/EntryReader.h"
#include "planner/content/PackedContent.h"

#include <QByteArray>
#include <QString>
#include <utility>

/// One content file: its name ("items": items.json, packed as items.bin) and its JSON loader,
/// whose records are what the packed form holds.
template <class Records> struct ContentFile {
    const char* mName;
    ContentResult<Records> (*mParse)(const QByteArray& json, const QString& fileName);
};

class ContentSource {
public:
    /// The packed records compiled into the resources (":/packed").
    static ContentSource Packed() { return ContentSource(QStringLiteral(":/packed"), true); }
    /// The JSON files of `directory` (":/content", or the source tree's assets/content).
    static ContentSource JsonFolder(QString directory) {
        return ContentSource(std::move(directory), false);
    }

    /// The records of `file`, or the problem naming the file and the entry.
    template <class Records> ContentResult<Records> Load(const ContentFile<Records>& file) const {
        const QString name = QString::fromLatin1(file.mName);
        if (mPacked) {
            return LoadContentFile<Records>(mDirectory + u'/' + name + QStringLiteral(".bin"),
                                            UnpackRecords<Records>);
        }
        return LoadContentFile<Records>(mDirectory + u'/' + name + QStringLiteral(".json"),
                                        file.mParse);
    }

private:
    ContentSource(QString directory, bool packed)
        : mDirectory(std::move(directory)), mPacked(packed) {}

    QString mDirectory;
    bool mPacked;
};
