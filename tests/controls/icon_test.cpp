/*
 * Checks that the icon font registers once with one licence entry and draws a name as a single
 * ligature glyph. The QML tests check the Icon control's implicit size, whether it is hidden from
 * accessibility, and the red pixels it paints. They use QmlFixture; the pixel test grabs the shown
 * window and counts coloured pixels per 48-pixel square.
 */
#include "qml_fixture.h"
#include "support/qml_page_harness.h"

#include "core/licences/licence_registry.h"
#include "icon_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

// Makes the statically linked theme and controls QML modules importable by the fixture's snippets.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

TEST(IconFont, LoadsOnceAndRegistersItsLicenceOnce) {
    ASSERT_TRUE(registerIconFont());
    // A second registration must also succeed, and the licence count below checks that it added no
    // duplicate entry.
    ASSERT_TRUE(registerIconFont());
    EXPECT_TRUE(QFontDatabase::families().contains(iconFontFamily()));
    int licences = 0;
    for (const LicenceEntry &entry : LicenceRegistry::instance().entries()) {
        // Licence entries are matched by the font's family name, and each match must carry the
        // Apache licence text.
        if (entry.package == iconFontFamily()) {
            ++licences;
            EXPECT_TRUE(entry.paragraphs.join(u'\n').contains(u"Apache License"_s));
        }
    }
    EXPECT_EQ(licences, 1);
}

TEST(IconFont, DrawsANameAsOneGlyph) {
    ASSERT_TRUE(registerIconFont());
    QFont font(iconFontFamily());
    font.setPixelSize(24);
    // The ligature makes the whole name one icon as wide as the size; drawn as
    // letters it would be several times wider.
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(u"check_circle"_s), 30.0);
}

TEST(Icon, SizeColourAndAccessibility) {
    test::QmlFixture qml;
    // `hidden` reads the Accessible.ignored attached property through the id. An icon with no
    // accessibleName is expected to be ignored.
    QObject *plain = qml.createItem(u"Icon { id: i; name: \"cancel\"; size: 20; property bool hidden: i.Accessible.ignored }"_s);
    ASSERT_NE(plain, nullptr) << qml.warnings().join(u'\n').toStdString();
    EXPECT_EQ(plain->property("implicitWidth").toReal(), 20.0);
    EXPECT_EQ(plain->property("implicitHeight").toReal(), 20.0);
    EXPECT_TRUE(plain->property("hidden").toBool());

    QObject *named = qml.createItem(u"Icon { id: i; name: \"visibility\"; accessibleName: \"Lösung\"; property bool hidden: i.Accessible.ignored }"_s);
    ASSERT_NE(named, nullptr);
    // Without a `size`, the icon's implicit width is 24.
    EXPECT_EQ(named->property("implicitWidth").toReal(), 24.0);
    EXPECT_FALSE(named->property("hidden").toBool());
    EXPECT_TRUE(qml.warnings().isEmpty()) << qml.warnings().join(u'\n').toStdString();
}

TEST(Icon, AnOutlinedNameIsDrawnFromItsPictureInTheIconsColour) {
    test::QmlFixture qml;
    QObject *row = qml.createItem(uR"(Row {
        property alias missing: missing
        Icon { name: "home_outlined"; size: 48; color: "#BA0C2F" }
        Icon { name: "home"; size: 48; color: "#BA0C2F" }
        Icon { id: missing; name: "no_such_icon_outlined"; size: 48 }
    })"_s);
    ASSERT_NE(row, nullptr) << qml.warnings().join(u'\n').toStdString();
    QQuickWindow *window = qml.window();
    const QImage shot = window->grabWindow();
    ASSERT_FALSE(shot.isNull());
    // The grab is in device pixels, so the logical 48-pixel squares are scaled. At ratio 2 each
    // square is 96 × 96.
    const qreal ratio = shot.devicePixelRatio();
    // Pixels of the icon's red, in the left (outlined) and the middle (filled) square.
    auto redPixels = [&](int left) {
        int n = 0;
        for (int y = 0; y < int(48 * ratio); ++y)
            for (int x = int(left * ratio); x < int((left + 48) * ratio); ++x) {
                const QColor c = shot.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 90 && c.blue() < 110;
            }
        return n;
    };
    // The Row has no spacing, so the outlined icon fills x 0 to 48 and the filled one x 48 to 96.
    const int outlined = redPixels(0);
    const int filled = redPixels(48);
    EXPECT_GT(outlined, 100) << "the outline is drawn, and in the icon's colour";
    // The filled house must cover at least 30% more red pixels than its outline.
    EXPECT_GT(filled, outlined * 1.3) << "the filled house covers more than its outline";
    auto *missing = row->property("missing").value<QQuickItem *>();
    // For an outlined name with no picture, the inner `outlinedIcon` item must report it as not
    // valid.
    QQuickItem *picture = test::findItem(missing, u"outlinedIcon"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->property("valid").toBool());
}

} // namespace
} // namespace lumora
