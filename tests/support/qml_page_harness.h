#pragma once

#include "core/design/theme/theme.h"

#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>

#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <string>

namespace lumora::test {

/// Lets `engine` find the app's static QML modules and collects every warning
/// it reports into `warnings`.
void prepareQmlEngine(QQmlEngine &engine, QList<QQmlError> &warnings);

/// The warnings one a line, for a failure message.
std::string warningText(const QList<QQmlError> &warnings);

/// Registers the icon font and the app's text fonts from the source tree,
/// once a process, so that pictures and text metrics match the app.
void loadAppFonts();

/// The first item of that object name under `from` (itself included) in item
/// order, shown or not. Items a Repeater makes have no QObject parent, so the
/// visual tree is searched instead of findChild.
QQuickItem *findItem(QQuickItem *from, const QString &name);
/// As findItem, but hidden items and everything under them are passed over.
QQuickItem *findShownItem(QQuickItem *from, const QString &name);
/// Every item of that object name under `from`, in item order.
QList<QQuickItem *> findAllItems(QQuickItem *from, const QString &name);

/// Which items visibleTexts reads.
enum class TextItems { labels, labelsAndEditors };
/// The texts of the visible Text items (and, if asked, TextEdits) under
/// `from`, in item order.
QStringList visibleTexts(QQuickItem *from, TextItems kinds = TextItems::labels);
/// The item's Accessible.name, what a screen reader says of it; empty
/// without one.
QString accessibleName(const QQuickItem *item);

/// Clicks the middle of an item in its window.
void clickCentre(QQuickItem *item);
/// Clicks an item at a point given as fractions of its width and height
/// ({0.5, 0.9}: the middle of its bottom tenth).
void clickAt(QQuickItem *item, QPointF fraction);
/// Types text into the window's focused item as a keyboard does, one key
/// press a character with that character as its text, umlauts and dashes
/// included (Return for a line break).
void typeText(QWindow *window, const QString &text);

/// For pictures: waits until `settled` holds (when given), then for the next
/// frame the window draws, which comes after every pending layout pass.
bool waitForSettledFrame(QQuickWindow *window, const std::function<bool()> &settled = {});

/// Every shown, enabled control under `from` whose action reaches nothing,
/// one description a control: a button (or a clickable MouseArea or
/// TapHandler) with no handler of its click, press or toggle, and an item of
/// our own QML types whose declared signal, by which it hands an intent to
/// its page, has no receiver on that instance.
QStringList unhandledControls(QQuickItem *from);

/// A page of a QML module in a window of its own engine, under a theme of
/// its own, with every warning of the engine and the component collected.
struct QmlPage {
    QmlPage(QSize size, bool dark = false);
    ~QmlPage();
    QmlPage(const QmlPage &) = delete;
    QmlPage &operator=(const QmlPage &) = delete;

    /// Creates the page from `url` with its initial properties, fills the
    /// window with it and shows the window. False (with the errors among the
    /// warnings) when the page does not load.
    bool load(const QUrl &url, const QVariantMap &initialProperties);
    /// Deletes the page, for fixtures whose services must outlive it.
    void unload();

    std::string warningText() const { return test::warningText(warnings); }
    /// The item of that name anywhere in the window, popups included.
    QQuickItem *find(const QString &name) const { return findItem(window->contentItem(), name); }
    /// The visible texts of the whole window, popups included.
    QStringList texts() const { return visibleTexts(window->contentItem()); }
    void click(QQuickItem *item) { clickCentre(item); }
    /// Writes the window as it is now to `path`.
    bool grab(const QString &path) const;
    /// How tall the window must be to show all of the content of the
    /// Flickable named `scroller` and `below` pixels under it; 0 without one.
    int wholePageHeight(const QString &scroller, int below = 1) const;
    /// A picture of the whole scrolling page at the window's width: grows
    /// the window (never shrinks it) to wholePageHeight, waits for the frame
    /// drawn after the new layout and writes it to `path`. Without such an
    /// item, the window as it is.
    bool grabWholePage(const QString &path, const QString &scroller, int below = 1);

    std::unique_ptr<Theme> theme = std::make_unique<Theme>();
    std::unique_ptr<QQmlEngine> engine;
    QList<QQmlError> warnings;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem *root = nullptr;
};

} // namespace lumora::test
