/*
 * Works out the tab shell's layout from the window width and the user's text scale, and turns the
 * router's pages into live screens. The two setters hold the only state, and each emits
 * layoutChanged, which makes QML re-read `wide` and `bottomBarTextScale` together. The static
 * helpers map a route entry to its screen URL, title and back flag through ScreenRegistry, and
 * count how many shown pages survive a stack change. createScreen builds a screen from its QML
 * file and sets only the initial properties that screen declares. The plugin imports link in every
 * screen module's QML types.
 */
#include "app/ui/shell_view_model.h"

#include "app/router/route_entry.h"
#include "app/router/shell_layout.h"
#include "app/router/tab_destination.h"
#include "app/ui/screen_registry.h"
#include "core/design/theme/theme.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

// The screens' modules come with the shell: whoever loads Lumora.App gets
// them registered without naming each one.
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_HomePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundSetupPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_EconomyPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShopPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CharacterPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_PlanPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ProfilePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AktenPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AchievementsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AccountPlugin)

namespace lumora {

using namespace Qt::Literals::StringLiterals;

ShellViewModel::ShellViewModel(QObject *parent) : QObject(parent) {}

void ShellViewModel::setWindowWidth(qreal width) {
    // qFuzzyCompare never reports equality against zero, so 1 is added to both sides; a width of 0
    // set onto the initial 0 then compares 1 with 1 and emits nothing.
    if (qFuzzyCompare(width + 1, _windowWidth + 1))
        return;
    _windowWidth = width;
    // One signal notifies all four layout properties, so any change re-evaluates `wide` and
    // `bottomBarTextScale` as well.
    emit layoutChanged();
}

void ShellViewModel::setUserTextScale(qreal scale) {
    if (qFuzzyCompare(scale, _userTextScale))
        return;
    _userTextScale = scale;
    emit layoutChanged();
}

bool ShellViewModel::wide() const {
    return Theme::isWideWidth(_windowWidth);
}

qreal ShellViewModel::bottomBarTextScale() const {
    return lumora::bottomBarTextScale(_userTextScale, _windowWidth);
}

QVariantList ShellViewModel::tabs() const {
    QVariantList list;
    for (const TabDestination &tab : tabDestinations()) {
        list.append(QVariantMap{
            {u"label"_s, tab.label},
            {u"icon"_s, tab.outlinedIcon},
            {u"filledIcon"_s, tab.filledIcon},
            {u"path"_s, tab.path},
        });
    }
    return list;
}

QString ShellViewModel::productName() {
    return u"Lumora"_s;
}

QVariantMap ShellViewModel::pageFor(const QVariant &value) {
    const RouteEntry entry = value.value<RouteEntry>();
    // A negative branch means the entry is in no tab, so it can always go back; otherwise `branch`
    // must index an existing tab destination. Example: branch 2 whose path equals tab 2's path is
    // that tab's root, so canGoBack is false.
    const bool firstOfBranch = entry.branch >= 0 && entry.path == tabDestinations().at(entry.branch).path;
    return {
        {u"url"_s, ScreenRegistry::urlFor(entry.name)},
        {u"title"_s, ScreenRegistry::titleFor(entry.name)},
        {u"canGoBack"_s, !firstOfBranch},
    };
}

int ShellViewModel::keptPages(const QVariantList &shownKeys, const QVariantList &entries) {
    const qsizetype common = std::min(shownKeys.size(), entries.size());
    int kept = 0;
    // Compares keys bottom first and stops at the first mismatch. Example: shown keys [4, 7, 9]
    // against entry keys [4, 7, 12, 13] keeps 2; an empty list on either side keeps 0.
    while (kept < common && shownKeys.at(kept).toInt() == entries.at(kept).value<RouteEntry>().key)
        ++kept;
    return kept;
}

QQuickItem *ShellViewModel::createScreen(const QUrl &url, QQuickItem *parent, const QVariantMap &available) {
    QQmlEngine *engine = qmlEngine(parent);
    if (!engine || url.isEmpty())
        return nullptr;
    // Synchronous loading makes a local or resource file ready before the error check below.
    QQmlComponent component(engine, url, QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        engine->warnings(component.errors());
        return nullptr;
    }
    // Splitting creation into beginCreate and completeCreate lets the initial properties and the
    // parent be set before bindings and Component.onCompleted run.
    QObject *object = component.beginCreate(qmlContext(parent));
    if (!object) {
        engine->warnings(component.errors());
        return nullptr;
    }
    QVariantMap declared;
    // Only keys the screen declares as properties are passed on. Example: available {session,
    // router, entry} for a screen that declares only `entry` sets just `entry`.
    for (auto it = available.cbegin(); it != available.cend(); ++it) {
        if (object->metaObject()->indexOfProperty(it.key().toUtf8().constData()) >= 0)
            declared.insert(it.key(), it.value());
    }
    component.setInitialProperties(object, declared);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item) {
        // The QObject parent ties the item's lifetime to `parent`, and the parent item places it
        // in the visual tree before completion.
        item->setParent(parent);
        item->setParentItem(parent);
    }
    component.completeCreate();
    // A root object that is not a QQuickItem is still completed, then deleted, and the caller gets
    // null.
    if (!item) {
        delete object;
        return nullptr;
    }
    // Keeps the QML garbage collector from deleting the item handed back to JavaScript; its
    // QObject parent decides its lifetime instead.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

} // namespace lumora
