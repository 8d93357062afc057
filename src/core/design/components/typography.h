#pragma once

#include "core/design/theme/type_scale.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QQuickItem;

namespace lumora {

/// Which text theme a subtree is set in. An item that sets
/// `Typography.serif` starts a scope; every item below it reads the nearest
/// scope's `Typography.text`, the serif question scale inside a
/// `QuestionTypography` and the interface scale elsewhere. The scope is
/// found again whenever the item or one of its ancestors is moved.
class Typography : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Typography is an attached property")
    QML_ATTACHED(Typography)
    Q_PROPERTY(bool serif READ serif WRITE setSerif NOTIFY changed)
    Q_PROPERTY(lumora::TypeScale text READ text NOTIFY changed)

public:
    explicit Typography(QObject *attachee);

    static Typography *qmlAttachedProperties(QObject *object);

    bool serif() const;
    void setSerif(bool serif);
    lumora::TypeScale text() const;

signals:
    void changed();

private:
    void resolve();
    Typography *nearestScope() const;

    QPointer<QQuickItem> _item;
    bool _explicit = false;
    bool _serif = false;
    bool _resolvedSerif = false;
    QList<QMetaObject::Connection> _watches;
};

} // namespace lumora
