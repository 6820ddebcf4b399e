/*
 * Reads text assets from Qt's resource system: ReadTextAsset() appends ".txt" and AssetPath() puts
 * the resource root in front.
 */
#include "engine/Assets.h"

#include <QFile>

namespace engine {

std::optional<QByteArray> ReadTextAsset(const QString& name) {
    QFile file(AssetPath(name + ".txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

QString AssetPath(const QString& relativePath) {
    return ":/" + relativePath;
}

} // namespace engine
