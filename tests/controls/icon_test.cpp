#include "qml_fixture.h"

#include "core/licences/licence_registry.h"
#include "icon_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

TEST(IconFont, LoadsOnceAndRegistersItsLicenceOnce) {
    ASSERT_TRUE(registerIconFont());
    ASSERT_TRUE(registerIconFont());
    EXPECT_TRUE(QFontDatabase::families().contains(iconFontFamily()));
    int licences = 0;
    for (const LicenceEntry &entry : LicenceRegistry::instance().entries()) {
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
    QObject *plain = qml.createItem(u"Icon { id: i; name: \"cancel\"; size: 20; property bool hidden: i.Accessible.ignored }"_s);
    ASSERT_NE(plain, nullptr) << qml.warnings().join(u'\n').toStdString();
    EXPECT_EQ(plain->property("implicitWidth").toReal(), 20.0);
    EXPECT_EQ(plain->property("implicitHeight").toReal(), 20.0);
    EXPECT_TRUE(plain->property("hidden").toBool());

    QObject *named = qml.createItem(u"Icon { id: i; name: \"visibility\"; accessibleName: \"Lösung\"; property bool hidden: i.Accessible.ignored }"_s);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->property("implicitWidth").toReal(), 24.0);
    EXPECT_FALSE(named->property("hidden").toBool());
    EXPECT_TRUE(qml.warnings().isEmpty()) << qml.warnings().join(u'\n').toStdString();
}

} // namespace
} // namespace lumora
