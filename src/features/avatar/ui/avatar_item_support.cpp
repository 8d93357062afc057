/*
 * Helps avatar items with two things. It sets the accessibility of an item through QML's attached
 * Accessible object. It also resolves the backdrop colour, in the order explicit colour, the
 * engine's Theme singleton, then the light scheme. attach must run after the item belongs to an
 * engine; it finds the theme once and forwards the theme's colour changes to the callback only
 * while no explicit colour is set.
 */
#include "avatar_item_support.h"

#include "core/design/theme/theme.h"
#include "features/avatar/stage/stage_backdrop.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlEngine>
#include <QQuickItem>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

void setAccessibleImage(QQuickItem *item, const QString &name)
{
    // Qt Quick's attached `Accessible` object is not public C++ API; it is
    // reached the way QML reaches it, from the item's own context.
    QQmlContext *context = qmlContext(item);
    if (!context)
        return;
    // Evaluating "Accessible" in the item's own scope yields its attached object. On any
    // evaluation error the item is left untouched.
    QQmlExpression expression(context, item, u"Accessible"_s);
    QObject *attached = expression.evaluate().value<QObject *>();
    if (expression.hasError() || !attached)
        return;
    // The role is set as the plain int value of QAccessible::Graphic.
    attached->setProperty("role", QVariant::fromValue(static_cast<int>(QAccessible::Graphic)));
    attached->setProperty("name", name);
}

BackdropColourSource::BackdropColourSource(std::function<void()> changed) : _changed(std::move(changed)) {}

BackdropColourSource::~BackdropColourSource()
{
    // The lambda captures this, but its connection context is the item. Disconnecting here stops
    // it from running after this source is destroyed.
    QObject::disconnect(_connection);
}

void BackdropColourSource::attach(QQuickItem *item)
{
    QQmlEngine *engine = qmlEngine(item);
    // Once a theme has been found, later calls return at once, so attaching twice connects only
    // once.
    if (!engine || _theme)
        return;
    // A negative id means the Theme type is not registered. The colour then stays with the light
    // fallback.
    const int typeId = qmlTypeId("Lumora.Theme", 1, 0, "Theme");
    if (typeId < 0)
        return;
    _theme = engine->singletonInstance<Theme *>(typeId);
    if (_theme)
        _connection = QObject::connect(_theme.data(), &Theme::colorsChanged, item, [this] {
            if (!_explicit && _changed)
                _changed();
        });
}

QColor BackdropColourSource::colour() const
{
    if (_explicit)
        return *_explicit;
    if (_theme)
        return stageBackdrop(_theme->colors());
    // No theme reachable from this engine: the light variant's colour.
    static const QColor fallback = stageBackdrop(ColorScheme::light());
    return fallback;
}

void BackdropColourSource::setExplicit(std::optional<QColor> colour)
{
    // Nothing is notified here. The caller applies the new colour itself.
    _explicit = colour;
}

} // namespace lumora
