#include "support/qml_page_harness.h"

#include "core/design/controls/icon_font.h"
#include "core/design/theme/qml/theme_qml.h"
#include "support/event_wait.h"
#include "support/temp_dir.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>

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

QString accessibleName(const QQuickItem *item) {
    for (const QObject *c : item->children())
        if (c->inherits("QQuickAccessibleAttached"))
            return c->property("name").toString();
    return {};
}

bool waitForSettledFrame(QQuickWindow *window, const std::function<bool()> &settled) {
    if (settled && !QTest::qWaitFor(settled, kEventWait))
        return false;
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    return frame.wait(kEventWait);
}

void clickCentre(QQuickItem *item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

void clickAt(QQuickItem *item, QPointF fraction) {
    const QPointF at = item->mapToScene(QPointF(item->width() * fraction.x(), item->height() * fraction.y()));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, at.toPoint());
}

void typeText(QWindow *window, const QString &text) {
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(window, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(window, c.toLatin1());
        } else {
            // A key of a German layout ("ü") carries its letter; a letter
            // without a key of its own ("–") comes as the text alone.
            const Qt::Key key = c.unicode() <= 0xff ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, window, key, QString(c),
                                c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}

namespace {

// isSignalConnected is protected; a member pointer named through a class
// that makes it public calls it on any object. It counts QML handlers and
// Connections as well as C++ connections.
struct SignalPeek : QObject {
    using QObject::isSignalConnected;
};

bool isConnected(const QObject *object, const QMetaMethod &signal) {
    constexpr auto peek = &SignalPeek::isSignalConnected;
    return (object->*peek)(signal);
}

/// Whether any signal of one of these names has a receiver.
bool anyConnected(const QObject *object, std::initializer_list<const char *> names) {
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        for (const char *name : names) {
            if (method.name() == name && isConnected(object, method))
                return true;
        }
    }
    return false;
}

/// A type written in QML: its meta-object's class name carries the marker.
bool isQmlType(const QMetaObject *meta) {
    const QByteArray name(meta->className());
    return name.contains("_QMLTYPE_") || name.contains("_QML_");
}

QString typeName(const QObject *object) {
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (isQmlType(meta)) {
            const QByteArray name(meta->className());
            return QString::fromLatin1(name.left(name.indexOf("_QML")));
        }
    }
    return QString::fromLatin1(object->metaObject()->className());
}

/// What the user sees of a control, for the description.
QString labelOf(const QObject *object) {
    for (const char *property : {"text", "toolTip", "title"}) {
        const QString value = object->property(property).toString();
        if (!value.isEmpty())
            return value;
    }
    if (const auto *parent = qobject_cast<const QQuickItem *>(object->parent())) {
        const QString text = parent->property("text").toString();
        if (!text.isEmpty())
            return text;
    }
    return object->objectName();
}

QString fileOf(const QObject *object) {
    const QQmlContext *context = qmlContext(object);
    return context ? context->baseUrl().fileName() : QString();
}

QString describe(const QObject *object, const QString &what) {
    return u"%1 \"%2\" in %3: %4"_s.arg(typeName(object), labelOf(object), fileOf(object), what);
}

bool isClickable(QQuickItem *item) {
    if (!item->isEnabled())
        return false;
    if (item->inherits("QQuickAbstractButton"))
        return true;
    if (item->inherits("QQuickMouseArea") && item->property("acceptedButtons").toInt() != Qt::NoButton)
        return true;
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    }
    return false;
}

/// The source of a shown control written in `file` inside `item`, empty when
/// there is none: the controls a component declares itself, which hand their
/// clicks on as its signals.
QUrl ownShownClickable(QQuickItem *item, const QString &file) {
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible())
            continue;
        const QQmlContext *context = qmlContext(child);
        if (context && context->baseUrl().fileName() == file && isClickable(child))
            return context->baseUrl();
        if (const QUrl found = ownShownClickable(child, file); !found.isEmpty())
            return found;
    }
    return {};
}

/// Whether a click, tap or toggle handler in the QML text emits `signal`:
/// then the signal carries the control's intent on to the page.
bool emittedOnClick(const QString &source, const QString &signal) {
    const QString handler = u"on(Clicked|Tapped|Toggled|Released|Activated)\\s*:"_s;
    const QString call = u"\\b"_s + QRegularExpression::escape(signal) + u"\\s*\\("_s;
    // A one-line handler, or a block whose statements hold no nested block.
    const QRegularExpression pattern(handler + u"(?:[^\\n{]*"_s + call + u"|\\s*(?:\\([^)]*\\)\\s*=>\\s*)?\\{[^}]*"_s + call + u")"_s);
    return pattern.match(source).hasMatch();
}

QString sourceOf(const QUrl &url) {
    QFile file(url.scheme() == u"qrc"_s ? u":"_s + url.path() : url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The signals our own QML types declare (not the change signals of their
/// properties) that have no receiver on this instance, where a shown control
/// of the type's own emits them on a click.
QStringList unconnectedDeclaredSignals(QQuickItem *item) {
    QStringList missing;
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        if (!isQmlType(meta))
            continue;
        QList<int> notifiers;
        for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p)
            notifiers.append(meta->property(p).notifySignalIndex());
        QStringList unconnected;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && !notifiers.contains(i) && !isConnected(item, method))
                unconnected.append(QString::fromLatin1(method.name()));
        }
        if (unconnected.isEmpty())
            continue;
        const QByteArray name(meta->className());
        const QUrl url = ownShownClickable(item, QString::fromLatin1(name.left(name.indexOf("_QML"))) + u".qml"_s);
        if (url.isEmpty())
            continue;
        const QString source = sourceOf(url);
        for (const QString &signal : unconnected) {
            if (emittedOnClick(source, signal))
                missing.append(signal);
        }
    }
    return missing;
}

void collectUnhandled(QQuickItem *item, QStringList &out) {
    if (!item->isVisible())
        return;
    if (item->isEnabled()) {
        if (item->inherits("QQuickAbstractButton")) {
            const auto *action = item->property("action").value<QObject *>();
            const bool handled = anyConnected(item, {"clicked", "pressed", "released", "toggled", "pressAndHold", "doubleClicked"})
                                 || (action && anyConnected(action, {"triggered", "toggled"}));
            if (!handled)
                out.append(describe(item, u"clicked has no receiver"_s));
        } else if (item->inherits("QQuickMouseArea")) {
            const bool clickable = item->property("acceptedButtons").toInt() != Qt::NoButton;
            const QObject *drag = item->property("drag").value<QObject *>();
            const bool dragging = drag && drag->property("target").value<QObject *>();
            if (clickable && !dragging && !anyConnected(item, {"clicked", "pressed", "released", "pressAndHold", "doubleClicked"}))
                out.append(describe(item, u"clicked has no receiver"_s));
        }
        for (QObject *child : item->children()) {
            if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()
                && !anyConnected(child, {"tapped", "singleTapped", "doubleTapped", "longPressed"}))
                out.append(describe(child, u"tapped has no receiver"_s));
        }
        for (const QString &signal : unconnectedDeclaredSignals(item))
            out.append(describe(item, signal + u" has no receiver"_s));
    }
    for (QQuickItem *child : item->childItems())
        collectUnhandled(child, out);
}

} // namespace

QStringList unhandledControls(QQuickItem *from) {
    QStringList out;
    if (from)
        collectUnhandled(from, out);
    return out;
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
    // A window the renderer could not draw whole gives an empty or smaller
    // picture; that is a failed grab, not a picture of part of the page.
    const QImage picture = window->grabWindow();
    const QSize expected = window->size() * window->devicePixelRatio();
    if (picture.isNull() || picture.size() != expected) {
        ADD_FAILURE() << "grabbed " << picture.width() << "x" << picture.height() << " of a window of "
                      << expected.width() << "x" << expected.height();
        return false;
    }
    return picture.save(path);
}

int QmlPage::wholePageHeight(const QString &scroller, int below) const {
    QQuickItem *flick = scroller.isEmpty() ? nullptr : find(scroller);
    if (!flick)
        return 0;
    return int(flick->property("contentHeight").toReal() + flick->y()) + below;
}

bool QmlPage::grabWholePage(const QString &path, const QString &scroller, int below) {
    if (const int height = wholePageHeight(scroller, below); height > window->height()) {
        window->resize(window->width(), height);
        root->setSize(QSizeF(window->size()));
    }
    return waitForSettledFrame(window.get()) && grab(path);
}

} // namespace lumora::test
