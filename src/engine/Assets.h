#pragma once
// Text assets compiled into the binary as Qt resources. The asset "Text/words_10" is the resource
// ":/Text/words_10.txt", made from the file assets/Text/words_10.txt of the source tree.
#include <QByteArray>
#include <QString>
#include <optional>

namespace engine {

/// The whole content of the text asset `name`, or empty when there is no such asset. The file is
/// closed (released) before returning.
std::optional<QByteArray> ReadTextAsset(const QString& name);

/// The resource path of a non-text asset under assets/, e.g. "pictures/frame_0.svg".
QString AssetPath(const QString& relativePath);

} // namespace engine
