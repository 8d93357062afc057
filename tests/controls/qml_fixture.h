#pragma once

#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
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
    /// `create`, cast to an item and put into a window so that it lays out.
    QQuickItem *createItem(const QString &source);

    QQmlEngine &engine() { return _engine; }
    /// The warnings so far, one line each.
    QStringList warnings() const;

private:
    QQmlEngine _engine;
    QList<QQmlError> _warnings;
    std::vector<std::unique_ptr<QObject>> _objects;
    std::unique_ptr<class QQuickWindow> _window;
};

} // namespace lumora::test
