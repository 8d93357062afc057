/*
 * Implements QmlFixture. Each instance owns an engine, a hidden window and every object it
 * creates, and collects engine warnings through prepareQmlEngine. create compiles a snippet behind
 * fixed imports, places items in the window before their bindings complete, and keeps ownership of
 * them. window() shows the window only on first use.
 */
#include "qml_fixture.h"

#include "icon_font.h"
#include "support/qml_page_harness.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace lumora::test {

QmlFixture::QmlFixture() : _window(std::make_unique<QQuickWindow>()) {
    registerIconFont();
    prepareQmlEngine(_engine, _warnings);
    // Warnings are collected only in `_warnings`, not printed, so each test decides whether to
    // show them.
    _engine.setOutputWarningsToStandardError(false);
    _window->resize(640, 480);
}

// Members are destroyed in reverse order of declaration, which would delete `_window` before
// `_objects`. The explicit clear reverses that.
QmlFixture::~QmlFixture() {
    // Objects go before the window they are shown in.
    _objects.clear();
}

QObject *QmlFixture::create(const QString &source) {
    QQmlComponent component(&_engine);
    // The fixed URL gives each snippet a name for its error messages.
    component.setData(("import QtQuick\nimport Lumora.Theme\nimport Lumora.Controls\n"_L1 + source).toUtf8(),
                      QUrl(u"qrc:/test/Snippet.qml"_s));
    QObject *object = component.beginCreate(_engine.rootContext());
    if (!object) {
        // A snippet that fails to load adds its errors to the warnings and returns null.
        _warnings << component.errors();
        return nullptr;
    }
    // In the window before its bindings settle, so that pop-ups find the
    // window's overlay as they would in the app.
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(_window->contentItem());
    component.completeCreate();
    // The fixture owns the object from here and deletes it on destruction.
    _objects.emplace_back(object);
    return object;
}

QQuickItem *QmlFixture::createItem(const QString &source) {
    // A root object that is not an item yields null here.
    return qobject_cast<QQuickItem *>(create(source));
}

QQuickWindow *QmlFixture::window() {
    if (!_window->isVisible()) {
        _window->show();
        if (!QTest::qWaitForWindowExposed(_window.get()))
            _warnings << QQmlError();
    }
    return _window.get();
}

QStringList QmlFixture::warnings() const {
    QStringList lines;
    for (const QQmlError &error : _warnings)
        lines << error.toString();
    return lines;
}

} // namespace lumora::test
