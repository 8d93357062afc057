/*
 * Tests SubjectStyle::of, which picks a background colour, a mark text and a motif for an area
 * from its id and label, using rules tried in order. It also covers the mark's font size rule and
 * paintSubjectArt. The painter is checked by drawing into transparent images of fixed sizes and
 * sampling single pixels where a motif part or the background must be.
 */
#include "features/exams/domain/subject_style.h"
#include "features/exams/ui/subject_art_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Both colours are compared against style.background and against the painted pixels.
const QColor red(0xBA, 0x0C, 0x2F);
const QColor dark(0x1A, 0x17, 0x14);

struct StyleCase {
    const char *name;
    QString id;
    QString label;
    QColor background;
    QString mark;
    SubjectMotif motif;
};

class SubjectStyleCases : public testing::TestWithParam<StyleCase> {};

// Each parameter names the rule it covers, and the lambda at the end of the instantiation reuses
// that name as the test name.
TEST_P(SubjectStyleCases, FirstMatchingRuleWins) {
    const StyleCase &c = GetParam();
    const SubjectStyle style = SubjectStyle::of(c.id, c.label);
    EXPECT_EQ(style.background, c.background);
    EXPECT_EQ(style.markText, c.mark);
    EXPECT_EQ(style.motif, c.motif);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SubjectStyleCases,
    testing::Values(StyleCase{"CivilProcedure", u"CivilProcedure"_s, u"Irgendwas"_s, red, u"ZGV"_s, SubjectMotif::scales},
                    StyleCase{"ConstitutionalLaw", u"ConstitutionalLaw"_s, u"Verfassung"_s, dark, u"B-VG"_s, SubjectMotif::columns},
                    StyleCase{"OddSum", u"A"_s, u"Recht der EU"_s, dark, u"EU"_s, SubjectMotif::paragraph},
                    StyleCase{"EvenSum", u"B"_s, u"Exekutionsordnung"_s, red, u"EXEK"_s, SubjectMotif::paragraph},
                    StyleCase{"EmptyIdAndBlankLabel", QString(), u"   "_s, red, QString(), SubjectMotif::paragraph}),
    [](const testing::TestParamInfo<StyleCase> &param) { return std::string(param.param.name); });

TEST(SubjectStyle, MarkSizeByLength) {
    // The size grows with height and shrinks with mark length. A three-letter mark is 204 at
    // height 240 and 204·200/240 = 170 at height 200; a four-letter mark is 170 at 240 and
    // 170·200/240 ≈ 141.67 at 200.
    EXPECT_DOUBLE_EQ(subjectMarkFontSize(u"ZGV"_s, 240), 204.0);
    EXPECT_DOUBLE_EQ(subjectMarkFontSize(u"B-VG"_s, 240), 170.0);
    EXPECT_DOUBLE_EQ(subjectMarkFontSize(u"ZGV"_s, 200), 170.0);
    EXPECT_NEAR(subjectMarkFontSize(u"B-VG"_s, 200), 141.67, 0.01);
}

// A transparent fill keeps any pixel the painter leaves untouched from matching white or either
// colour.
QImage paint(const SubjectStyle &style, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintSubjectArt(p, size, style);
    return image;
}

TEST(SubjectArtPainter, MotifAnchoredAtTheRightEdge) {
    // The paragraph panel spans design x 222–354 of a 390-wide grid ending at
    // the right edge; at height 240 one unit is one pixel.
    const SubjectStyle style = SubjectStyle::of(u"B"_s, u"Fach"_s);
    for (const int width : {390, 600, 200}) {
        const QImage image = paint(style, {width, 240});
        // The motif keeps a fixed distance from the right edge, so every probe shifts by width −
        // 390. At width 200 the shift is −190, so the probes sit at x 40 and x 170.
        const int offset = width - 390;
        // x 230 lies inside the white panel; x 360 lies past its right end and shows the red
        // background of "B".
        EXPECT_EQ(image.pixelColor(offset + 230, 60), QColor(Qt::white)) << width;
        EXPECT_EQ(image.pixelColor(offset + 360, 60), red) << width;
    }
}

TEST(SubjectArtPainter, TempleFlagAndPedimentDisc) {
    const QImage image = paint(SubjectStyle::of(u"ConstitutionalLaw"_s, QString()), {390, 240});
    EXPECT_EQ(image.pixelColor(300, 23), red);               // top stripe
    EXPECT_EQ(image.pixelColor(300, 30), QColor(Qt::white)); // middle stripe
    EXPECT_EQ(image.pixelColor(275, 82), red);               // disc in the pediment
    EXPECT_EQ(image.pixelColor(220, 150), QColor(Qt::white)); // a column
    EXPECT_EQ(image.pixelColor(230, 150), dark);              // between columns
}

TEST(SubjectArtPainter, ScalesPansHangBelowTheirRims) {
    const QImage image = paint(SubjectStyle::of(u"CivilProcedure"_s, QString()), {390, 240});
    EXPECT_EQ(image.pixelColor(190, 165), QColor(Qt::white)); // inside the left pan
    // Only "not white" is asserted above the rim, which leaves open whether that pixel is
    // background or a drawn line.
    EXPECT_NE(image.pixelColor(190, 140), QColor(Qt::white)); // above its rim
    EXPECT_EQ(image.pixelColor(349, 145), QColor(Qt::white)); // the right pan hangs higher
}

} // namespace
