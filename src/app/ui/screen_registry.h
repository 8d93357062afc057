#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace lumora {

/// Where the shell finds the page of a route's screen. A screen is the QML
/// file named after it ("SettingsScreen.qml") in any linked Lumora module,
/// found in the resources under ":/Lumora/<Module>/"; an explicit
/// registration takes precedence. A screen without a file has no URL yet and
/// the shell shows a plain page with its title instead.
class ScreenRegistry {
public:
    /// Makes `screen` load from `url`, ahead of any file found in the modules.
    static void registerScreen(const QString &screen, const QUrl &url);
    static void unregisterScreen(const QString &screen);

    /// The page of the screen, or an empty URL while none is linked.
    static QUrl urlFor(const QString &screen);

    /// The German title of a screen, shown by its stand-in page.
    static QString titleFor(const QString &screen);

    /// Every screen name a route of the app can show.
    static QStringList screenNames();

private:
    static QHash<QString, QUrl> &registrations();
};

} // namespace lumora
