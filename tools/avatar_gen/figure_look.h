#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>

namespace lumora::avatars {

enum class Hair { crop, sidePart, curls, bun, ponytail, braids, long_, bob };
enum class Face { smile, grin, sleepy, puzzled, determined, amazed };
enum class Headwear { none, cap, bikeHelmet, sleepMask };
enum class Neckwear { none, headphones, bowTie, tie };

enum class Top {
    hoodie, cardigan, shirt, tee, polo, pullover, turtleneck, sweaterVest,
    collegeJacket, rainJacket, trackJacket, blazer, threePiece, trachtenGilet, dirndl, robe,
};
enum class Bottom { trousers, jeans, shorts, lederhose, skirt, pleatedSkirt, pencilSkirt, wrapSkirt, dirndlSkirt };
enum class Pattern { none, checks, stripes, argyle };
enum class Shoes { sneakers, boots, loafers, haferl, wellies };

/// Where a hand is; every pose is a point relative to the figure's rig.
enum class Arm { down, chest, waistOut, raised, shoulderHigh, underArm, frontHold, grip };

enum class Prop {
    none,
    // held in one hand
    kodex, kodexTabs, kodexOpen, notebookTodo, pen, flashcard, flashcardFan, coffeeCup, semmel, pretzel,
    highlighter, highlighterFan, phone, phonePowerbank, umbrellaCane, umbrellaOpen, tennisRacket,
    badmintonRacket, shuttlecock, dictaphone, pointingFinger, fountainPen, akten, documentsClip,
    waterBottle, scroll, stamp, glasses, handFan, magnifier, rubberDuck, hourglass, waveHand,
    // carried by a handle or a strap
    sportsBag, briefcase, aktenmappe, toteScripts, skateboard, shoulderBag, sideBagKodex, toteApple,
    // held in front with both hands
    bookStack, laptop, cityMap, tray, pencilCase, calculator, guitar, plantOnKodex, lunchbox,
    instantCamera, accordion,
    // behind or beside the figure
    backpack, bicycle, scooter, foldingChair,
};

struct Hand {
    Arm arm = Arm::down;
    Prop prop = Prop::none;
};

/// Everything that makes one avatar its own: one row per picture, drawn by the
/// shared figure painter so that all fifty keep the same proportions.
struct FigureLook {
    QString file;
    QColor skin;
    Hair hair = Hair::crop;
    QColor hairColour;
    Face face = Face::smile;
    Headwear headwear = Headwear::none;
    QColor headwearColour;
    bool glasses = false;
    Neckwear neckwear = Neckwear::none;
    QColor neckwearColour;
    Top top = Top::tee;
    QColor topColour;
    QColor topAccent;
    QColor innerColour;
    Pattern topPattern = Pattern::none;
    Bottom bottom = Bottom::trousers;
    QColor bottomColour;
    QColor bottomAccent;
    Pattern bottomPattern = Pattern::none;
    QColor legColour;
    Shoes shoes = Shoes::sneakers;
    QColor shoeColour;
    Hand left;
    Hand right;
    Prop front = Prop::none;
    Prop back = Prop::none;
    Prop side = Prop::none;
    QColor propColour;
    QColor propAccent;
    QColor kodexColour;
    QString label;
    /// Hand position of Arm::grip, relative to (centre line, feet).
    QPointF grip;
};

/// One description per avatar picture, keyed by the picture's file name.
const QList<FigureLook> &figureLooks();
const FigureLook *figureLookFor(QStringView file);

} // namespace lumora::avatars
