#include "support/qml_page_harness.h"

#include "core/design/controls/icon_font.h"
#include "core/design/theme/qml/theme_qml.h"
#include "support/temp_dir.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QImage>
#include <QQmlComponent>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora::test {

void prepareQmlEngine(QQmlEngine &engine, QList<QQmlError> &warnings) {
    // Static QML modules keep their qmldir under ":/Lumora/<X>/"; Qt 6.4 does
    // not look there by itself, and the app's engine needs the same line.
    engine.addImportPath(u"qrc:/"_s);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                     [&warnings](const QList<QQmlError> &list) { warnings << list; });
}

std::string warningText(const QList<QQmlError> &warnings) {
    std::string s;
    for (const QQmlError &w : warnings)
        s += w.toString().toStdString() + "\n";
    return s;
}

void loadAppFonts() {
    static const bool loaded = [] {
        registerIconFont();
        QDirIterator fonts(sourceDir() + u"/assets/fonts"_s, {u"*.ttf"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (fonts.hasNext())
            QFontDatabase::addApplicationFont(fonts.next());
        return true;
    }();
    (void)loaded;
}

QQuickItem *findItem(QQuickItem *from, const QString &name) {
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *findShownItem(QQuickItem *from, const QString &name) {
    if (!from->isVisible())
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findShownItem(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> findAllItems(QQuickItem *from, const QString &name) {
    QList<QQuickItem *> found;
    if (from->objectName() == name)
        found.append(from);
    for (QQuickItem *child : from->childItems())
        found.append(findAllItems(child, name));
    return found;
}

QStringList visibleTexts(QQuickItem *from, TextItems kinds) {
    QStringList out;
    if (!from->isVisible())
        return out;
    if (from->inherits("QQuickText") || (kinds == TextItems::labelsAndEditors && from->inherits("QQuickTextEdit")))
        out << from->property("text").toString();
    for (QQuickItem *child : from->childItems())
        out += visibleTexts(child, kinds);
    return out;
}

void clickCentre(QQuickItem *item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

QmlPage::QmlPage(QSize size, bool dark) {
    theme->setMode(dark ? Theme::Mode::Dark : Theme::Mode::Light);
    theme->finishTransition();
    qml::installTheme(theme.get());
    engine = std::make_unique<QQmlEngine>();
    prepareQmlEngine(*engine, warnings);
    window->resize(size);
}

QmlPage::~QmlPage() {
    unload();
    window.reset();
    engine.reset();
    qml::installTheme(nullptr);
}

bool QmlPage::load(const QUrl &url, const QVariantMap &initialProperties) {
    QQmlComponent component(engine.get(), url);
    if (!component.isReady()) {
        warnings << component.errors();
        return false;
    }
    QObject *object = component.createWithInitialProperties(initialProperties, engine->rootContext());
    if (!object) {
        warnings << component.errors();
        return false;
    }
    root = qobject_cast<QQuickItem *>(object);
    root->setParentItem(window->contentItem());
    root->setSize(QSizeF(window->size()));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return true;
}

void QmlPage::unload() {
    delete root;
    root = nullptr;
}

bool QmlPage::grab(const QString &path) const {
    return window->grabWindow().save(path);
}

} // namespace lumora::test
