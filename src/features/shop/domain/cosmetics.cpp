/*
 * Holds the fixed cosmetics catalogue and its lookups. buildCatalogue lists 50 avatars and 7
 * garments in a set order. cosmetics() builds that list once on first use, and byId indexes
 * pointers into the same static list. cosmeticsFor copies one slot's entries in catalogue order,
 * which is the order the weekly shop rotation walks. defaultCosmeticId names the starting pick of
 * each slot.
 */
#include "features/shop/domain/cosmetics.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// The id is derived from the file name without its "NN_" number so that a
// picture and its cosmetic cannot drift apart.
Cosmetic avatar(const QString &file, const QString &name, const QString &description,
                Availability availability, double anchorX, double neckY)
{
    // mid(3) drops exactly three characters, which assumes a two-digit number plus an underscore,
    // so "01_paragraphen_profi" becomes "avatar.paragraphen_profi". A file with a three-digit
    // number would keep a stray character in its id.
    return Cosmetic{u"avatar."_s + file.mid(3), Slot::avatar, name, description, availability,
                    AvatarArt{file, anchorX, neckY}};
}

// Garments take an explicit id and get no art, which keeps the header's rule that only avatars
// carry art.
Cosmetic garment(const QString &id, const QString &name, const QString &description, Availability availability)
{
    return Cosmetic{id, Slot::garment, name, description, availability, std::nullopt};
}

// The order matters beyond display, because buildShelf rotates through candidates in this order.
// Inserting or moving an entry changes which avatar is featured in which week. Ids must stay
// unique, since byId keeps only one entry per id.
QList<Cosmetic> buildCatalogue()
{
    // The last two avatar arguments are anchorX and neckY on the 860 × 1254 design canvas. Avatars
    // 01, 02, 06 and 16 and garment.none are free; every other entry costs coins.
    return {
        avatar(u"01_paragraphen_profi"_s, u"Paragrafen-Profi"_s,
               u"Roter Hoodie, Gesetzbuch voller Haftnotizen"_s, Availability::free, 605, 248),
        avatar(u"02_kaffee_vor_klausur"_s, u"Kaffee vor Klausur"_s,
               u"Strickjacke, Kaffee zum Mitnehmen, Bleistift im Dutt"_s, Availability::free, 590, 292),
        avatar(u"03_bibliotheksprofi"_s, u"Bibliotheksprofi"_s,
               u"Jeanshemd und ein Stapel Lehrbücher"_s, Availability::coins, 610, 243),
        avatar(u"04_fristenakrobat"_s, u"Fristenakrobat"_s,
               u"Notizbuch mit abgehakter To-do-Liste"_s, Availability::coins, 605, 258),
        avatar(u"05_podcast_pauker"_s, u"Podcast-Pauker"_s,
               u"Kopfhörer um den Hals, Lernkarte in der Hand"_s, Availability::coins, 595, 233),
        avatar(u"06_digitaler_durchblick"_s, u"Digitaler Durchblick"_s,
               u"Laptop mit Paragraf, Skripten digital"_s, Availability::free, 590, 237),
        avatar(u"07_hoersaal_held"_s, u"Hörsaal-Held"_s,
               u"Collegejacke und Rucksack voller Skripten"_s, Availability::coins, 605, 247),
        avatar(u"08_jausen_paragraf"_s, u"Jausen-Paragraf"_s,
               u"Kappe, Umhängetasche und eine Semmel zur Jause"_s, Availability::coins, 600, 237),
        avatar(u"09_karteikarten_champion"_s, u"Karteikarten-Champion"_s,
               u"Pullunder und ein Fächer voll Karteikarten"_s, Availability::coins, 595, 247),
        avatar(u"10_noch_fuenf_minuten"_s, u"Noch fünf Minuten"_s,
               u"Schlafmaske im Haar, Stofftasche mit Skripten"_s, Availability::coins, 595, 262),
        avatar(u"11_dirndl_und_kodex"_s, u"Dirndl und Kodex"_s,
               u"Rotes Dirndl, gelber Kodex unterm Arm"_s, Availability::coins, 590, 231),
        avatar(u"12_trachten_lerngruppe"_s, u"Trachten-Lerngruppe"_s,
               u"Grünes Dirndl, Stofftasche und offener Kodex"_s, Availability::coins, 600, 251),
        avatar(u"13_paragrafen_in_lederhose"_s, u"Paragrafen in Lederhose"_s,
               u"Lederhose, Textmarker und Kodex"_s, Availability::coins, 605, 246),
        avatar(u"14_pruefung_in_tracht"_s, u"Prüfung in Tracht"_s,
               u"Kariertes Hemd, Lederhose, Handy und Kodex"_s, Availability::coins, 605, 251),
        avatar(u"15_regen_vorm_juridicum"_s, u"Regen vorm Juridicum"_s,
               u"Regenjacke, Schirm und Kodex"_s, Availability::coins, 610, 261),
        avatar(u"16_mit_dem_rad_zur_pruefung"_s, u"Mit dem Rad zur Prüfung"_s,
               u"Trainingsjacke, Fahrradhelm und Kodex"_s, Availability::free, 590, 212),
        avatar(u"17_textmarker_tornado"_s, u"Textmarker-Tornado"_s,
               u"Rollkragenpullover, Textmarker in allen Farben"_s, Availability::coins, 610, 245),
        avatar(u"18_sport_nach_dem_seminar"_s, u"Sport nach dem Seminar"_s,
               u"Tennisschläger und Sporttasche mit Paragraf"_s, Availability::coins, 595, 220),
        avatar(u"19_welcher_hoersaal"_s, u"Welcher Hörsaal?"_s,
               u"Stadtplan in der Hand, Kodex in der Tasche"_s, Availability::coins, 600, 245),
        avatar(u"20_mensa_stammgast"_s, u"Mensa-Stammgast"_s,
               u"Tablett mit Kaiserschmarrn und Zwetschkenröster"_s, Availability::coins, 595, 240),
        avatar(u"21_richter_in_spe"_s, u"Richter in spe"_s,
               u"Talar mit violettem Besatz, Kodex und Akten"_s, Availability::coins, 600, 243),
        avatar(u"22_staatsanwaeltin_in_spe"_s, u"Staatsanwältin in spe"_s,
               u"Talar mit rotem Besatz, Kodex und Aktenmappe"_s, Availability::coins, 595, 243),
        avatar(u"23_plaedoyer_probe"_s, u"Plädoyer-Probe"_s,
               u"Schwarzer Talar, Diktiergerät, erhobener Zeigefinger"_s, Availability::coins, 620, 253),
        avatar(u"24_fliege_und_fuellfeder"_s, u"Fliege und Füllfeder"_s,
               u"Dreiteiler, rote Fliege, Füllfeder und Kodex"_s, Availability::coins, 600, 240),
        avatar(u"25_frisch_sponsiert"_s, u"Frisch sponsiert"_s,
               u"Hosenanzug und Aktentasche mit goldenem Paragrafen"_s, Availability::coins, 595, 248),
        avatar(u"26_federpennal_profi"_s, u"Federpennal-Profi"_s,
               u"Federpennal in allen Farben, Umhängetasche mit Paragraf"_s, Availability::coins, 595, 262),
        avatar(u"27_fristen_nachgerechnet"_s, u"Fristen nachgerechnet"_s,
               u"Riesiger Taschenrechner, Pullunder, Kodex in der Tasche"_s, Availability::coins, 605, 262),
        avatar(u"28_lernpause_mit_gitarre"_s, u"Lernpause mit Gitarre"_s,
               u"Kariertes Hemd und Gitarre mit Paragraf"_s, Availability::coins, 600, 244),
        avatar(u"29_mit_dem_scooter_zur_uni"_s, u"Mit dem Scooter zur Uni"_s,
               u"Roter Hoodie, Zöpfe, Scooter und Kodex"_s, Availability::coins, 610, 237),
        avatar(u"30_gruener_daumen"_s, u"Grüner Daumen"_s,
               u"Strickjacke und Zimmerpflanze auf dem Kodex"_s, Availability::coins, 585, 232),
        avatar(u"31_kodex_auf_dem_campus"_s, u"Kodex auf dem Campus"_s,
               u"Rote Strickjacke, blauer Rock, Kodex voller Haftnotizen"_s, Availability::coins, 595, 251),
        avatar(u"32_bibliothek_mit_proviant"_s, u"Bibliothek mit Proviant"_s,
               u"Rollkragenpullover, Faltenrock, Stofftasche mit Apfel"_s, Availability::coins, 600, 236),
        avatar(u"33_kanzlei_praktikum"_s, u"Kanzlei-Praktikum"_s,
               u"Blazer, Bleistiftrock und Unterlagen mit Büroklammer"_s, Availability::coins, 610, 236),
        avatar(u"34_jause_zwischen_vorlesungen"_s, u"Jause zwischen Vorlesungen"_s,
               u"Ringelshirt, Jeansrock und Jausenbox"_s, Availability::coins, 615, 241),
        avatar(u"35_hydriert_zur_pruefung"_s, u"Hydriert zur Prüfung"_s,
               u"Trinkflasche mit Paragraf, Wickelrock und Kodex"_s, Availability::coins, 605, 251),
        avatar(u"36_seminar_bestens_vorbereitet"_s, u"Seminar bestens vorbereitet"_s,
               u"Pullunder, Karorock, Schriftrolle und Kodex"_s, Availability::coins, 590, 240),
        avatar(u"37_erster_unitag_im_bild"_s, u"Erster Unitag im Bild"_s,
               u"Roter Pullover und Sofortbildkamera"_s, Availability::coins, 600, 245),
        avatar(u"38_alles_abgestempelt"_s, u"Alles abgestempelt"_s,
               u"Paragrafenstempel, Strickjacke und Kodex"_s, Availability::coins, 595, 240),
        avatar(u"39_die_stelle_hab_ich_gefunden"_s, u"Die Stelle hab ich gefunden"_s,
               u"Roter Blazer, Brille in der Hand, offener Kodex"_s, Availability::coins, 610, 255),
        avatar(u"40_sommersemester"_s, u"Sommersemester"_s,
               u"Handventilator, Locken und Kodex"_s, Availability::coins, 605, 240),
        avatar(u"41_spurensuche_im_kodex"_s, u"Spurensuche im Kodex"_s,
               u"Lupe, Pullunder und Kodex voller Haftnotizen"_s, Availability::coins, 605, 243),
        avatar(u"42_badminton_nach_der_vorlesung"_s, u"Badminton nach der Vorlesung"_s,
               u"Badmintonschläger, Federball und Poloshirt"_s, Availability::coins, 615, 248),
        avatar(u"43_mit_dem_board_zur_uni"_s, u"Mit dem Board zur Uni"_s,
               u"Skateboard mit Paragraf, Collegejacke und Kodex"_s, Availability::coins, 610, 258),
        avatar(u"44_akku_voll_zur_pruefung"_s, u"Akku voll zur Prüfung"_s,
               u"Handy an der Powerbank, Akku wieder voll"_s, Availability::coins, 605, 256),
        avatar(u"45_brezel_und_kodex"_s, u"Brezel und Kodex"_s,
               u"Dirndl, Brezel und Kodex voller Haftnotizen"_s, Availability::coins, 605, 238),
        avatar(u"46_mit_der_steirischen"_s, u"Mit der Steirischen"_s,
               u"Lederhose, Trachtengilet und Steirische Harmonika"_s, Availability::coins, 600, 262),
        avatar(u"47_schirm_charme_und_kodex"_s, u"Schirm, Charme und Kodex"_s,
               u"Gelbe Regenjacke, roter Schirm und Kodex"_s, Availability::coins, 615, 265),
        avatar(u"48_sessel_mitgebracht"_s, u"Sessel mitgebracht"_s,
               u"Klappsessel, Rucksack und Kodex: Der Hörsaal ist voll"_s, Availability::coins, 610, 252),
        avatar(u"49_gluecksente_zur_pruefung"_s, u"Glücksente zur Prüfung"_s,
               u"Gummiente mit Mascherl, Karorock und Kodex"_s, Availability::coins, 600, 247),
        avatar(u"50_die_zeit_laeuft"_s, u"Die Zeit läuft"_s,
               u"Sanduhr, Kappe und Strickjacke"_s, Availability::coins, 600, 252),
        garment(u"garment.none"_s, u"Alltagskleidung"_s, u"So, wie dein Avatar zur Uni geht"_s, Availability::free),
        garment(u"garment.robe.red"_s, u"Talar mit rotem Besatz"_s, u"Schwarzer Talar, roter Kragen, weißes Beffchen"_s, Availability::coins),
        garment(u"garment.robe.purple"_s, u"Talar mit violettem Besatz"_s, u"Schwarzer Talar, violetter Kragen, weißes Beffchen"_s, Availability::coins),
        garment(u"garment.robe.black"_s, u"Talar in Anthrazit"_s, u"Ganz in Schwarz mit Samtkragen"_s, Availability::coins),
        garment(u"garment.suit.navy"_s, u"Anzug in Marineblau"_s, u"Mit roter Krawatte"_s, Availability::coins),
        garment(u"garment.suit.charcoal"_s, u"Dreiteiler in Anthrazit"_s, u"Mit Weste und bordeauxroter Krawatte"_s, Availability::coins),
        garment(u"garment.suit.beige"_s, u"Sommeranzug in Beige"_s, u"Leinenoptik mit rotem Einstecktuch"_s, Availability::coins),
    };
}

// Maps each id to the address of its entry in the static catalogue. The addresses stay valid
// because that list is built once, is const and is never changed.
const QHash<QString, const Cosmetic *> &byId()
{
    // The lambda runs once, on the first lookup. It calls cosmetics(), so the catalogue is built
    // before it is indexed.
    static const QHash<QString, const Cosmetic *> index = [] {
        QHash<QString, const Cosmetic *> map;
        // The loop iterates by reference, so the stored pointers refer to catalogue elements and
        // not to a temporary copy. With a duplicate id, insert would keep the later entry.
        for (const Cosmetic &cosmetic : cosmetics())
            map.insert(cosmetic.id, &cosmetic);
        return map;
    }();
    return index;
}

} // namespace

// Built on the first call and shared by every later call; its element addresses are what byId
// stores.
const QList<Cosmetic> &cosmetics()
{
    static const QList<Cosmetic> catalogue = buildCatalogue();
    return catalogue;
}

// An unknown id gives nullptr, so callers must check the result before dereferencing it.
const Cosmetic *cosmeticById(QStringView id)
{
    // The view is turned into a QString because the index is keyed by QString.
    return byId().value(id.toString(), nullptr);
}

// Returns copies in catalogue order, or an empty list when no entry has the slot; buildShelf
// relies on this order for its weekly rotation.
QList<Cosmetic> cosmeticsFor(Slot slot)
{
    QList<Cosmetic> result;
    // A linear scan over the whole catalogue on every call.
    for (const Cosmetic &cosmetic : cosmetics()) {
        if (cosmetic.slot == slot)
            result.append(cosmetic);
    }
    return result;
}

// Only the slot decides: every avatar counts as offered, free or not, and no garment does,
// whatever its availability.
bool isOffered(const Cosmetic &cosmetic)
{
    return cosmetic.slot != Slot::garment;
}

// Each id returned here names a catalogue entry. avatar.paragraphen_profi is the id derived from
// the first avatar, which is free, and garment.none is the free everyday clothing.
QString defaultCosmeticId(Slot slot)
{
    switch (slot) {
    case Slot::avatar:
        return u"avatar.paragraphen_profi"_s;
    case Slot::garment:
        return u"garment.none"_s;
    }
    // Reached only for a Slot value outside the cases above, and then the id is empty.
    return {};
}

} // namespace lumora
