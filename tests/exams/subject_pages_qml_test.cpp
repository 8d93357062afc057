// The subjects page and the subject page offscreen over a running session,
// clicked as a learner would.
#include "../app/session_fixture.h"
#include "support/event_wait.h"
#include "support/qml_page_harness.h"

#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Page : QmlPage {
    Page(const QString &file, AppSession &session, const QVariantMap &params = {}) : QmlPage({420, 860}) {
        loadAppFonts();
        load(QUrl(u"qrc:/Lumora/Exams/"_s + file + u".qml"_s),
             {{u"session"_s, QVariant::fromValue<QObject *>(&session)}, {u"params"_s, params}});
    }

    /// Scrolls the page's list until the item is in the window, then clicks it.
    void scrollAndClick(QQuickItem *item, const QString &scroller) {
        QQuickItem *flick = find(scroller);
        ASSERT_TRUE(flick && item);
        auto *content = flick->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal most = std::max<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
        flick->setProperty("contentY", std::clamp<qreal>(top - flick->height() / 2, 0, most));
        ASSERT_TRUE(waitForSettledFrame(window.get()));
        click(item);
    }
};

TEST(SubjectsPage, ChoosingASubjectStoresItAndReturnsToThePageUnderneath) {
    SessionFixture fx;
    Router &router = *fx.session->router();
    router.go(u"/spielen/akten"_s);
    // As the subject sheet opens it.
    router.push(u"/faecher"_s);
    Page page(u"SubjectsScreen"_s, *fx.session);
    ASSERT_TRUE(page.root) << page.warningText();
    const QList<QQuickItem *> choose = findAllItems(page.root, u"chooseSubject"_s);
    ASSERT_GE(choose.size(), 3);

    page.scrollAndClick(choose.at(1), u"subjectsScroller"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.storedActiveExam() == fx.area(1); }, test::kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.location() == u"/spielen/akten"_s; }, test::kEventWait))
        << router.location().toStdString();
    EXPECT_TRUE(router.rootStack().isEmpty());

    // A second choice while the page is on its way out closes nothing more.
    QQuickItem *other = findAllItems(page.root, u"chooseSubject"_s).at(2);
    page.scrollAndClick(other, u"subjectsScroller"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.storedActiveExam() == fx.area(2); }, test::kEventWait));
    EXPECT_EQ(router.location(), u"/spielen/akten"_s);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

} // namespace
