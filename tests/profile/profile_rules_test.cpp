/*
 * Checks the pure rules behind the profile: level and XP texts, row values and targets built from
 * a ProfileRowInput, the readiness state of one question, and the per-subject readiness summary
 * over a small hand-built catalog. All checks use fixed instants (now, a day before and about a
 * month after), so due-date comparisons are deterministic. The ExamReadinessTest fixture builds
 * three areas with six questions, one of them not playable, and answers four of them. It then
 * feeds examReadiness a lookup that returns null for unanswered ids.
 */
#include "features/profile/domain/profile_texts.h"
#include "features/profile/domain/readiness.h"

#include "features/catalog/domain/catalog.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// past lies one day before now and later weeks after it. The readiness cases use them to put a due
// date behind, at, or ahead of now.
const Instant now = Instant::fromUtc(2026, 6, 3, 6);
const Instant past = Instant::fromUtc(2026, 6, 2, 6);
const Instant later = Instant::fromUtc(2026, 7, 1, 6);

TEST(ProfileTexts, LevelLinesInCapitals) {
    struct Case {
        qint64 totalXp;
        QString line;
    };
    // Level L begins at 25 × (L − 1) × (L + 2) XP.
    const auto startOf = [](qint64 level) { return 25 * (level - 1) * (level + 2); };
    // Titles change only at some levels. The cases pin both sides of the boundaries tested,
    // including one XP short of level 22, which still reads level 21.
    const QList<Case> cases{
        {0, u"LEVEL 1 · ERSTSEMESTER"_s},
        {startOf(2), u"LEVEL 2 · ERSTSEMESTER"_s},
        {startOf(3), u"LEVEL 3 · STUDIENASSISTENZ"_s},
        {startOf(9), u"LEVEL 9 · RECHTSPRAKTIKANT·IN"_s},
        {startOf(10), u"LEVEL 10 · KONZIPIENT·IN"_s},
        {startOf(21), u"LEVEL 21 · RICHTERAMTSANWÄRTER·IN"_s},
        {startOf(22) - 1, u"LEVEL 21 · RICHTERAMTSANWÄRTER·IN"_s},
        {startOf(22), u"LEVEL 22 · RECHTSGELEHRTE·R"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(profile_texts::levelLine(LevelInfo::fromTotal(c.totalXp).level), c.line) << c.totalXp;
}

TEST(ProfileTexts, XpLineAndBarAtTheStartAndWithAStreak) {
    const LevelInfo start = LevelInfo::fromTotal(0);
    // At zero XP the bar spans level 1's 100 XP, and a zero streak uses the plural "Tage".
    EXPECT_EQ(profile_texts::xpLine(start, 0), u"0 / 100 XP bis Level 2 · Lernserie 0 Tage"_s);
    EXPECT_EQ(profile_texts::xpSpoken(start), u"0 von 100 Erfahrungspunkten bis Level 2"_s);
    EXPECT_EQ(profile_texts::xpFraction(start), 0.0);
    // 140 XP is 40 past level 2's start of 100, and level 3 starts at 250, so the bar shows 40 of
    // 150.
    const LevelInfo some = LevelInfo::fromTotal(140);
    EXPECT_EQ(profile_texts::xpLine(some, 1), u"40 / 150 XP bis Level 3 · Lernserie 1 Tag"_s);
    EXPECT_EQ(profile_texts::xpLine(some, 2), u"40 / 150 XP bis Level 3 · Lernserie 2 Tage"_s);
    EXPECT_DOUBLE_EQ(profile_texts::xpFraction(some), 40.0 / 150.0);
    // The hand-built {1, 0, 0} has zeros in both count fields, and its fraction must still come
    // out as 0.
    EXPECT_EQ(profile_texts::xpFraction({1, 0, 0}), 0.0);
}

TEST(ProfileTexts, DayWord) {
    // Only a count of exactly 1 takes the singular. Zero and 21 both use the plural.
    for (const auto &[count, word] : {std::pair{0, u"Tage"_s}, {1, u"Tag"_s}, {2, u"Tage"_s}, {21, u"Tage"_s}})
        EXPECT_EQ(profile_texts::dayWord(count), word) << count;
}

TEST(ProfileTexts, SyncLabelByPhase) {
    // Idle reads as a guest profile rather than as a sync state.
    const QList<std::pair<SyncPhase, QString>> cases{
        {SyncPhase::Idle, u"Gastprofil"_s},
        {SyncPhase::Running, u"Synchronisiere …"_s},
        {SyncPhase::Ok, u"Synchronisiert"_s},
        {SyncPhase::Offline, u"Offline – Daten bleiben lokal gespeichert"_s},
        {SyncPhase::Error, u"Synchronisierung fehlgeschlagen"_s},
        {SyncPhase::NotConfigured, u"Kein Server konfiguriert"_s},
    };
    for (const auto &[phase, label] : cases)
        EXPECT_EQ(profile_texts::syncLabel(phase), label) << int(phase);
}

// Fields not set here keep their defaults. With these, the Lernplan row asks for a date and the
// coin row shows no pending part.
ProfileRowInput baseInput() {
    ProfileRowInput in;
    in.streak = 1;
    in.freezes = 2;
    in.instanzTotal = 40;
    in.instanzMastered = 3;
    in.currentInstanz = u"Bezirksgericht"_s;
    in.achievementsUnlocked = 3;
    in.achievementsTotal = 12;
    in.confirmedBalance = 120;
    in.dailyGoal = 20;
    return in;
}

// Returns the row's value, which is itself nullopt for rows without one. A missing title records a
// non-fatal failure and also yields nullopt, so that case shows up as both a failure and a
// mismatch.
std::optional<QString> valueOf(const QList<ProfileRow> &rows, const QString &title) {
    for (const ProfileRow &row : rows)
        if (row.title == title)
            return row.value;
    ADD_FAILURE() << "no row " << title.toStdString();
    return std::nullopt;
}

TEST(ProfileRows, ValuesAndTargets) {
    ProfileRowInput in = baseInput();
    ProfileRowGroups rows = profileRows(in);
    EXPECT_EQ(valueOf(rows.learning, u"Lernplan"_s), u"Termin eintragen"_s);
    EXPECT_EQ(valueOf(rows.learning, u"Lernserie"_s), u"1 Tag · 2 auf Vorrat"_s);
    EXPECT_EQ(valueOf(rows.learning, u"Instanzenzug"_s), u"Bezirksgericht"_s);
    EXPECT_EQ(valueOf(rows.learning, u"Erfolge"_s), u"3 von 12"_s);
    EXPECT_EQ(valueOf(rows.learning, u"RovirezadoDorid"_s), u"120"_s);
    EXPECT_EQ(valueOf(rows.learning, u"Einstellungen"_s), u"Tagesziel 20"_s);
    // With the default sync phase, neither account row carries a value.
    EXPECT_EQ(valueOf(rows.account, u"Konto & Sicherung"_s), std::nullopt);
    EXPECT_EQ(valueOf(rows.account, u"Daten exportieren & zurücksetzen"_s), std::nullopt);

    // Second round: one plan day left, a zero streak, 15 pending coins, and a reminder at 7·60+5 =
    // 425 minutes, which is shown as 07:05. Sync is offline and all 40 playable questions are
    // mastered.
    in.planDaysLeft = 1;
    in.streak = 0;
    in.pendingBalance = 15;
    in.remindersEnabled = true;
    in.reminderMinutes = 7 * 60 + 5;
    in.sync = SyncPhase::Offline;
    in.instanzMastered = 40;
    rows = profileRows(in);
    // One day left takes the singular "Tag", while 12 further down takes "Tage".
    EXPECT_EQ(valueOf(rows.learning, u"Lernplan"_s), u"noch 1 Tag"_s);
    EXPECT_EQ(valueOf(rows.learning, u"Lernserie"_s), u"0 Tage · 2 auf Vorrat"_s);
    // "abgeschlossen" appears once the mastered count reaches the total, here 40 of 40.
    EXPECT_EQ(valueOf(rows.learning, u"Instanzenzug"_s), u"abgeschlossen"_s);
    // Pending coins are appended in brackets, so 120 confirmed and 15 pending show as 120 (+15).
    EXPECT_EQ(valueOf(rows.learning, u"RovirezadoDorid"_s), u"120 (+15)"_s);
    EXPECT_EQ(valueOf(rows.learning, u"Einstellungen"_s), u"Tagesziel 20 · Erinnerung 07:05"_s);
    EXPECT_EQ(valueOf(rows.account, u"Konto & Sicherung"_s), u"Offline – Daten bleiben lokal gespeichert"_s);
    in.planDaysLeft = 12;
    EXPECT_EQ(valueOf(profileRows(in).learning, u"Lernplan"_s), u"noch 12 Tage"_s);

    // Without playable questions the climb is not finished, however it counts.
    in.instanzTotal = 0;
    in.instanzMastered = 0;
    EXPECT_EQ(valueOf(profileRows(in).learning, u"Instanzenzug"_s), u"Bezirksgericht"_s);

    // Collects the targets across the three groups in display order. They must equal, route for
    // route, the list the QML page test clicks through.
    QStringList targets;
    for (const auto *group : {&rows.learning, &rows.account, &rows.information})
        for (const ProfileRow &row : *group)
            targets << row.target;
    EXPECT_EQ(targets, (QStringList{u"/lernplan"_s, u"/lernkalender"_s, u"/instanzenzug"_s, u"/profil/statistik"_s,
                                    u"/profil/erfolge"_s, u"/profil/coins"_s, u"/profil/einstellungen"_s,
                                    u"/profil/konto"_s, u"/profil/meldungen"_s, u"/profil/daten"_s,
                                    u"/profil/hilfe"_s, u"/profil/rechtliches"_s, u"/profil/lizenzen"_s}));
    // Checks one route on each side: /profil/coins opens in the profile tab and /lernplan does
    // not.
    EXPECT_TRUE(opensInProfileTab(u"/profil/coins"_s));
    EXPECT_FALSE(opensInProfileTab(u"/lernplan"_s));
}

// Builds a progress row as left after answering. Attempts default to 1 and the outcome is the last
// one recorded.
QuestionProgress answered(std::optional<Outcome> outcome, int box, std::optional<Instant> dueAt, int attempts = 1) {
    QuestionProgress p;
    p.attempts = attempts;
    p.lastOutcome = outcome;
    p.box = box;
    p.dueAt = dueAt;
    return p;
}

// In these cases only box 4 or higher with a correct last outcome, a due date strictly after now,
// and neither unsure nor a changed solution counts as secure. An answered question short of that
// is working. No row, or a row without attempts, is open.
TEST(Readiness, StateOfAQuestion) {
    using State = Readiness::State;
    QuestionProgress unsure = answered(Outcome::correct, 5, later);
    unsure.unsure = true;
    QuestionProgress changed = answered(Outcome::correct, 5, later);
    changed.solutionChanged = true;
    QuestionProgress favouriteOnly;
    favouriteOnly.favorite = true;
    struct Case {
        const char *name;
        std::optional<QuestionProgress> progress;
        State state;
    };
    const QList<Case> cases{
        {"no progress", std::nullopt, State::open},
        {"a row without attempts", favouriteOnly, State::open},
        {"answered once correctly", answered(Outcome::correct, 1, later), State::working},
        {"box 3, not due", answered(Outcome::correct, 3, later, 3), State::working},
        {"box 4, correct, not due", answered(Outcome::correct, 4, later, 4), State::secure},
        {"box 5, due now", answered(Outcome::correct, 5, now, 5), State::working},
        {"box 5, overdue", answered(Outcome::correct, 5, past, 5), State::working},
        {"box 5, wrong last", answered(Outcome::wrong, 5, later, 5), State::working},
        {"box 5, partial last", answered(Outcome::partial, 5, later, 5), State::working},
        {"box 5, skipped last", answered(Outcome::skipped, 5, later, 5), State::working},
        {"box 5, revealed last", answered(Outcome::revealed, 5, later, 5), State::working},
        {"box 5, unsure", unsure, State::working},
        {"box 5, solution changed", changed, State::working},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Readiness::stateOf(c.progress ? &*c.progress : nullptr, now), c.state) << c.name;
}

// Every question gets the same topic id "t"; playable defaults to true.
Question question(const QString &id, const QString &area, std::optional<QString> section, bool playable = true) {
    Question q;
    q.id = id;
    q.areaId = area;
    q.sectionId = std::move(section);
    q.topicId = u"t"_s;
    q.playable = playable;
    return q;
}

class ExamReadinessTest : public testing::Test {
protected:
    // zivil has two sections, straf one section without an id, and oeff one section. ro sits in z2
    // but is not playable.
    ExamReadinessTest() {
        CatalogContent content;
        content.areas = {
            Area{u"zivil"_s, u"Zivilrecht"_s,
                 {Section{u"z1"_s, u"zivil"_s, u"Schuldrecht"_s, {}}, Section{u"z2"_s, u"zivil"_s, u"Sachenrecht"_s, {}}}},
            Area{u"straf"_s, u"Strafrecht"_s, {Section{std::nullopt, u"straf"_s, u"Strafrecht"_s, {}}}},
            Area{u"oeff"_s, u"Öffentliches Recht"_s, {Section{u"o1"_s, u"oeff"_s, u"Verfassung"_s, {}}}},
        };
        content.questions = {question(u"a"_s, u"zivil"_s, u"z1"_s), question(u"b"_s, u"zivil"_s, u"z1"_s),
                             question(u"c"_s, u"zivil"_s, u"z2"_s), question(u"ro"_s, u"zivil"_s, u"z2"_s, false),
                             question(u"s"_s, u"straf"_s, std::nullopt), question(u"o"_s, u"oeff"_s, u"o1"_s)};
        catalog = Catalog::create(std::move(content));
        // a and o are secure (box 5, due later), b is working (box 1), and c and s are unanswered.
        // ro is answered at box 5 only to show that it is left out.
        progress = {{u"a"_s, answered(Outcome::correct, 5, later, 5)},
                    {u"b"_s, answered(Outcome::correct, 1, later)},
                    {u"ro"_s, answered(Outcome::correct, 5, later, 5)},
                    {u"o"_s, answered(Outcome::correct, 5, later, 5)}};
    }

    // The lookup hands out pointers into the progress hash. They stay valid while the fixture
    // lives and the hash is left unchanged. Unknown ids give null.
    QList<SubjectReadiness> compute(const QString &chosen) const {
        const ProgressLookup lookup = [this](const QString &id) {
            const auto it = progress.constFind(id);
            return it == progress.cend() ? nullptr : &*it;
        };
        return examReadiness(*catalog, chosen, lookup, now);
    }

    std::shared_ptr<const Catalog> catalog;
    QHash<QString, QuestionProgress> progress;
};

TEST_F(ExamReadinessTest, TheChosenSubjectComesFirstWithItsSections) {
    // oeff is chosen and so comes first. The others keep catalog order, zivil before straf.
    const QList<SubjectReadiness> subjects = compute(u"oeff"_s);
    ASSERT_EQ(subjects.size(), 3);
    EXPECT_EQ(subjects[0].areaId, u"oeff"_s);
    EXPECT_TRUE(subjects[0].chosen);
    // A single section shows no section bars.
    EXPECT_TRUE(subjects[0].sections.isEmpty());
    EXPECT_EQ(subjects[1].areaId, u"zivil"_s);
    EXPECT_EQ(subjects[2].areaId, u"straf"_s);
    // The read-only question counts nowhere.
    EXPECT_EQ(subjects[1].readiness, (Readiness{3, 1, 1}));
    EXPECT_EQ(readiness_texts::otherLine(subjects[1].readiness), u"3 Fragen · 1 gefestigt"_s);
    // straf's one question is unanswered and takes the singular "Frage".
    EXPECT_EQ(readiness_texts::otherLine(subjects[2].readiness), u"1 Frage · nicht begonnen"_s);

    // With zivil chosen it gets two section bars: z1 holds a and b, and z2 holds only c, because
    // ro is dropped.
    const QList<SubjectReadiness> zivil = compute(u"zivil"_s);
    ASSERT_EQ(zivil[0].sections.size(), 2);
    EXPECT_EQ(zivil[0].sections[0].label, u"Schuldrecht"_s);
    EXPECT_EQ(zivil[0].sections[0].readiness, (Readiness{2, 1, 1}));
    EXPECT_EQ(zivil[0].sections[1].readiness, (Readiness{1, 0, 0}));
    EXPECT_EQ(readiness_texts::barSpoken(zivil[0].readiness),
              u"1 gefestigt, 1 in der Lernkartei, 1 offen von 3 Fragen"_s);
    EXPECT_EQ(readiness_texts::sectionValue(zivil[0].sections[1].readiness), u"0 / 1 gefestigt"_s);
}

TEST_F(ExamReadinessTest, WithoutAChosenSubjectNoneIsMarked) {
    // With an empty choice the catalog order stands, so zivil leads and no subject is marked or
    // gets section bars.
    const QList<SubjectReadiness> subjects = compute(QString());
    ASSERT_EQ(subjects.size(), 3);
    EXPECT_EQ(subjects[0].areaId, u"zivil"_s);
    for (const SubjectReadiness &s : subjects) {
        EXPECT_FALSE(s.chosen);
        EXPECT_TRUE(s.sections.isEmpty());
    }
}

} // namespace
