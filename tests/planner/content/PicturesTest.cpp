// The planners' pictures: every named picture draws, the pictures that must be told apart at a
// glance differ, and the item composer puts the set emblem on the item's picture.
#include "planner/content/FamContentLoader.h"
#include "planner/content/HeroContentLoader.h"
#include "planner/content/ItemPictureComposer.h"
#include "planner/content/PictureNames.h"
#include "planner/content/SvgPictureCache.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// PicturesDir and the content paths are built by joining adjacent literals, so KORVANA_ASSETS_DIR
// has to expand to a string literal. The cache and the folder listing both read this one path, so
// they judge the same files.
const QString PicturesDir = QStringLiteral(KORVANA_ASSETS_DIR "/pictures");
const QSize Size(48, 48);

/// The share of pixels that are not fully transparent.
double Coverage(const QImage& image) {
    // Any alpha above 0 counts, so faint edge pixels do too. An image without pixels would divide
    // zero by zero, which is why the caller rules out a null pixmap first.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return static_cast<double>(drawn) / (image.width() * image.height());
}

/// The share of pixels whose colour differs clearly between two pictures of the same size.
double Difference(const QImage& a, const QImage& b) {
    // The loops run over the size of `a`, so `b` must be at least as large. If `a` is null the
    // result is 0/0, a NaN, and every comparison with it is false: the expectation then fails
    // instead of passing by accident.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The four channel distances are added up and must exceed 48. Two opaque greys 16
            // apart in each colour sum to 48 and count as alike; 17 apart gives 51 and counts as
            // different. A drawn pixel against a transparent one differs by its alpha alone.
            const int distance = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                 std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            differing += distance > 48 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

/// The picture names `nameOf` gives the ids of the shipped content of `file`.
template <typename Record>
QStringList ShippedPictureNames(ContentResult<std::vector<Record>> (*load)(const QString&),
                                const char* file, QString (*nameOf)(int)) {
    // A failed load is not reported here: it gives an empty list, which the size checks in
    // EveryHeroAndEveryFamiliarLooksDifferent turn into a failure. Names come in record order and
    // repeats are kept, so two records that share an id show up as two equal pictures.
    const ContentResult<std::vector<Record>> records =
        load(QStringLiteral(KORVANA_ASSETS_DIR "/content/") + file);
    QStringList names;
    for (const Record& record : records.IsOk() ? records.Value() : std::vector<Record>{}) {
        names << nameOf(record.mId);
    }
    return names;
}

QStringList HeroPictureNames() {
    return ShippedPictureNames<HeroRecord>(LoadHeroCatalogue, "heroes.json", HeroPictureName);
}

QStringList FamPictureNames() {
    return ShippedPictureNames<FamRecord>(LoadFamCatalogue, "familiars.json", FamPictureName);
}

// The full list behind both the drawing test and the folder test. A new kind of picture has to be
// added here, or its files fail TheFolderHoldsOnlyNamedPictures. The loops cast plain numbers to
// enums, so they need values that run from 0 without gaps up to COUNT.
QStringList AllPictureNames() {
    QStringList names{EmptySocketPictureName()};
    for (int k = 0; k < static_cast<int>(EnumItemType::COUNT); ++k) {
        const auto type = static_cast<EnumItemType>(k);
        for (int picture = 0; picture < ItemPictureCount(type); ++picture) {
            names << ItemPictureName(type, picture);
        }
        names << EmptySlotPictureName(type);
    }
    // Qualities 0 to 5; the name for 6 is expected to be empty further down.
    for (int quality = 0; quality < 6; ++quality) {
        names << QualityFramePictureName(quality);
    }
    // Starts at 1 because 0 stands for no set, which has no emblem.
    for (int set = 1; set < ItemSetCount; ++set) {
        names << SetEmblemPictureName(static_cast<EnumItemSet>(set));
    }
    for (int kind = 0; kind < static_cast<int>(EnumJewelType::COUNT); ++kind) {
        names << JewelPictureName(static_cast<EnumJewelType>(kind));
    }
    for (int pact = 0; pact < FamTypeCount; ++pact) {
        names << PactFramePictureName(static_cast<EnumFamType>(pact));
    }
    return names << ExcludedPictureName() << HeroPictureNames() << FamPictureNames();
}

/// Every pair of `names` drawn at Size differs in at least `minimum` of its pixels.
void ExpectPairwiseDistinct(SvgPictureCache& pictures, const QStringList& names, double minimum) {
    // Each picture is drawn once up front, so the pair loop only compares: 48 names need 48
    // drawings but 1128 comparisons.
    std::vector<QImage> images;
    for (const QString& name : names) {
        images.push_back(pictures.Picture(name, Size).toImage());
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Starting at i + 1 skips a picture against itself, which would always differ by 0, and
        // visits each pair once.
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            EXPECT_GE(Difference(images[i], images[j]), minimum)
                << names[i].toStdString() << " looks like " << names[j].toStdString();
        }
    }
}

TEST(Pictures, EveryNamedPictureDraws) {
    SvgPictureCache pictures(PicturesDir);
    for (const QString& name : AllPictureNames()) {
        const QPixmap pixmap = pictures.Picture(name, Size);
        // An assertion, since a null pixmap has no size or coverage worth checking; the first
        // missing picture ends the test.
        ASSERT_FALSE(pixmap.isNull()) << name.toStdString();
        EXPECT_EQ(pixmap.size(), Size) << name.toStdString();
        EXPECT_GT(Coverage(pixmap.toImage()), 0.1) << name.toStdString() << " is nearly empty";
    }
}

TEST(Pictures, TheFolderHoldsOnlyNamedPictures) {
    const QStringList files = QDir(PicturesDir).entryList({QStringLiteral("*.svg")}, QDir::Files);
    // Kept in a variable because begin() and end() must come from the same list; two calls of
    // AllPictureNames() would give iterators into different ones. As sets are compared, order does
    // not matter, and a name without a file fails just like a file without a name.
    const QStringList named = AllPictureNames();
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), QSet<QString>(named.begin(), named.end()))
        << "a picture file that no name gives is never shown";
}

TEST(Pictures, SetEmblemsAndJewelsDifferFromEachOther) {
    SvgPictureCache pictures(PicturesDir);
    QStringList emblems;
    for (int set = 1; set < ItemSetCount; ++set) {
        emblems << SetEmblemPictureName(static_cast<EnumItemSet>(set));
    }
    QStringList jewels;
    for (int kind = 0; kind < static_cast<int>(EnumJewelType::COUNT); ++kind) {
        jewels << JewelPictureName(static_cast<EnumJewelType>(kind));
    }
    // Emblems are compared with emblems and jewels with jewels; an emblem may resemble a jewel.
    ExpectPairwiseDistinct(pictures, emblems, 0.1);
    ExpectPairwiseDistinct(pictures, jewels, 0.1);
}

// A hero or familiar is picked by its picture on a tile of the planner's page.
TEST(Pictures, EveryHeroAndEveryFamiliarLooksDifferent) {
    SvgPictureCache pictures(PicturesDir);
    // Without these two checks an empty list, as a failed load gives, would pass the pair
    // comparison with nothing compared.
    EXPECT_GE(HeroPictureNames().size(), 48);
    EXPECT_GE(FamPictureNames().size(), 48);
    ExpectPairwiseDistinct(pictures, HeroPictureNames(), 0.1);
    ExpectPairwiseDistinct(pictures, FamPictureNames(), 0.1);
}

// A bow must read as a bow and a staff as a staff on a slot tile, set emblem and all.
TEST(ItemPictureComposer, TellsTheItemPicturesOfASlotApart) {
    SvgPictureCache pictures(PicturesDir);
    // Declared after the cache it is built on, so it is destroyed before it.
    ItemPictureComposer composer(pictures);
    for (int k = 0; k < static_cast<int>(EnumItemType::COUNT); ++k) {
        const auto type = static_cast<EnumItemType>(k);
        EXPECT_GE(ItemPictureCount(type), 4) << ItemTypeName(type);
        std::vector<QImage> composed;
        for (int picture = 0; picture < ItemPictureCount(type); ++picture) {
            // Every picture gets the same set, so the emblem adds no difference and the tenth of
            // the pixels must come from the item pictures themselves.
            composed.push_back(
                composer.ItemPicture(type, picture, EnumItemSet::SKYWATCH, Size).toImage());
        }
        for (std::size_t i = 0; i < composed.size(); ++i) {
            for (std::size_t j = i + 1; j < composed.size(); ++j) {
                EXPECT_GE(Difference(composed[i], composed[j]), 0.1)
                    << ItemTypeName(type) << " picture " << i << " looks like picture " << j;
            }
        }
    }
}

TEST(ItemPictureComposer, DrawsTheItemsPictureAndThePlainOneForANumberTheSlotLacks) {
    SvgPictureCache pictures(PicturesDir);
    ItemPictureComposer composer(pictures);
    // Number 6 is the last of the seven main hand pictures. With no set, the composer must give
    // the same drawing as the cache does.
    const QImage bow =
        pictures.Picture(ItemPictureName(EnumItemType::MAIN_HAND, 6), Size).toImage();
    EXPECT_LT(
        Difference(
            composer.ItemPicture(EnumItemType::MAIN_HAND, 6, EnumItemSet::NONE, Size).toImage(),
            bow),
        0.01);
    const QImage plain =
        composer.ItemPicture(EnumItemType::HELMET, 0, EnumItemSet::NONE, Size).toImage();
    // One below the range, the first number past it, and one far beyond. ItemPictureName gives an
    // empty name for such numbers, but the composer must fall back to picture 0.
    for (int lacking : {-1, ItemPictureCount(EnumItemType::HELMET), 255}) {
        EXPECT_LT(
            Difference(composer.ItemPicture(EnumItemType::HELMET, lacking, EnumItemSet::NONE, Size)
                           .toImage(),
                       plain),
            0.01)
            << "picture " << lacking;
    }
}

TEST(Pictures, NamesOutsideTheirRangesAreEmptyAndDrawNothing) {
    EXPECT_TRUE(ItemPictureName(EnumItemType::COUNT, 0).isEmpty());
    EXPECT_TRUE(ItemPictureName(EnumItemType::HELMET, -1).isEmpty());
    EXPECT_TRUE(
        ItemPictureName(EnumItemType::HELMET, ItemPictureCount(EnumItemType::HELMET)).isEmpty());
    EXPECT_EQ(ItemPictureCount(EnumItemType::COUNT), 0);
    EXPECT_TRUE(EmptySlotPictureName(static_cast<EnumItemType>(-1)).isEmpty());
    EXPECT_TRUE(QualityFramePictureName(6).isEmpty());
    EXPECT_TRUE(SetEmblemPictureName(EnumItemSet::NONE).isEmpty());
    EXPECT_TRUE(SetEmblemPictureName(static_cast<EnumItemSet>(29)).isEmpty());
    EXPECT_TRUE(JewelPictureName(EnumJewelType::COUNT).isEmpty());

    // The cache answers with a null pixmap for no name, for a file that is not there and for a
    // size without area, so an out-of-range name ends as no picture.
    SvgPictureCache pictures(PicturesDir);
    EXPECT_TRUE(pictures.Picture(QString(), Size).isNull());
    EXPECT_TRUE(pictures.Picture("no_such_picture.svg", Size).isNull());
    EXPECT_TRUE(pictures.Picture(ItemPictureName(EnumItemType::HELMET, 0), QSize(0, 10)).isNull());
}

TEST(ItemPictureComposer, PutsTheSetEmblemOnTheSilhouette) {
    SvgPictureCache pictures(PicturesDir);
    ItemPictureComposer composer(pictures);
    const QImage bare =
        composer.ItemPicture(EnumItemType::OFF_HAND, 0, EnumItemSet::NONE, Size).toImage();
    const QImage silhouette =
        pictures.Picture(ItemPictureName(EnumItemType::OFF_HAND, 0), Size).toImage();
    EXPECT_LT(Difference(bare, silhouette), 0.01) << "no set: the silhouette alone";

    const QImage withEmblem =
        composer.ItemPicture(EnumItemType::OFF_HAND, 0, EnumItemSet::GLASSWING, Size).toImage();
    // The emblem's square sits in the bottom right corner. The cast drops any fraction of a pixel,
    // so the checked square does not reach beyond the emblem's share.
    const int side = static_cast<int>(ItemPictureComposer::EmblemShare * Size.width());
    const QRect corner(Size.width() - side, Size.height() - side, side, side);
    EXPECT_GT(Difference(withEmblem.copy(corner), bare.copy(corner)), 0.3);
    // The opposite corner must stay as it was: the emblem may not shift, scale or tint the rest of
    // the item.
    const QRect farCorner(0, 0, side / 2, side / 2);
    EXPECT_LT(Difference(withEmblem.copy(farCorner), bare.copy(farCorner)), 0.01);

    const QImage otherSet =
        composer.ItemPicture(EnumItemType::OFF_HAND, 0, EnumItemSet::SUNFORGE, Size).toImage();
    // Also shows that the set is part of what the composer keeps its pictures by; otherwise the
    // second request would return the first emblem.
    EXPECT_GT(Difference(otherSet.copy(corner), withEmblem.copy(corner)), 0.1);
}

TEST(ItemPictureComposer, KeepsWhatItComposedAndRefusesBadRequests) {
    SvgPictureCache pictures(PicturesDir);
    ItemPictureComposer composer(pictures);
    const QPixmap first = composer.ItemPicture(EnumItemType::LEGS, 0, EnumItemSet::ASHWOLF, Size);
    // Copies of a QPixmap share a cacheKey and a newly drawn one gets its own, so equal keys prove
    // that the second request was not composed again.
    EXPECT_EQ(composer.ItemPicture(EnumItemType::LEGS, 0, EnumItemSet::ASHWOLF, Size).cacheKey(),
              first.cacheKey());
    // The same item at another size must not be answered with the kept 48 pixel picture.
    EXPECT_EQ(
        composer.ItemPicture(EnumItemType::LEGS, 0, EnumItemSet::ASHWOLF, QSize(96, 96)).size(),
        QSize(96, 96));

    // An unknown slot or an invalid size gives a null pixmap, while an unknown set or picture
    // number still draws something.
    EXPECT_TRUE(composer.ItemPicture(EnumItemType::COUNT, 0, EnumItemSet::ASHWOLF, Size).isNull());
    EXPECT_TRUE(
        composer.ItemPicture(EnumItemType::LEGS, 0, EnumItemSet::ASHWOLF, QSize()).isNull());
    const QImage unknownSet =
        composer.ItemPicture(EnumItemType::LEGS, 0, static_cast<EnumItemSet>(40), Size).toImage();
    const QImage bare =
        composer.ItemPicture(EnumItemType::LEGS, 0, EnumItemSet::NONE, Size).toImage();
    EXPECT_LT(Difference(unknownSet, bare), 0.01) << "a set without an emblem: the bare silhouette";
}

} // namespace
