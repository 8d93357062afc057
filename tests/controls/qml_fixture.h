#pragma once

#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <memory>

namespace lumora::test {

/// Creates controls from small QML snippets in an engine of their own and
/// collects every warning the engine reports while doing so.
class QmlFixture {
public:
    QmlFixture();
    ~QmlFixture();

    /// The root object of `source` (imports of QtQuick, Lumora.Theme and
    /// Lumora.Controls are added in front); null when it does not load.
    QObject *create(const QString &source);
    /// `create`, cast to an item (items are put into the fixture's window).
    QQuickItem *createItem(const QString &source);

    /// The window the items sit in, shown and exposed (for key and mouse input).
    QQuickWindow *window();
    QQmlEngine &engine() { return _engine; }
    /// The warnings so far, one line each.
    QStringList warnings() const;

private:
    QQmlEngine _engine;
    QList<QQmlError> _warnings;
    std::vector<std::unique_ptr<QObject>> _objects;
    std::unique_ptr<QQuickWindow> _window;
};

} // namespace lumora::test
