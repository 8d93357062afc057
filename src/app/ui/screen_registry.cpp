/*
 * Resolves screen names to QML files and German titles. urlFor prefers an explicit registration in
 * a process-wide map and otherwise searches each module directory under the :/Lumora resource root
 * for the screen's file. titleFor and screenNames read one fixed table, so the known screens and
 * their titles come from the same entries in the same order. A registration lasts until removed
 * and overrides the resource search for that name.
 */
#include "app/ui/screen_registry.h"

#include "app/router/route_table.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

struct ScreenTitle {
    QString screen;
    QString title;
};

const QList<ScreenTitle> &titles() {
    // The order here is the order screenNames reports; a screen missing from the table gets no
    // title.
    static const QList<ScreenTitle> table{
        {u"QuizScreen"_s, u"Runde"_s},
        {u"ResultScreen"_s, u"Ergebnis"_s},
        {u"ShopScreen"_s, u"Shop"_s},
        {u"TryOnScreen"_s, u"Anprobe"_s},
        {u"StudyPlanScreen"_s, u"Lernplan"_s},
        {u"StreakCalendarScreen"_s, u"Lernkalender"_s},
        {u"InstanzenzugScreen"_s, u"Instanzenzug"_s},
        {u"SubjectsScreen"_s, u"Fächer"_s},
        {u"SubjectScreen"_s, u"Fach"_s},
        {u"HomeScreen"_s, u"Start"_s},
        {u"PlayScreen"_s, u"Spielen"_s},
        {u"QuizSetupScreen"_s, u"Runde einrichten"_s},
        {u"TrainingSetupScreen"_s, u"Training einrichten"_s},
        {u"AktenScreen"_s, u"Akten"_s},
        {u"AkteDetailScreen"_s, u"Akte"_s},
        {u"CatalogScreen"_s, u"Katalog"_s},
        {u"QuestionDetailScreen"_s, u"Frage"_s},
        {u"CharacterScreen"_s, u"Charakter"_s},
        {u"ProfileScreen"_s, u"Profil"_s},
        {u"SettingsScreen"_s, u"Einstellungen"_s},
        {u"StatsScreen"_s, u"Statistik"_s},
        {u"AchievementsScreen"_s, u"Erfolge"_s},
        {u"LedgerScreen"_s, u"Coins"_s},
        {u"AccountScreen"_s, u"Konto"_s},
        {u"DataScreen"_s, u"Daten"_s},
        {u"ReportsScreen"_s, u"Meldungen"_s},
        {u"HelpScreen"_s, u"Hilfe"_s},
        {u"LegalScreen"_s, u"Rechtliches"_s},
        {u"AssetLicensesScreen"_s, u"Lizenzen"_s},
        {u"SoftwareLicensesScreen"_s, u"Softwarepakete"_s},
    };
    return table;
}

} // namespace

QHash<QString, QUrl> &ScreenRegistry::registrations() {
    // A function-local static, created on first use and shared by all callers for the life of the
    // process.
    static QHash<QString, QUrl> map;
    return map;
}

void ScreenRegistry::registerScreen(const QString &screen, const QUrl &url) {
    // Inserting again replaces an earlier URL for the same name.
    registrations().insert(screen, url);
}

void ScreenRegistry::unregisterScreen(const QString &screen) {
    registrations().remove(screen);
}

QUrl ScreenRegistry::urlFor(const QString &screen) {
    // An empty name never matches, not even a registration.
    if (screen.isEmpty())
        return {};
    if (const auto found = registrations().constFind(screen); found != registrations().cend())
        return *found;
    // Module directories are few and the result is looked up once per page.
    const QString file = screen + u".qml"_s;
    // Example: HomeScreen is sought as :/Lumora/<module>/HomeScreen.qml in each module, and a hit
    // becomes the qrc:/Lumora/<module>/HomeScreen.qml URL that QML loads.
    const QDir modules(u":/Lumora"_s);
    // Modules are visited in name order, so when two modules hold the same file, the
    // alphabetically first one wins.
    for (const QString &module : modules.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFileInfo::exists(modules.filePath(module) + u'/' + file))
            return QUrl(u"qrc:/Lumora/"_s + module + u'/' + file);
    }
    // With no registration and no file, the result is an empty URL.
    return {};
}

QString ScreenRegistry::titleFor(const QString &screen) {
    // A linear scan over the small table; an unknown name yields an empty string.
    for (const ScreenTitle &entry : titles()) {
        if (entry.screen == screen)
            return entry.title;
    }
    return {};
}

QStringList ScreenRegistry::screenNames() {
    QStringList names;
    for (const ScreenTitle &entry : titles())
        names.append(entry.screen);
    return names;
}

} // namespace lumora
