#include "../app/session_fixture.h"
#include "support/qml_page_harness.h"
#include "support/event_wait.h"

#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One catalog page over a running session, as the app shows it.
struct Page : QmlPage {
    Page(const QString &file, AppSession &session, QSize size, const QVariantMap &extra = {}) : QmlPage(size) {
        loadAppFonts();
        QVariantMap props{{u"session"_s, QVariant::fromValue<QObject *>(&session)}};
        props.insert(extra);
        load(QUrl(u"qrc:/Lumora/Catalog/"_s + file + u".qml"_s), props);
    }

    bool shows(const QString &name) const { return findShownItem(window->contentItem(), name) != nullptr; }
};

TEST(CatalogSessionPages, WithoutASubjectTheTabShowsTheSharedChooserAndNoSwitch) {
    SessionFixture fx;
    Page page(u"CatalogScreen"_s, *fx.session, {1200, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.shows(u"examChoice"_s));
    EXPECT_FALSE(page.shows(u"searchField"_s));
    EXPECT_EQ(findItem(page.root, u"examSwitchButton"_s), nullptr) << "no subject switch without a subject";
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"Fragenkatalog"_s));
    EXPECT_TRUE(texts.contains(u"Wofür lernst du?"_s));

    // Each block counts the subject's playable questions, as every subject view does.
    const Catalog &catalog = *fx.boot->data().catalog;
    ASSERT_EQ(findAllItems(page.root, u"chooseSubject"_s).size(), catalog.areas().size());
    for (const Area &area : catalog.areas()) {
        const auto playable = std::count_if(catalog.playable().begin(), catalog.playable().end(),
                                            [&](const Question *q) { return q->areaId == area.id; });
        EXPECT_TRUE(texts.contains(QString::number(playable))) << area.id.toStdString();
        EXPECT_FALSE(texts.contains(area.label + u" · "_s + QString::number(area.questionCount()) + u" Fragen"_s));
    }

    QMetaObject::invokeMethod(findAllItems(page.root, u"chooseSubject"_s).first(), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"searchField"_s); }, test::kEventWait));
    EXPECT_FALSE(page.shows(u"examChoice"_s));
    EXPECT_TRUE(page.shows(u"examSwitchButton"_s));
    EXPECT_EQ(fx.session->examAreaId(), catalog.areas().first().id);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(CatalogSessionPages, TheDetailPageHasABackArrowToTheList) {
    for (const QSize size : {QSize(420, 900), QSize(1200, 900)}) {
        SessionFixture fx;
        const QString id = fx.boot->data().catalog->questions().first().id;
        fx.session->router()->go(u"/katalog"_s);
        fx.session->router()->push(u"/katalog/frage/"_s + id);
        Page page(u"QuestionDetailScreen"_s, *fx.session, size, {{u"params"_s, QVariantMap{{u"id"_s, id}}}});
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *back = findShownItem(page.root, u"backButton"_s);
        ASSERT_TRUE(back) << size.width();
        page.click(back);
        EXPECT_EQ(fx.session->router()->location(), u"/katalog"_s) << size.width();
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

} // namespace
