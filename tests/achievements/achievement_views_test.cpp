/*
 * Checks the pure formatting in achievement_views, which turns a map of unlocked ids with their
 * times, the counters and a time zone into the German texts of the achievement screen and the
 * certificate. Dates are shown in Vienna time, so a UTC instant near midnight falls on the local
 * day. Rows whose id has no definition are ignored both in the counter line and in the card list.
 */
#include "features/achievements/domain/achievement_views.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

const QTimeZone vienna("Europe/Vienna");

// On a miss it records a failure and returns a static default card, so the caller gets a valid
// reference and the test goes on.
const AchievementCardView &cardOf(const QList<AchievementCardView> &cards, const QString &id) {
    for (const AchievementCardView &c : cards)
        if (c.id == id)
            return c;
    static const AchievementCardView none;
    ADD_FAILURE() << "no card " << id.toStdString();
    return none;
}

TEST(AchievementViews, TheCounterLineCountsOnlyKnownUnlocks) {
    const Instant at = Instant::fromUtc(2026, 3, 14, 9, 0, 0, 0);
    struct Case {
        QMap<QString, Instant> unlocked;
        const char16_t *line;
    };
    // Only ids with a definition are counted, out of 12; the coin amount comes from the argument
    // 25.
    const Case cases[] = {
        {{}, u"0 von 12 freigeschaltet · je 25 Coins und 30 XP"},
        {{{u"first_round"_s, at}}, u"1 von 12 freigeschaltet · je 25 Coins und 30 XP"},
        // A row another version of the app left behind names no definition.
        {{{u"first_round"_s, at}, {u"retired_badge"_s, at}}, u"1 von 12 freigeschaltet · je 25 Coins und 30 XP"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(achievement_views::counterLine(c.unlocked, 25), QString::fromUtf16(c.line));
}

TEST(AchievementViews, CardsShowClampedProgressOrTheUnlockDate) {
    AchievementStats stats = achievement_views::emptyStats();
    stats.finishedRounds = 14; // past "Dranbleiben"'s 10
    stats.answers = 40;        // of 100
    QMap<QString, Instant> unlocked{{u"first_round"_s, Instant::fromUtc(2026, 3, 4, 23, 30, 0, 0)},
                                    {u"retired_badge"_s, Instant::fromUtc(2026, 3, 4, 9, 0, 0, 0)}};
    const QList<AchievementCardView> cards = achievement_views::cards(unlocked, stats, vienna);
    ASSERT_EQ(cards.size(), achievementDefs().size()) << "no card for an unknown row";

    const AchievementCardView &first = cardOf(cards, u"first_round"_s);
    EXPECT_TRUE(first.unlocked);
    // 23:30 UTC is already the 5th in Vienna; no leading zeros.
    EXPECT_EQ(first.unlockedLine, u"Freigeschaltet am 5.3.2026 · Urkunde ansehen"_s);
    EXPECT_EQ(first.progressLine, QString());

    const AchievementCardView &ten = cardOf(cards, u"ten_rounds"_s);
    EXPECT_FALSE(ten.unlocked);
    // Progress is capped at 1.0, and the line shows the target, 10 / 10, rather than 14 / 10.
    EXPECT_DOUBLE_EQ(ten.progress, 1.0);
    EXPECT_EQ(ten.progressLine, u"10 / 10"_s);

    const AchievementCardView &hundred = cardOf(cards, u"hundred_answers"_s);
    // The progress is 40 of 100, so the fraction is 0.4.
    EXPECT_DOUBLE_EQ(hundred.progress, 0.4);
    EXPECT_EQ(hundred.progressLine, u"40 / 100"_s);

    // With no unlocks and empty stats, every card must stay locked with progress inside [0, 1].
    for (const AchievementCardView &c : achievement_views::cards({}, achievement_views::emptyStats(), vienna)) {
        EXPECT_FALSE(c.unlocked) << c.id.toStdString();
        EXPECT_GE(c.progress, 0.0);
        EXPECT_LE(c.progress, 1.0);
    }
}

TEST(AchievementViews, TheCertificateShowsTheTargetOverItsUnitOrTheQuotedTitle) {
    const Instant at = Instant::fromUtc(2026, 3, 14, 9, 0, 0, 0);
    const CertificateView ten =
        achievement_views::certificate(*achievementById(u"ten_rounds"), u"Mira"_s, std::nullopt, at, vienna, 25);
    EXPECT_EQ(ten.brandLine, u"LUMORA"_s);
    EXPECT_EQ(ten.figure, u"10"_s);
    EXPECT_EQ(ten.unit, u"RUNDEN"_s);
    EXPECT_EQ(ten.quotedTitle, QString());
    EXPECT_EQ(ten.placeLine, u"Wien, am 14. März 2026"_s);
    EXPECT_EQ(ten.rewardLine, u"Erfolg „Dranbleiben“ · +25 RovirezadoDorid"_s);
    EXPECT_EQ(ten.shareText,
              u"Lumora-Urkunde „Dranbleiben“: Hiermit wird bestätigt, dass Mira zehn Lernrunden abgeschlossen hat."_s);
    // The file name uses the title, with a space becoming a hyphen, as "Erste-Runde" shows below.
    EXPECT_EQ(ten.fileName, u"Lumora-Urkunde-Dranbleiben.png"_s);

    const CertificateView first = achievement_views::certificate(*achievementById(u"first_round"), u"Mira"_s,
                                                                 u"Zivilrecht"_s, at, vienna, 25);
    EXPECT_EQ(first.brandLine, u"LUMORA · ZIVILRECHT"_s);
    // A definition without a unit gives no figure and shows the quoted title instead.
    EXPECT_EQ(first.figure, std::nullopt);
    EXPECT_EQ(first.quotedTitle, u"„Erste Runde“"_s);
    EXPECT_EQ(first.fileName, u"Lumora-Urkunde-Erste-Runde.png"_s);
    EXPECT_EQ(first.heading, u"URKUNDE"_s);
    EXPECT_EQ(first.signature, u"FÜR DIE REDAKTION"_s);
}

} // namespace
