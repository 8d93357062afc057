#pragma once

#include "features/catalog/ui/catalog_data_source.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

/// Lets a page turn the `AppSession` the shell gives it into the session's
/// catalog source.
class CatalogSources : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The session's source; null for null or anything that is not a session.
    Q_INVOKABLE static lumora::CatalogDataSource *forSession(QObject *session);
};

} // namespace lumora
