// Draws every planner picture on one sheet, for reviewing the looks at a glance:
//   korvana_content_sheet [out.png] [pictures folder]
// Rows: the empty slots; the quality frames and the empty socket; the 28 set emblems; the 33 jewels
// (one column per stone, one row per cut); then per slot kind every item picture bare on a gold
// frame, and the same pictures composed with set emblems on frames of rising quality; then the
// pact frames and the excluded veil, every hero on frames of rising quality and every familiar on
// its pact's frame.
#include "planner/content/ItemPictureComposer.h"
#include "planner/content/PictureNames.h"
#include "planner/content/SvgPictureCache.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <functional>

namespace {

constexpr int Cell = 76;
constexpr int Picture = 64;
constexpr int LabelWidth = 110;
constexpr int Columns = 14;

class Sheet {
public:
    Sheet(SvgPictureCache& pictures, ItemPictureComposer& composer, int rows)
        : mPictures(pictures), mComposer(composer),
          mImage(LabelWidth + Columns * Cell, rows * Cell + 8, QImage::Format_ARGB32_Premultiplied),
          mPainter(&mImage) {
        mImage.fill(QColor(0x26, 0x2a, 0x31));
        mPainter.setRenderHint(QPainter::Antialiasing);
        mPainter.setPen(QColor(0xd8, 0xdd, 0xe4));
    }

    /// Starts a new row with `label` at its left.
    void Row(const QString& label) {
        ++mRow;
        mColumn = 0;
        mPainter.drawText(QRect(6, Top(), LabelWidth - 8, Cell),
                          Qt::AlignVCenter | Qt::TextWordWrap, label);
    }

    /// Puts the picture `name` into the next cell of the row, over the frame `frame` if given.
    void Put(const QString& name, const QString& frame = {}, int size = Picture) {
        const QRect cell = NextCell();
        if (!frame.isEmpty()) {
            mPainter.drawPixmap(cell, mPictures.Picture(frame, cell.size()));
        }
        const QRect inner(cell.center() - QPoint(size / 2, size / 2), QSize(size, size));
        mPainter.drawPixmap(inner, mPictures.Picture(name, inner.size()));
    }

    /// Puts a composed item picture over the frame of `quality`.
    void PutItem(EnumItemType type, int picture, EnumItemSet set, int quality) {
        const QRect cell = NextCell();
        mPainter.drawPixmap(cell, mPictures.Picture(QualityFramePictureName(quality), cell.size()));
        const QRect inner = cell.adjusted(6, 6, -6, -6);
        mPainter.drawPixmap(inner, mComposer.ItemPicture(type, picture, set, inner.size()));
    }

    bool Save(const QString& path) {
        mPainter.end();
        return mImage.save(path);
    }

private:
    int Top() const { return 4 + (mRow - 1) * Cell; }
    QRect NextCell() {
        const QRect cell(LabelWidth + mColumn * Cell + (Cell - Picture) / 2,
                         Top() + (Cell - Picture) / 2, Picture, Picture);
        ++mColumn;
        return cell;
    }

    SvgPictureCache& mPictures;
    ItemPictureComposer& mComposer;
    QImage mImage;
    QPainter mPainter;
    int mRow = 0;
    int mColumn = 0;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QStringLiteral("/tmp/korvana_content_sheet.png");
    const QString folder =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(KORVANA_ASSETS_DIR "/pictures");
    SvgPictureCache pictures(folder);
    ItemPictureComposer composer(pictures);
    constexpr int SlotCount = static_cast<int>(EnumItemType::COUNT);
    constexpr int HeroCount = 48;
    constexpr int FamCount = 48;
    const int rosterRows =
        1 + (HeroCount + Columns - 1) / Columns + (FamCount + Columns - 1) / Columns;
    Sheet sheet(pictures, composer, 7 + SlotCount + rosterRows);

    sheet.Row(QStringLiteral("Empty slots"));
    for (int k = 0; k < SlotCount; ++k) {
        sheet.Put(EmptySlotPictureName(static_cast<EnumItemType>(k)));
    }
    sheet.Row(QStringLiteral("Quality frames, empty socket, jewel on frame"));
    for (int quality = 0; quality < 6; ++quality) {
        sheet.Put(QualityFramePictureName(quality));
    }
    sheet.Put(EmptySocketPictureName(), {}, 32);
    for (int quality = 0; quality < 5; ++quality) {
        sheet.Put(JewelPictureName(EnumJewelType::FROST_PRISM), QualityFramePictureName(quality),
                  40);
    }
    for (int first = 1; first < ItemSetCount; first += Columns) {
        sheet.Row(QStringLiteral("Sets %1-%2").arg(first).arg(first + Columns - 1));
        for (int set = first; set < first + Columns; ++set) {
            sheet.Put(SetEmblemPictureName(static_cast<EnumItemSet>(set)), {}, 48);
        }
    }
    const char* cuts[] = {"Shards", "Prisms", "Hearts"};
    for (int cut = 0; cut < 3; ++cut) {
        sheet.Row(QStringLiteral("Jewels: %1").arg(QLatin1String(cuts[cut])));
        for (int stone = 0; stone < 11; ++stone) {
            sheet.Put(JewelPictureName(static_cast<EnumJewelType>(stone * 3 + cut)), {}, 48);
        }
    }
    const char* slotNames[] = {"Helmets", "Armour", "Legs", "Main hand", "Off hand", "Accessories"};
    for (int k = 0; k < SlotCount; ++k) {
        const auto type = static_cast<EnumItemType>(k);
        sheet.Row(QStringLiteral("%1: bare, with sets").arg(QLatin1String(slotNames[k])));
        for (int picture = 0; picture < ItemPictureCount(type); ++picture) {
            sheet.PutItem(type, picture, EnumItemSet::NONE, 4);
        }
        for (int picture = 0; picture < ItemPictureCount(type); ++picture) {
            sheet.PutItem(type, picture,
                          static_cast<EnumItemSet>(1 + (picture * 5 + k * 3) % (ItemSetCount - 1)),
                          picture % 6);
        }
    }
    sheet.Row(QStringLiteral("Pact frames, excluded"));
    for (int pact = 0; pact < FamTypeCount; ++pact) {
        sheet.Put(FamPictureName(pact * 7), PactFramePictureName(static_cast<EnumFamType>(pact)),
                  52);
    }
    sheet.Put(ExcludedPictureName(), HeroPictureName(0));
    for (int id = 0; id < HeroCount; ++id) {
        if (id % Columns == 0) {
            sheet.Row(QStringLiteral("Heroes %1-").arg(id));
        }
        sheet.Put(HeroPictureName(id), QualityFramePictureName(id % 5), 52);
    }
    for (int id = 0; id < FamCount; ++id) {
        if (id % Columns == 0) {
            sheet.Row(QStringLiteral("Familiars %1-").arg(id));
        }
        const auto pact = static_cast<EnumFamType>(std::min(id / 8, FamTypeCount - 1));
        sheet.Put(FamPictureName(id), PactFramePictureName(pact), 52);
    }
    if (!sheet.Save(out)) {
        QTextStream(stderr) << "cannot write " << out << '\n';
        return 1;
    }
    QTextStream(stdout) << out << '\n';
    return 0;
}
