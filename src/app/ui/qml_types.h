/*
 * Declares foreign QML registrations: each empty gadget struct names an existing C++ type for QML
 * under the given element or value-type name. Object types are marked uncreatable, so QML can use
 * instances handed to it but cannot instantiate them; the string is the error QML reports on such
 * an attempt. The two value types become usable as QML property and argument types.
 */
#pragma once

// The C++ types the app's QML reads, registered without touching the classes
// themselves: the services stay free of QML macros.

#include "app/app_root.h"
#include "app/router/route_entry.h"
#include "app/router/tab_destination.h"

#include <QtQml/qqml.h>

namespace lumora::qml {

struct AppRootForeign {
    Q_GADGET
    QML_FOREIGN(lumora::AppRoot)
    QML_NAMED_ELEMENT(AppRoot)
    QML_UNCREATABLE("Made by main")
};

struct BootControllerForeign {
    Q_GADGET
    QML_FOREIGN(lumora::BootController)
    QML_NAMED_ELEMENT(BootController)
    QML_UNCREATABLE("Made by the app root")
};

struct AppSessionForeign {
    Q_GADGET
    QML_FOREIGN(lumora::AppSession)
    QML_NAMED_ELEMENT(AppSession)
    QML_UNCREATABLE("Made by the app root")
};

struct SettingsControllerForeign {
    Q_GADGET
    QML_FOREIGN(lumora::SettingsController)
    QML_NAMED_ELEMENT(SettingsController)
    QML_UNCREATABLE("Made by the session")
};

struct OutfitControllerForeign {
    Q_GADGET
    QML_FOREIGN(lumora::OutfitController)
    QML_NAMED_ELEMENT(OutfitController)
    QML_UNCREATABLE("Made by the session")
};

struct NowTickerForeign {
    Q_GADGET
    QML_FOREIGN(lumora::NowTicker)
    QML_NAMED_ELEMENT(NowTicker)
    QML_UNCREATABLE("Made by the session")
};

struct RouterForeign {
    Q_GADGET
    QML_FOREIGN(lumora::Router)
    QML_NAMED_ELEMENT(Router)
    QML_UNCREATABLE("Made by the session")
};

// QML requires value-type names to start with a lowercase letter.
struct RouteEntryForeign {
    Q_GADGET
    QML_FOREIGN(lumora::RouteEntry)
    QML_VALUE_TYPE(routeEntry)
};

struct TabDestinationForeign {
    Q_GADGET
    QML_FOREIGN(lumora::TabDestination)
    QML_VALUE_TYPE(tabDestination)
};

} // namespace lumora::qml
