#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QQuickItem;

namespace lumora {

class Theme;

/// Marks an item as an image for assistive technology, with `name` as its
/// text, as `Accessible.role: Accessible.Graphic` would in QML.
void setAccessibleImage(QQuickItem *item, const QString &name);

/// The stage backdrop colour an avatar item paints with: the one its screen
/// sets, otherwise the theme's, followed as the theme changes.
class BackdropColourSource {
public:
    explicit BackdropColourSource(std::function<void()> changed);
    ~BackdropColourSource();
    BackdropColourSource(const BackdropColourSource &) = delete;
    BackdropColourSource &operator=(const BackdropColourSource &) = delete;

    /// Finds the engine's `Theme` once the item is part of a QML engine.
    void attach(QQuickItem *item);
    QColor colour() const;
    void setExplicit(std::optional<QColor> colour);
    bool isExplicit() const { return _explicit.has_value(); }

private:
    std::function<void()> _changed;
    std::optional<QColor> _explicit;
    QPointer<Theme> _theme;
    QMetaObject::Connection _connection;
};

} // namespace lumora
