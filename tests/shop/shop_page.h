#pragma once

#include "app/session/app_session.h"
#include "support/avatar_page_assets.h"
#include "support/db_settle.h"
#include "support/qml_page_harness.h"
#include "support/temp_dir.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora::test {

/// One page of a shop module in a window of its own engine over a running session.
struct ShopPage : QmlPage {
    /// Screens get the session, the router and the route's parameters;
    /// pages of another module (`routed` false) the session alone.
    ShopPage(const QString &module, const QString &file, AppSession &session, QSize size, bool dark = false,
             QVariantMap params = {}, bool routed = true)
        : QmlPage(size, dark) {
        loadAvatarPageAssets();
        QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(&session)}};
        if (routed) {
            properties.insert(QStringLiteral("router"), QVariant::fromValue<QObject *>(session.router()));
            if (!params.isEmpty())
                properties.insert(QStringLiteral("params"), params);
        }
        if (load(QUrl(QStringLiteral("qrc:/Lumora/") + module + u'/' + file + QStringLiteral(".qml")), properties)) {
            EXPECT_TRUE(settle(session.database()));
        }
    }

    bool shows(const QString &name) const { return findShownItem(window->contentItem(), name) != nullptr; }

    /// Emits the item's clicked signal, as a tap on it would.
    void click(const QString &name) {
        QQuickItem *i = find(name);
        ASSERT_TRUE(i) << name.toStdString();
        QMetaObject::invokeMethod(i, "clicked");
    }
};

} // namespace lumora::test
