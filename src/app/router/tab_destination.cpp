/*
 * Holds the shell's tab list as one static table built on the first call, so every caller shares
 * the same entries and the returned reference stays valid.
 */
#include "app/router/tab_destination.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

const QList<TabDestination> &tabDestinations() {
    // There are five entries, matching kTabCount, in the order the header gives; each lists the
    // label, branch path, outlined icon and filled icon.
    static const QList<TabDestination> tabs{
        {u"Start"_s, u"/start"_s, u"home_outlined"_s, u"home"_s},
        {u"Spielen"_s, u"/spielen"_s, u"sports_esports_outlined"_s, u"sports_esports"_s},
        {u"Katalog"_s, u"/katalog"_s, u"menu_book_outlined"_s, u"menu_book"_s},
        {u"Charakter"_s, u"/charakter"_s, u"face_retouching_natural_outlined"_s, u"face_retouching_natural"_s},
        {u"Profil"_s, u"/profil"_s, u"person_outlined"_s, u"person"_s},
    };
    return tabs;
}

} // namespace lumora
