#pragma once

#include "features/quiz/domain/quiz_config.h"
#include "round_launcher.h"

#include "round_fixture.h"
#include "support/qml_page_harness.h"
#include "support/event_wait.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <functional>

namespace lumora::test {

using namespace Qt::Literals::StringLiterals;

/// A round page on a booted app in a window of its own.
struct ScreenFixture : QmlPage {
    RoundFixture fx;
    QString roundId;

    explicit ScreenFixture(bool dark = false, QSize size = {1280, 900}) : QmlPage(size, dark) {
        static const bool fonts = [] {
            loadAppFonts();
            QGuiApplication::setFont(QFont(u"Instrument Sans"_s));
            return true;
        }();
        (void)fonts;
        window->setColor(theme->pageBackground());
    }

    // The page goes before the session it shows.
    ~ScreenFixture() { unload(); }

    bool start(const QuizConfig &config) {
        RoundLauncher launcher;
        launcher.setSessionObject(fx.session.get());
        const auto id = QCoro::waitFor(launcher.startAsync(config.encode()));
        if (!id)
            return false;
        roundId = *id;
        return true;
    }

    /// Loads the page and waits for the round to show.
    bool open() {
        if (!load(QUrl(u"qrc:/Lumora/Round/QuizScreen.qml"_s),
                  {{u"session"_s, QVariant::fromValue<QObject *>(fx.session.get())},
                   {u"entry"_s, QVariant::fromValue(routeEntry())}}))
            return false;
        return QTest::qWaitFor([&] { return controller() && controller()->status() == QuizController::Status::Round; },
                               test::kEventWait);
    }

    /// The entry the shell hands the page: the router's own.
    RouteEntry routeEntry() const { return fx.session->router()->currentEntry(); }
    QString location() const { return fx.session->router()->location(); }
    bool waitForLocation(const QString &path) {
        return QTest::qWaitFor([&] { return location() == path; }, test::kEventWait);
    }
    QString resultPath() const { return u"/runde/"_s + roundId + u"/ergebnis"_s; }

    QuizController *controller() const { return RoundServices::of(fx.session.get())->controller(roundId); }
    const Question *question() const { return fx.session->boot().catalog->questionById(controller()->questionId()); }

    /// The first visible item of that name, in the page or a popup.
    QQuickItem *item(const QString &name) const { return findShownItem(window->contentItem(), name); }
    QObject *popup(const QString &name) const { return root->findChild<QObject *>(name); }
    /// Waits until the popup is fully open, or (`opened` false) gone with its exit transition.
    bool waitOpened(const QString &popupName, bool opened = true) {
        QObject *p = popup(popupName);
        return p && QTest::qWaitFor([&] { return opened ? p->property("opened").toBool() : !p->property("visible").toBool(); },
                                    test::kEventWait);
    }

    /// Brings an item inside the round's scrolling body into view, as the
    /// learner would scroll to it.
    void scrollTo(QQuickItem *target) {
        QQuickItem *body = findItem(root, u"roundBody"_s);
        auto *content = body ? body->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content || !content->isAncestorOf(target))
            return;
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = top + target->height();
        qreal y = body->property("contentY").toReal();
        if (top < y)
            y = top - 8;
        else if (bottom > y + body->height())
            y = bottom - body->height() + 8;
        const qreal most = std::max<qreal>(0, body->property("contentHeight").toReal() - body->height());
        body->setProperty("contentY", std::clamp<qreal>(y, 0, most));
    }

    /// Clicks an item of that name once it is shown and enabled.
    bool click(const QString &name) {
        QQuickItem *target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(name)) && target->isEnabled(); }, test::kEventWait)) {
            dumpNames();
            return false;
        }
        return click(target);
    }

    bool click(QQuickItem *target) {
        if (!target)
            return false;
        scrollTo(target);
        nextFrame();
        QmlPage::click(target);
        return true;
    }

    /// Waits for a drawn frame, so that layouts that have just become visible
    /// are polished and a click lands where the learner sees the item.
    void nextFrame() {
        QSignalSpy frames(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        frames.wait(test::kEventWait);
    }

    /// The items with an object name, for finding out why a click found nothing.
    void dumpNames() const {
        if (!qEnvironmentVariableIsSet("LUMORA_DUMP"))
            return;
        std::function<void(QQuickItem *, int)> dump = [&](QQuickItem *at, int depth) {
            if (depth < 30 && !at->objectName().isEmpty())
                qWarning() << QString(depth, u' ') << at->objectName() << at->isVisible() << at->isEnabled() << at->size();
            for (QQuickItem *child : at->childItems())
                dump(child, depth + 1);
        };
        dump(window->contentItem(), 0);
    }

    void shoot(const QString &name) {
        const QString dir = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QTest::qWait(50);
        grab(dir + u'/' + name + u".png"_s);
    }
};

inline QuizConfig explicitRound(QuizMode mode, const QStringList &ids, std::optional<int> timeLimit = std::nullopt) {
    return QuizConfig({.mode = mode, .questionCount = int(ids.size()), .timeLimitSeconds = timeLimit, .questionIds = ids});
}

inline const QStringList kChoiceIds{u"ZPR-001"_s, u"ZPR-003"_s, u"ZPR-007"_s};

} // namespace lumora::test
