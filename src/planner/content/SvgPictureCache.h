#pragma once
// Draws the SVG pictures of one folder at the sizes the pages ask for, and keeps what it drew.
// Main thread only (pixmaps), like the rest of the interface.
#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <unordered_map>

class QPainter;
class QSvgRenderer;

class SvgPictureCache {
public:
    /// `folder` holds the pictures: ":/pictures" in the app, a source-tree path in tests.
    explicit SvgPictureCache(QString folder);
    ~SvgPictureCache();
    SvgPictureCache(const SvgPictureCache&) = delete;
    SvgPictureCache& operator=(const SvgPictureCache&) = delete;

    /// The picture `fileName` drawn into a transparent pixmap of `size`, keeping its proportions
    /// and centred. A null pixmap when the name is empty, the file is missing or not a valid SVG,
    /// or the size is empty.
    QPixmap Picture(const QString& fileName, QSize size);

    /// Whether the folder holds a picture `fileName` (not read: it may still prove no valid SVG).
    bool Has(const QString& fileName) const;

    /// Draws the picture `fileName` into `target` of `painter`, proportions kept and centred;
    /// false (nothing drawn) when the picture cannot be read.
    bool Draw(QPainter& painter, const QString& fileName, const QRectF& target);

private:
    /// The renderer of `fileName`, read once; null when the picture cannot be read.
    QSvgRenderer* Renderer(const QString& fileName);

    QString mFolder;
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> mRenderers;
    QHash<QString, QPixmap> mPixmaps;
};
