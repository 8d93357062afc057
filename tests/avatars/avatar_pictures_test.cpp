/*
 * Checks the avatar PNG assets against the cosmetics catalogue and the figure descriptions.
 * avatarRows gathers the art of every cosmetic that has one, and the same list serves as the
 * expected file set and as the parameter list for the per-picture tests. Those tests load each
 * file from the source tree and check canvas size, transparency and where the figure's shoes,
 * lower edge and face fall.
 */
#include "figure_look.h"

#include "features/shop/domain/cosmetics.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

// Failures name the picture instead of dumping the value's bytes.
void PrintTo(const AvatarArt &art, std::ostream *out)
{
    *out << art.file.toStdString();
}

namespace {

QList<AvatarArt> avatarRows()
{
    QList<AvatarArt> rows;
    for (const Cosmetic &cosmetic : cosmetics()) {
        if (cosmetic.art)
            rows.append(*cosmetic.art);
    }
    return rows;
}

QString picturePath(const AvatarArt &art)
{
    return QDir(test::sourceDir()).filePath(art.asset());
}

bool opaqueInRow(const QImage &image, int y, int fromX, int toX)
{
    // The range is inclusive and clamped to the image, so callers may pass columns beyond either
    // edge.
    for (int x = std::max(0, fromX); x <= std::min(image.width() - 1, toX); ++x) {
        if (qAlpha(image.pixel(x, y)) > 200)
            return true;
    }
    return false;
}

TEST(AvatarPictures, TheFolderHoldsExactlyOnePicturePerAvatarRow)
{
    QSet<QString> expected;
    for (const AvatarArt &art : avatarRows())
        expected.insert(art.file + u".png"_s);
    // The set removes repeats, so 50 here also proves the 50 file names are distinct.
    ASSERT_EQ(expected.size(), 50);

    const QDir folder(QDir(test::sourceDir()).filePath(u"assets/avatars"_s));
    const QStringList present = folder.entryList({u"*.png"_s}, QDir::Files);
    // Only plain files matching *.png count, and set equality rejects both missing and extra
    // pictures.
    const QSet<QString> found(present.begin(), present.end());
    EXPECT_EQ(found, expected);
}

TEST(AvatarPictures, EveryAvatarRowHasAFigureDescriptionAndNoOtherExists)
{
    QSet<QString> rows;
    for (const AvatarArt &art : avatarRows())
        rows.insert(art.file);
    QSet<QString> described;
    for (const avatars::FigureLook &look : avatars::figureLooks())
        described.insert(look.file);
    EXPECT_EQ(described, rows);
    EXPECT_EQ(avatars::figureLooks().size(), 50);
}

class AvatarPicture : public testing::TestWithParam<AvatarArt> {};

TEST_P(AvatarPicture, FillsTheCanvasWithATransparentBackground)
{
    const QImage image(picturePath(GetParam()));
    ASSERT_FALSE(image.isNull()) << qPrintable(picturePath(GetParam()));
    EXPECT_EQ(image.size(), QSize(860, 1254));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST_P(AvatarPicture, StandsOnTheFeetLineAtItsCentreAndShowsItsHeadAboveTheNeck)
{
    const AvatarArt &art = GetParam();
    const QImage image(picturePath(art));
    ASSERT_FALSE(image.isNull());
    // Shifting anchorX by 210 gives the figure's centre column; an anchorX of 600 would give
    // column 390.
    const int centre = static_cast<int>(art.anchorX - 210);

    // Both shoes touch the feet line at 1228, one either side of the centre line.
    EXPECT_TRUE(opaqueInRow(image, 1222, centre - 130, centre - 1));
    EXPECT_TRUE(opaqueInRow(image, 1222, centre + 1, centre + 130));
    // Nothing stands below the feet line, where the renderer lays the ground shadow.
    for (int y = 1236; y < image.height(); ++y)
        EXPECT_FALSE(opaqueInRow(image, y, 0, image.width() - 1)) << "row " << y;
    // The face sits on the centre line just above the neck line.
    EXPECT_GT(qAlpha(image.pixel(centre, static_cast<int>(art.neckY) - 90)), 250);
}

// Each test takes its file name as its name, so file names must stay valid test names made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, AvatarPicture, testing::ValuesIn(avatarRows()),
                         [](const testing::TestParamInfo<AvatarArt> &row) { return row.param.file.toStdString(); });

} // namespace
} // namespace lumora
