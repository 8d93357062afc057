/*
 * Builds the fixed table of fifty avatar looks once and answers lookups by file name. build()
 * creates each entry through the add lambda. The lambda appends a look preset with shared defaults
 * and hands back a reference, so each block overrides only what differs. figureLooks() keeps the
 * result in a function-local static. The list is built on first use, and every later call and
 * every pointer figureLookFor returns refers to that one list. Colours come from the skin, hair
 * and clothing constants or from direct rgb() values.
 */
#include "figure_look.h"

#include "ink.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace lumora::avatars {

namespace {

// Skin tones from light to deep; hair colours.
const QColor skin[] = {rgb(0xF7DCC8), rgb(0xF1C7A6), rgb(0xE0A97F), rgb(0xC48458), rgb(0x9A6440), rgb(0x6E4530)};
// These are the named hair colours; looks use direct rgb() values for shades not named here.
const QColor black = rgb(0x2B2220), darkBrown = rgb(0x4A3024), brown = rgb(0x7A4B2A), auburn = rgb(0xA0522D),
             blond = rgb(0xE3B964), ginger = rgb(0xC86A2F), ash = rgb(0xB88A4A);
// These clothing colours are shared by several looks. denim and white are also defaults in add,
// and lawRed is the default neckwear colour.
const QColor denim = rgb(0x4A6FA5), darkDenim = rgb(0x34507A), navy = rgb(0x24365C), charcoal = rgb(0x3A3D42),
             beige = rgb(0xD8C3A0), white = rgb(0xFAF8F3), robeBlack = rgb(0x26252A), leather = rgb(0x7A4E2D),
             lawRed = rgb(0xBA0C2F);

// Entries are appended in file-name order from 01 to 50. figureLooks() returns them in that order
// and figureLookFor scans them in it.
QList<FigureLook> build()
{
    QList<FigureLook> list;
    // The returned reference points into list and is used only inside one block. A later append
    // may reallocate the QList, so the reference must never be kept across another add call.
    auto add = [&list](const QString &file) -> FigureLook & {
        FigureLook look;
        look.file = file;
        // Every look starts from skin[1], brown hair, a white inner layer, denim bottoms, white
        // shoes and lawRed neckwear. Fields not set here keep FigureLook's own initialisers, such
        // as Top::tee, Bottom::trousers and Shoes::sneakers.
        look.skin = skin[1];
        look.hairColour = brown;
        look.innerColour = white;
        look.bottomColour = denim;
        look.shoeColour = white;
        look.neckwearColour = lawRed;
        list.append(look);
        return list.last();
    };

    {
        FigureLook &f = add(u"01_paragraphen_profi"_s);
        f.hair = Hair::sidePart;
        f.top = Top::hoodie; f.topColour = rgb(0xD7263D);
        f.bottom = Bottom::jeans;
        f.shoeColour = white;
        // The braces leave prop at its Prop::none initialiser, so both hands only take the
        // frontHold pose. The item held in front is given by front.
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold};
        f.front = Prop::kodexTabs; f.kodexColour = rgb(0xF2C230); f.label = u"ABGB"_s;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"02_kaffee_vor_klausur"_s);
        f.skin = skin[0]; f.hair = Hair::bun; f.hairColour = auburn; f.propColour = rgb(0xF2C230);
        f.top = Top::cardigan; f.topColour = rgb(0xE0A03A); f.innerColour = white; f.topAccent = rgb(0x8B5A2B);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x5B4B6B);
        // paintShoe treats boots as tall shoes reaching 120 above the ankle, with a sole one shade
        // darker than the leather.
        f.shoes = Shoes::boots; f.shoeColour = leather;
        f.right = {Arm::waistOut, Prop::coffeeCup}; f.propColour = rgb(0x8B5A2B);
        f.face = Face::sleepy;
    }
    {
        FigureLook &f = add(u"03_bibliotheksprofi"_s);
        // glasses is a flag on the look, separate from Prop::glasses, which look 39 holds in its
        // raised hand.
        f.skin = skin[3]; f.hair = Hair::crop; f.hairColour = black; f.glasses = true;
        f.top = Top::shirt; f.topColour = rgb(0x6C8EBF);
        f.bottom = Bottom::trousers; f.bottomColour = beige;
        // Loafers get no detail in paintShoe beyond the body and a darker sole.
        f.shoes = Shoes::loafers; f.shoeColour = leather;
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::bookStack;
    }
    {
        FigureLook &f = add(u"04_fristenakrobat"_s);
        f.skin = skin[1]; f.hair = Hair::ponytail; f.hairColour = darkBrown; f.headwearColour = rgb(0x2E9E5B);
        f.top = Top::tee; f.topColour = rgb(0x3BA99C);
        f.bottom = Bottom::jeans; f.bottomColour = darkDenim;
        f.shoeColour = rgb(0xF2C230);
        // A Hand pairs a pose with an item. A hand a look leaves unset stays at Arm::down with no
        // prop.
        f.left = {Arm::chest, Prop::notebookTodo}; f.propColour = rgb(0x7E57C2);
        f.right = {Arm::waistOut, Prop::pen};
        f.face = Face::determined;
    }
    {
        FigureLook &f = add(u"05_podcast_pauker"_s);
        f.skin = skin[5]; f.hair = Hair::curls; f.hairColour = black;
        // Setting neckwearColour replaces the lawRed default from add.
        f.neckwear = Neckwear::headphones; f.neckwearColour = rgb(0x33302E);
        f.top = Top::tee; f.topColour = rgb(0xF28C28);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x4E5B3A);
        f.shoeColour = rgb(0x1E88E5);
        f.right = {Arm::shoulderHigh, Prop::flashcard};
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"06_digitaler_durchblick"_s);
        f.skin = skin[2]; f.hair = Hair::bob; f.hairColour = black;
        f.top = Top::pullover; f.topColour = rgb(0x5C6BC0);
        f.bottom = Bottom::trousers; f.bottomColour = charcoal;
        f.shoeColour = white;
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::laptop;
    }
    {
        FigureLook &f = add(u"07_hoersaal_held"_s);
        f.skin = skin[1]; f.hair = Hair::crop; f.hairColour = blond;
        // For a college jacket sleeveColour returns topAccent, so the sleeves take the accent
        // while the body takes navy.
        f.top = Top::collegeJacket; f.topColour = navy; f.topAccent = rgb(0xF3E6C8); f.label = u"J"_s;
        f.bottom = Bottom::jeans;
        f.shoeColour = rgb(0xD7263D);
        // back takes one of the props listed as behind or beside the figure.
        f.back = Prop::backpack; f.propColour = rgb(0xE07A2F);
        f.left = {Arm::chest}; f.right = {Arm::down};
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"08_jausen_paragraf"_s);
        f.skin = skin[2]; f.hair = Hair::crop; f.hairColour = darkBrown;
        f.headwear = Headwear::cap; f.headwearColour = rgb(0x2E8B57); f.propAccent = white;
        f.top = Top::tee; f.topColour = rgb(0xF4F1EA);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x8D6E4A);
        f.shoeColour = rgb(0x2E8B57);
        f.side = Prop::shoulderBag; f.propColour = rgb(0x8B5A2B);
        f.right = {Arm::waistOut, Prop::semmel};
    }
    {
        FigureLook &f = add(u"09_karteikarten_champion"_s);
        f.skin = skin[0]; f.hair = Hair::sidePart; f.hairColour = ginger; f.glasses = true;
        // A sweater vest gives its sleeves innerColour, white here, through sleeveColour.
        f.top = Top::sweaterVest; f.topColour = rgb(0x2E7D6B); f.innerColour = white; f.topAccent = rgb(0xF2C230);
        f.topPattern = Pattern::argyle;
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x5D4037);
        f.shoes = Shoes::loafers; f.shoeColour = leather;
        f.right = {Arm::shoulderHigh, Prop::flashcardFan};
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"10_noch_fuenf_minuten"_s);
        f.skin = skin[1]; f.hair = Hair::long_; f.hairColour = ash;
        f.headwear = Headwear::sleepMask; f.headwearColour = rgb(0xB39DDB);
        f.top = Top::pullover; f.topColour = rgb(0x9FA8DA);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x6D6A8A);
        f.shoeColour = rgb(0xF48FB1);
        f.left = {Arm::down, Prop::toteScripts}; f.propColour = rgb(0xE8DCC2);
        f.face = Face::sleepy;
    }
    {
        FigureLook &f = add(u"11_dirndl_und_kodex"_s);
        f.skin = skin[0]; f.hair = Hair::braids; f.hairColour = blond; f.headwearColour = rgb(0xD7263D);
        // A dirndl top also routes the sleeves to innerColour. dirndlSkirt puts the hem at r.ny +
        // 0.80·r.len with flare 178, over bare legs in skin[0].
        f.top = Top::dirndl; f.topColour = rgb(0xC62828); f.topAccent = rgb(0x3F51B5); f.innerColour = white;
        f.bottom = Bottom::dirndlSkirt; f.bottomColour = rgb(0xC62828);
        // With ink() as shoe colour the loafer sole becomes ink().darker(140).
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        f.right = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xF2C230); f.label = u"ABGB"_s;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"12_trachten_lerngruppe"_s);
        f.skin = skin[3]; f.hair = Hair::ponytail; f.hairColour = darkBrown; f.headwearColour = rgb(0xF2C230);
        f.top = Top::dirndl; f.topColour = rgb(0x2E7D32); f.topAccent = rgb(0xF48FB1); f.innerColour = white;
        f.bottom = Bottom::dirndlSkirt; f.bottomColour = rgb(0x2E7D32);
        f.shoes = Shoes::loafers; f.shoeColour = leather;
        f.side = Prop::toteScripts; f.propColour = rgb(0xE8DCC2);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::kodexOpen; f.kodexColour = rgb(0xC8102E);
    }
    {
        FigureLook &f = add(u"13_paragrafen_in_lederhose"_s);
        f.skin = skin[1]; f.hair = Hair::crop; f.hairColour = brown;
        f.top = Top::shirt; f.topColour = white;
        // Lederhose brings bare legs, socks over them, legs cut at 52 % of hip to hem and the
        // front flap. Haferl shoes add three laces.
        f.bottom = Bottom::lederhose; f.bottomColour = rgb(0x7A5233);
        f.shoes = Shoes::haferl; f.shoeColour = rgb(0x5D3A1E);
        f.right = {Arm::raised, Prop::highlighter}; f.propColour = rgb(0xF4E04D);
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xC8102E); f.label = u"StGB"_s;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"14_pruefung_in_tracht"_s);
        f.skin = skin[2]; f.hair = Hair::sidePart; f.hairColour = black;
        f.top = Top::shirt; f.topColour = rgb(0xF2F2F2); f.topAccent = rgb(0x1E6FB8); f.topPattern = Pattern::checks;
        f.bottom = Bottom::lederhose; f.bottomColour = rgb(0x5D3A1E);
        f.shoes = Shoes::haferl; f.shoeColour = rgb(0x3E2614);
        f.right = {Arm::waistOut, Prop::phone};
        f.left = {Arm::chest, Prop::kodex}; f.kodexColour = rgb(0x2F5DA8); f.label = u"ZPO"_s;
    }
    {
        FigureLook &f = add(u"15_regen_vorm_juridicum"_s);
        f.skin = skin[4]; f.hair = Hair::crop; f.hairColour = black;
        f.top = Top::rainJacket; f.topColour = rgb(0x2E7D6B); f.topAccent = rgb(0xF2C230);
        f.bottom = Bottom::jeans; f.bottomColour = darkDenim;
        // Wellies are tall like boots and add one band 26 below their top.
        f.shoes = Shoes::wellies; f.shoeColour = rgb(0x33302E);
        f.right = {Arm::down, Prop::umbrellaCane}; f.propColour = rgb(0x1E3A6E);
        f.left = {Arm::chest, Prop::kodex}; f.kodexColour = rgb(0xC8102E);
    }
    {
        FigureLook &f = add(u"16_mit_dem_rad_zur_pruefung"_s);
        f.skin = skin[1]; f.hair = Hair::crop; f.hairColour = ginger;
        f.headwear = Headwear::bikeHelmet; f.headwearColour = rgb(0x29B6F6);
        f.top = Top::trackJacket; f.topColour = rgb(0x3949AB); f.topAccent = white;
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x33302E);
        f.shoeColour = rgb(0xF2C230);
        f.back = Prop::bicycle; f.propColour = rgb(0xE53935); f.kodexColour = rgb(0xF2C230);
        // Arm::grip takes its hand position from grip, an offset from the centre line and the
        // feet: 230 across and -610 down here.
        f.right = {Arm::grip}; f.grip = {230, -610};
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"17_textmarker_tornado"_s);
        f.skin = skin[2]; f.hair = Hair::long_; f.hairColour = darkBrown;
        f.top = Top::turtleneck; f.topColour = rgb(0x455A64);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0xB0A089);
        f.shoes = Shoes::boots; f.shoeColour = rgb(0x33302E);
        f.right = {Arm::shoulderHigh, Prop::highlighterFan};
        f.left = {Arm::waistOut, Prop::highlighter}; f.propColour = rgb(0xF58BB8);
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"18_sport_nach_dem_seminar"_s);
        f.skin = skin[3]; f.hair = Hair::ponytail; f.hairColour = black; f.headwearColour = rgb(0xFFFFFF);
        f.top = Top::tee; f.topColour = rgb(0x8BC34A);
        // Shorts bring bare legs 74 wide under 100-wide legs of the shorts, cut at 42 % of hip to
        // hem.
        f.bottom = Bottom::shorts; f.bottomColour = rgb(0x37474F);
        f.shoeColour = white;
        f.right = {Arm::shoulderHigh, Prop::tennisRacket}; f.propColour = rgb(0xE53935);
        f.left = {Arm::down, Prop::sportsBag};
    }
    {
        FigureLook &f = add(u"19_welcher_hoersaal"_s);
        f.skin = skin[0]; f.hair = Hair::curls; f.hairColour = ginger;
        f.top = Top::pullover; f.topColour = rgb(0x26A69A); f.topAccent = rgb(0xF3E6C8);
        f.bottom = Bottom::jeans;
        f.shoeColour = rgb(0x8D6E63);
        f.side = Prop::sideBagKodex; f.propColour = rgb(0x6D4C41); f.kodexColour = rgb(0xC8102E);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::cityMap;
        f.face = Face::puzzled;
    }
    {
        FigureLook &f = add(u"20_mensa_stammgast"_s);
        f.skin = skin[2]; f.hair = Hair::crop; f.hairColour = brown;
        f.top = Top::tee; f.topColour = rgb(0xFFB74D);
        f.bottom = Bottom::jeans; f.bottomColour = darkDenim;
        f.shoeColour = rgb(0x7E57C2);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::tray;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"21_richter_in_spe"_s);
        f.skin = skin[1]; f.hair = Hair::sidePart; f.hairColour = darkBrown; f.glasses = true;
        // Robe looks keep the default Bottom::trousers. Under a robe paintBottoms draws only two
        // trouser legs in bottomColour, so charcoal sets those legs.
        f.top = Top::robe; f.topColour = robeBlack; f.topAccent = rgb(0x6A1B9A);
        f.bottomColour = charcoal;
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        f.right = {Arm::chest, Prop::akten};
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xC8102E);
        f.face = Face::determined;
    }
    {
        FigureLook &f = add(u"22_staatsanwaeltin_in_spe"_s);
        f.skin = skin[3]; f.hair = Hair::bun; f.hairColour = black;
        // The robe look here differs from look 21 mainly in topAccent, skin, hair and held props;
        // the legs again come from bottomColour.
        f.top = Top::robe; f.topColour = robeBlack; f.topAccent = rgb(0xC62828);
        f.bottomColour = charcoal;
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        f.right = {Arm::down, Prop::aktenmappe}; f.propColour = rgb(0x8E3B2E);
        f.left = {Arm::chest, Prop::kodex}; f.kodexColour = rgb(0xF2C230); f.label = u"StPO"_s;
        f.face = Face::determined;
    }
    {
        FigureLook &f = add(u"23_plaedoyer_probe"_s);
        f.skin = skin[4]; f.hair = Hair::crop; f.hairColour = black;
        f.top = Top::robe; f.topColour = robeBlack; f.topAccent = rgb(0x45434C);
        f.bottomColour = charcoal;
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        // Here the left hand holds the dictaphone at the waist while the right points upward.
        f.left = {Arm::waistOut, Prop::dictaphone};
        f.right = {Arm::raised, Prop::pointingFinger};
        f.face = Face::determined;
    }
    {
        FigureLook &f = add(u"24_fliege_und_fuellfeder"_s);
        f.skin = skin[0]; f.hair = Hair::sidePart; f.hairColour = blond;
        // innerColour white is kept explicitly, although add already sets it.
        f.top = Top::threePiece; f.topColour = rgb(0x4A4E57); f.topAccent = rgb(0x6B6F78); f.innerColour = white;
        f.neckwear = Neckwear::bowTie; f.neckwearColour = rgb(0xD32F2F);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x4A4E57);
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        f.right = {Arm::shoulderHigh, Prop::fountainPen};
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xC8102E);
    }
    {
        FigureLook &f = add(u"25_frisch_sponsiert"_s);
        f.skin = skin[2]; f.hair = Hair::bob; f.hairColour = darkBrown;
        f.top = Top::blazer; f.topColour = rgb(0x37474F); f.innerColour = rgb(0xF3E6C8);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x37474F);
        f.shoes = Shoes::loafers; f.shoeColour = rgb(0x8E0A24);
        f.right = {Arm::down, Prop::briefcase}; f.propColour = rgb(0x6D3B1F);
        f.left = {Arm::raised, Prop::waveHand};
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"26_federpennal_profi"_s);
        f.skin = skin[1]; f.hair = Hair::bun; f.hairColour = brown;
        f.top = Top::tee; f.topColour = rgb(0xFFF3B0); f.topAccent = rgb(0x90CAF9); f.topPattern = Pattern::stripes;
        f.bottom = Bottom::jeans;
        f.shoeColour = rgb(0xE53935);
        f.side = Prop::shoulderBag; f.propColour = rgb(0x3E7CB1);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::pencilCase;
    }
    {
        FigureLook &f = add(u"27_fristen_nachgerechnet"_s);
        f.skin = skin[4]; f.hair = Hair::crop; f.hairColour = darkBrown; f.glasses = true;
        // The sweater vest's sleeves take this innerColour through sleeveColour, not topColour.
        f.top = Top::sweaterVest; f.topColour = rgb(0x8E3B2E); f.innerColour = rgb(0xDCEBFA);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x4E5B6E);
        f.shoes = Shoes::loafers; f.shoeColour = leather;
        f.side = Prop::sideBagKodex; f.propColour = rgb(0x556B2F); f.kodexColour = rgb(0xF2C230);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::calculator;
        f.face = Face::determined;
    }
    {
        FigureLook &f = add(u"28_lernpause_mit_gitarre"_s);
        f.skin = skin[2]; f.hair = Hair::long_; f.hairColour = brown;
        f.top = Top::shirt; f.topColour = rgb(0xC62828); f.topAccent = rgb(0x212121); f.topPattern = Pattern::checks;
        f.bottom = Bottom::jeans; f.bottomColour = darkDenim;
        f.shoes = Shoes::boots; f.shoeColour = leather;
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::guitar;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"29_mit_dem_scooter_zur_uni"_s);
        f.skin = skin[3]; f.hair = Hair::braids; f.hairColour = darkBrown; f.headwearColour = rgb(0xF2C230);
        f.top = Top::hoodie; f.topColour = rgb(0xE53935);
        f.bottom = Bottom::jeans;
        f.shoeColour = white;
        // The scooter's grip sits 265 across and -610 from the feet; the bicycle's 230 across at
        // the same height.
        f.back = Prop::scooter; f.propColour = rgb(0x1E88E5); f.right = {Arm::grip}; f.grip = {265, -610};
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xF2C230);
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"30_gruener_daumen"_s);
        f.skin = skin[0]; f.hair = Hair::bob; f.hairColour = auburn;
        f.top = Top::cardigan; f.topColour = rgb(0x7CB342); f.innerColour = rgb(0xFFF8E1); f.topAccent = rgb(0x33691E);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x8D6E4A);
        f.shoes = Shoes::boots; f.shoeColour = rgb(0x5D4037);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::plantOnKodex; f.kodexColour = rgb(0xC8102E);
    }
    {
        FigureLook &f = add(u"31_kodex_auf_dem_campus"_s);
        f.skin = skin[1]; f.hair = Hair::long_; f.hairColour = black;
        f.top = Top::cardigan; f.topColour = rgb(0xC62828); f.innerColour = white; f.topAccent = rgb(0xF3E6C8);
        // A plain skirt without bottomAccent gets no seams, a hem 20 above the knee and flare 160.
        f.bottom = Bottom::skirt; f.bottomColour = rgb(0x1E5AA8);
        f.shoes = Shoes::loafers; f.shoeColour = rgb(0x33302E);
        f.left = {Arm::chest, Prop::kodexTabs}; f.kodexColour = rgb(0xF2C230);
        f.right = {Arm::down};
    }
    {
        FigureLook &f = add(u"32_bibliothek_mit_proviant"_s);
        f.skin = skin[5]; f.hair = Hair::curls; f.hairColour = black;
        f.top = Top::turtleneck; f.topColour = rgb(0xF3E6C8);
        // legColour makes paintBottoms fill both bare legs with this colour instead of skin; the
        // pleated skirt adds six fold lines.
        f.bottom = Bottom::pleatedSkirt; f.bottomColour = rgb(0x6D4C41); f.legColour = rgb(0x3A3340);
        f.shoes = Shoes::boots; f.shoeColour = rgb(0x33302E);
        f.side = Prop::toteApple; f.propColour = rgb(0xD9C8A9);
        f.left = {Arm::chest};
    }
    {
        FigureLook &f = add(u"33_kanzlei_praktikum"_s);
        f.skin = skin[2]; f.hair = Hair::ponytail; f.hairColour = blond; f.headwearColour = ink();
        f.top = Top::blazer; f.topColour = rgb(0x1F3A5F); f.innerColour = white;
        // A pencil skirt ends 10 below the knee with flare 118 and adds one fold stroke near the
        // hem.
        f.bottom = Bottom::pencilSkirt; f.bottomColour = rgb(0x1F3A5F);
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        f.left = {Arm::chest, Prop::documentsClip};
        f.right = {Arm::down};
        f.face = Face::determined;
    }
    {
        FigureLook &f = add(u"34_jause_zwischen_vorlesungen"_s);
        f.skin = skin[1]; f.hair = Hair::bob; f.hairColour = ginger;
        f.top = Top::tee; f.topColour = white; f.topAccent = rgb(0x1E3A6E); f.topPattern = Pattern::stripes;
        // bottomAccent on a plain skirt turns on two 4-wide seams, one at the centre and one 22
        // below the skirt top.
        f.bottom = Bottom::skirt; f.bottomColour = denim; f.bottomAccent = rgb(0xE7B45A);
        f.shoeColour = rgb(0xE53935);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::lunchbox;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"35_hydriert_zur_pruefung"_s);
        f.skin = skin[3]; f.hair = Hair::long_; f.hairColour = darkBrown;
        f.top = Top::tee; f.topColour = rgb(0xF8BBD0);
        // On a wrap skirt bottomAccent colours the knot and tie instead of the darker fold shade.
        f.bottom = Bottom::wrapSkirt; f.bottomColour = rgb(0x00897B); f.bottomAccent = rgb(0x4DB6AC);
        f.shoeColour = white;
        f.right = {Arm::waistOut, Prop::waterBottle}; f.propColour = rgb(0x29B6F6);
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xC8102E);
    }
    {
        FigureLook &f = add(u"36_seminar_bestens_vorbereitet"_s);
        f.skin = skin[0]; f.hair = Hair::braids; f.hairColour = auburn; f.headwearColour = rgb(0x2E7D32);
        f.top = Top::sweaterVest; f.topColour = rgb(0x1E3A6E); f.innerColour = white;
        // bottomPattern checks use bottomAccent at 45 % alpha, clipped to the skirt and drawn
        // before the pleats.
        f.bottom = Bottom::pleatedSkirt; f.bottomColour = rgb(0x2E7D32); f.bottomAccent = rgb(0x1E3A6E);
        // legColour covers the bare legs the skirt leaves showing.
        f.bottomPattern = Pattern::checks; f.legColour = rgb(0x1E3A6E);
        f.shoes = Shoes::loafers; f.shoeColour = leather;
        f.right = {Arm::waistOut, Prop::scroll};
        f.left = {Arm::chest, Prop::kodex}; f.kodexColour = rgb(0xC8102E);
    }
    {
        FigureLook &f = add(u"37_erster_unitag_im_bild"_s);
        f.skin = skin[4]; f.hair = Hair::curls; f.hairColour = darkBrown;
        f.top = Top::pullover; f.topColour = rgb(0xD32F2F);
        f.bottom = Bottom::jeans;
        f.shoeColour = white;
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::instantCamera;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"38_alles_abgestempelt"_s);
        f.skin = skin[2]; f.hair = Hair::sidePart; f.hairColour = black;
        f.top = Top::cardigan; f.topColour = rgb(0x6D4C41); f.innerColour = rgb(0xFFE082); f.topAccent = rgb(0xF3E6C8);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x37474F);
        f.shoes = Shoes::loafers; f.shoeColour = leather;
        f.right = {Arm::raised, Prop::stamp};
        f.left = {Arm::chest, Prop::kodex}; f.kodexColour = rgb(0x2F5DA8); f.label = u"AVG"_s;
        f.face = Face::determined;
    }
    {
        FigureLook &f = add(u"39_die_stelle_hab_ich_gefunden"_s);
        f.skin = skin[1]; f.hair = Hair::bun; f.hairColour = darkBrown;
        f.top = Top::blazer; f.topColour = rgb(0xC62828); f.innerColour = white;
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x33302E);
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        // Prop::glasses here is held in the hand; the glasses flag stays false.
        f.right = {Arm::raised, Prop::glasses};
        f.left = {Arm::chest, Prop::kodexOpen}; f.kodexColour = rgb(0xF2C230);
        f.face = Face::amazed;
    }
    {
        FigureLook &f = add(u"40_sommersemester"_s);
        f.skin = skin[3]; f.hair = Hair::curls; f.hairColour = auburn;
        f.top = Top::tee; f.topColour = rgb(0xFFD54F);
        // Shorts again bring bare legs in this look's skin tone.
        f.bottom = Bottom::shorts; f.bottomColour = rgb(0x4DB6AC);
        f.shoeColour = rgb(0xFF8A65);
        f.right = {Arm::shoulderHigh, Prop::handFan}; f.propColour = rgb(0x4FC3F7);
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xC8102E);
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"41_spurensuche_im_kodex"_s);
        f.skin = skin[0]; f.hair = Hair::crop; f.hairColour = ash;
        f.top = Top::sweaterVest; f.topColour = rgb(0x8D6E4A); f.innerColour = rgb(0xE8F0E0); f.topAccent = rgb(0x5D4037);
        f.topPattern = Pattern::argyle;
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x3E4A3A);
        f.shoes = Shoes::boots; f.shoeColour = leather;
        f.right = {Arm::shoulderHigh, Prop::magnifier};
        f.left = {Arm::chest, Prop::kodexTabs}; f.kodexColour = rgb(0xC8102E);
        f.face = Face::puzzled;
    }
    {
        FigureLook &f = add(u"42_badminton_nach_der_vorlesung"_s);
        f.skin = skin[2]; f.hair = Hair::ponytail; f.hairColour = black; f.headwearColour = rgb(0x1E88E5);
        f.top = Top::polo; f.topColour = rgb(0x1E88E5); f.topAccent = white;
        f.bottom = Bottom::shorts; f.bottomColour = white;
        f.shoeColour = white;
        f.right = {Arm::shoulderHigh, Prop::badmintonRacket}; f.propColour = rgb(0x43A047);
        f.left = {Arm::waistOut, Prop::shuttlecock};
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"43_mit_dem_board_zur_uni"_s);
        f.skin = skin[5]; f.hair = Hair::crop; f.hairColour = black;
        // The sleeves of this college jacket take topAccent, as in look 07.
        f.top = Top::collegeJacket; f.topColour = rgb(0x8E2430); f.topAccent = rgb(0xCFD8DC); f.label = u"U"_s;
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x6B705C);
        f.shoeColour = rgb(0x33302E);
        f.right = {Arm::down, Prop::skateboard}; f.propColour = rgb(0x00897B);
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xF2C230);
    }
    {
        FigureLook &f = add(u"44_akku_voll_zur_pruefung"_s);
        f.skin = skin[1]; f.hair = Hair::sidePart; f.hairColour = auburn;
        f.top = Top::hoodie; f.topColour = rgb(0x43A047);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x33302E);
        f.shoeColour = rgb(0xF2C230);
        f.right = {Arm::waistOut, Prop::phonePowerbank};
        f.left = {Arm::raised, Prop::waveHand};
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"45_brezel_und_kodex"_s);
        f.skin = skin[2]; f.hair = Hair::bun; f.hairColour = ash;
        f.top = Top::dirndl; f.topColour = rgb(0x1E5AA8); f.topAccent = rgb(0xF8BBD0); f.innerColour = white;
        f.bottom = Bottom::dirndlSkirt; f.bottomColour = rgb(0x1E5AA8);
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        f.right = {Arm::waistOut, Prop::pretzel};
        f.left = {Arm::underArm, Prop::kodexTabs}; f.kodexColour = rgb(0xC8102E);
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"46_mit_der_steirischen"_s);
        f.skin = skin[1]; f.hair = Hair::crop; f.hairColour = darkBrown;
        // A trachten gilet, like the sweater vest, shows innerColour on the sleeves.
        f.top = Top::trachtenGilet; f.topColour = rgb(0x2E5E3A); f.innerColour = white;
        f.bottom = Bottom::lederhose; f.bottomColour = rgb(0x6B4423);
        f.shoes = Shoes::haferl; f.shoeColour = rgb(0x3E2614);
        f.left = {Arm::frontHold}; f.right = {Arm::frontHold}; f.front = Prop::accordion;
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"47_schirm_charme_und_kodex"_s);
        f.skin = skin[0]; f.hair = Hair::long_; f.hairColour = blond;
        f.top = Top::rainJacket; f.topColour = rgb(0xFBC02D); f.topAccent = rgb(0x8D6E00);
        f.bottom = Bottom::jeans; f.bottomColour = darkDenim;
        f.shoes = Shoes::wellies; f.shoeColour = rgb(0xD32F2F);
        f.right = {Arm::shoulderHigh, Prop::umbrellaOpen}; f.propColour = rgb(0xD32F2F);
        f.left = {Arm::chest, Prop::kodex}; f.kodexColour = rgb(0x2F5DA8);
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"48_sessel_mitgebracht"_s);
        f.skin = skin[3]; f.hair = Hair::sidePart; f.hairColour = brown;
        f.top = Top::pullover; f.topColour = rgb(0x5C6BC0); f.topAccent = rgb(0xFFE082);
        f.bottom = Bottom::jeans;
        f.shoeColour = rgb(0x8D6E63);
        f.back = Prop::foldingChair; f.propColour = rgb(0xC98B4F);
        // The folding chair's grip sits higher than the bicycle's or scooter's: -740 against -610
        // from the feet.
        f.right = {Arm::grip}; f.grip = {190, -740};
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xC8102E);
        f.face = Face::puzzled;
    }
    {
        FigureLook &f = add(u"49_gluecksente_zur_pruefung"_s);
        f.skin = skin[4]; f.hair = Hair::bob; f.hairColour = black;
        f.top = Top::pullover; f.topColour = rgb(0x4DB6AC);
        // No legColour is set, so the legs under the checked pleated skirt show skin[4].
        f.bottom = Bottom::pleatedSkirt; f.bottomColour = rgb(0xC62828); f.bottomAccent = rgb(0x1E3A6E);
        f.bottomPattern = Pattern::checks;
        f.shoes = Shoes::loafers; f.shoeColour = ink();
        f.right = {Arm::waistOut, Prop::rubberDuck};
        f.left = {Arm::underArm, Prop::kodex}; f.kodexColour = rgb(0xF2C230);
        f.face = Face::grin;
    }
    {
        FigureLook &f = add(u"50_die_zeit_laeuft"_s);
        f.skin = skin[2]; f.hair = Hair::crop; f.hairColour = black;
        f.headwear = Headwear::cap; f.headwearColour = rgb(0xBA0C2F); f.propAccent = white;
        f.top = Top::cardigan; f.topColour = rgb(0x546E7A); f.innerColour = rgb(0xFFF8E1); f.topAccent = rgb(0xF3E6C8);
        f.bottom = Bottom::trousers; f.bottomColour = rgb(0x3E2F28);
        f.shoeColour = white;
        f.right = {Arm::waistOut, Prop::hourglass};
        f.face = Face::determined;
    }
    // The list returned holds the fifty looks in the order they were added.
    return list;
}

} // namespace

const QList<FigureLook> &figureLooks()
{
    // Function-local static: initialised once, on the first call, and C++11 makes that
    // initialisation thread-safe. Returning a const reference avoids copying the list.
    static const QList<FigureLook> looks = build();
    return looks;
}

const FigureLook *figureLookFor(QStringView file)
{
    // The lookup is a linear scan comparing the exact, case-sensitive file name and returns the
    // first match. The pointer refers into the static list and stays valid for the program's
    // lifetime.
    for (const FigureLook &look : figureLooks()) {
        if (look.file == file)
            return &look;
    }
    // No look has that file name.
    return nullptr;
}

} // namespace lumora::avatars
