#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace lumora {

/// One tab of the shell: its German label, the path of its branch and the
/// names of its icon in the outlined set (not selected) and the filled set
/// (selected).
class TabDestination {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString outlinedIcon MEMBER outlinedIcon)
    Q_PROPERTY(QString filledIcon MEMBER filledIcon)

public:
    friend bool operator==(const TabDestination &, const TabDestination &) = default;

    QString label;
    QString path;
    QString outlinedIcon;
    QString filledIcon;
};

/// The five tabs in order: Start, Spielen, Katalog, Charakter, Profil.
const QList<TabDestination> &tabDestinations();

inline constexpr int kTabCount = 5;

} // namespace lumora

Q_DECLARE_METATYPE(lumora::TabDestination)
