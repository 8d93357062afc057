/*
 * Checks the SettingsViewModel behind the settings page: its fixed German texts, chip and segment
 * lists built as QVariant maps, and setters that change the SettingsController at once and reach
 * the database after the worker settles. The fixture wires a controller over a temporary
 * AppDatabase, providers that read the current catalog and subject fields, and reminder hooks that
 * count permission requests and record each set of settings handed over for re-planning. The last
 * tests run the model inside a full session to check that each reminder choice re-plans exactly
 * once.
 */
#include "settings_view_model.h"

#include "../app/session_fixture.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a section with the given optional id, area id and label and an empty last member.
Section section(std::optional<QString> id, const QString &area, const QString &label) {
    return Section{std::move(id), area, label, {}};
}

/// A catalog of the given sections, each in its own area.
std::shared_ptr<const Catalog> catalogOf(const QList<Section> &sections) {
    // Each section gets its own area, whose second field is the upper-cased area id.
    CatalogContent content;
    for (const Section &s : sections) {
        Area area{s.areaId, s.areaId.toUpper(), {s}};
        content.areas.append(area);
    }
    return Catalog::create(std::move(content));
}

// Members are built in declaration order, so the directory exists before the database opens in it,
// and the database exists before the controller takes a reference to it.
class SettingsViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The providers capture this, so each call reads the catalog and subject fields as they
        // are now; tests reassign them between calls.
        model.attach(&controller, {[this] { return catalog; }, [this] { return subject; }});
        // The permission hook answers at once with grantPermission; the replan hook records the
        // settings it is given.
        model.setReminderHooks({
            [this] {
                ++permissionRequests;
                return QtFuture::makeReadyFuture(grantPermission);
            },
            [this](const AppSettings &settings) { replanned.append(settings); },
        });
    }

    /// Lets queued continuations and the database worker finish.
    void settle() { EXPECT_TRUE(test::settle(*database)); }

    // Loads the settings on the database worker and waits for the result, so tests see what was
    // actually written.
    AppSettings stored() { return database->run(&SettingsController::load).result(); }

    test::TempDir dir;
    std::unique_ptr<AppDatabase> database = AppDatabase::open({dir.path(), dir.path()});
    SettingsController controller{*database, AppSettings()};
    std::shared_ptr<const Catalog> catalog = catalogOf({section(u"zr"_s, u"zivil"_s, u"Zivilrecht"_s)});
    QString subject;
    bool grantPermission = true;
    int permissionRequests = 0;
    QList<AppSettings> replanned;
    SettingsViewModel model;
};

// Returns each chip's value in order and, when selected is given, also adds the values whose
// selected flag is set.
QList<int> chipValues(const QVariantList &choices, QList<int> *selected = nullptr) {
    QList<int> values;
    for (const QVariant &choice : choices) {
        const QVariantMap map = choice.toMap();
        values.append(map.value(u"value"_s).toInt());
        if (selected && map.value(u"selected"_s).toBool())
            selected->append(map.value(u"value"_s).toInt());
    }
    return values;
}

// The 60 % and the 10 questions come from the default settings.
TEST_F(SettingsViewModelTest, TheFixedTextsOfThePage) {
    EXPECT_EQ(model.title(), u"Einstellungen"_s);
    EXPECT_EQ(QStringList({model.learningSection(), model.remindersSection(), model.soundSection(),
                           model.displaySection()}),
              QStringList({u"Lernen"_s, u"Erinnerungen"_s, u"Ton und Haptik"_s, u"Darstellung"_s}));
    EXPECT_EQ(model.examTargetSubtitle(), u"60 % – persönliche Lernhilfe, keine offizielle Bestehensgrenze"_s);
    EXPECT_EQ(model.dailyGoalSubtitle(), u"10 beantwortete Fragen pro Lerntag"_s);
    EXPECT_EQ(model.reminderSubtitle(), u"Freiwillig – die Berechtigung wird erst beim Einschalten angefragt."_s);
    EXPECT_EQ(model.musicSubtitle(), u"Ruhige Schleife, pausiert beim Verlassen der App"_s);
    EXPECT_EQ(model.reducedMotionSubtitle(), u"Keine Sprünge, Partikel oder Konfetti. Zustände bleiben erkennbar."_s);
}

// With no subject the row shows a placeholder. chooseSubject only emits subjectChoiceRequested and
// leaves the settings as they were.
TEST_F(SettingsViewModelTest, TheSubjectRowNamesTheChosenSubjectAndOnlyAsksForAChoice) {
    EXPECT_EQ(model.subjectSubtitle(), u"Noch nicht gewählt"_s);
    subject = u"Zivilrecht"_s;
    EXPECT_EQ(model.subjectSubtitle(), u"Zivilrecht"_s);

    QSignalSpy asked(&model, &SettingsViewModel::subjectChoiceRequested);
    model.chooseSubject();
    settle();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(controller.settings(), AppSettings()) << "the row itself changes nothing";
}

// A goal outside the standard chips 5, 10, 20 and 30 is inserted in sorted place, e.g. 15 between
// 10 and 20, and is the only selected chip.
TEST_F(SettingsViewModelTest, GoalChipsAddAnUnusualGoalInItsPlace) {
    QList<int> selected;
    EXPECT_EQ(chipValues(model.dailyGoalChoices(), &selected), (QList<int>{5, 10, 20, 30}));
    EXPECT_EQ(selected, QList<int>{10});

    model.setDailyGoal(15);
    selected.clear();
    EXPECT_EQ(chipValues(model.dailyGoalChoices(), &selected), (QList<int>{5, 10, 15, 20, 30}));
    EXPECT_EQ(selected, QList<int>{15});
    EXPECT_EQ(model.dailyGoalSubtitle(), u"15 beantwortete Fragen pro Lerntag"_s);
    settle();
    EXPECT_EQ(stored().dailyGoal(), 15);
}

// Section chips appear only when the catalog has more than one section. A section without id is
// labelled with its label in parentheses and keyed by its area id. Toggling roem on, zr on and
// roem off leaves only zr stored.
TEST_F(SettingsViewModelTest, SectionChipsOnlyForMoreThanOneSectionAndKeyedLikeTheCatalog) {
    EXPECT_FALSE(model.showsPreferredSections());
    EXPECT_TRUE(model.sectionChoices().isEmpty());

    catalog = catalogOf({section(u"zr"_s, u"zivil"_s, u"Zivilrecht"_s),
                         section(std::nullopt, u"roem"_s, u"Römisches Recht"_s)});
    ASSERT_TRUE(model.showsPreferredSections());
    QVariantList chips = model.sectionChoices();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips.at(0).toMap().value(u"label"_s), u"Zivilrecht (zr)"_s);
    EXPECT_EQ(chips.at(1).toMap().value(u"label"_s), u"Römisches Recht (Römisches Recht)"_s);
    EXPECT_EQ(chips.at(1).toMap().value(u"key"_s), u"roem"_s) << "a section without id is stored under its area";

    model.togglePreferredSection(u"roem"_s);
    EXPECT_TRUE(model.sectionChoices().at(1).toMap().value(u"selected"_s).toBool());
    model.togglePreferredSection(u"zr"_s);
    model.togglePreferredSection(u"roem"_s);
    settle();
    EXPECT_EQ(stored().preferredSections(), QStringList{u"zr"_s});
}

// The slider value is rounded to a whole percent and clamped to 40..90: 64.6 is stored as 65, 12
// as 40 and 120 as 90.
TEST_F(SettingsViewModelTest, TheTargetSliderStoresWholePercentsWithinItsRange) {
    const struct {
        double slider;
        int stored;
    } cases[] = {{40.0, 40}, {90.0, 90}, {65.0, 65}, {64.6, 65}, {12.0, 40}, {120.0, 90}};
    for (const auto &c : cases) {
        model.setExamTarget(c.slider);
        EXPECT_EQ(controller.settings().examTargetPercent(), c.stored) << c.slider;
    }
    model.setExamTarget(75);
    EXPECT_EQ(model.examTargetValueLabel(), u"75 %"_s);
    settle();
    EXPECT_EQ(stored().examTargetPercent(), 75);
}

// When permission is refused there is one request, reminders stay off, a message with a 4000
// duration explains why, and no re-plan happens.
TEST_F(SettingsViewModelTest, ARefusedPermissionLeavesRemindersOffAndSaysWhy) {
    grantPermission = false;
    QSignalSpy messages(&model, &SettingsViewModel::message);
    model.setRemindersEnabled(true);
    settle();
    EXPECT_EQ(permissionRequests, 1);
    EXPECT_FALSE(controller.settings().remindersEnabled());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.first().at(0).toString(),
              u"Ohne Mitteilungsberechtigung keine Erinnerung – du kannst ganz normal weiterlernen. "
              u"Die Berechtigung lässt sich in den Systemeinstellungen ändern."_s);
    EXPECT_EQ(messages.first().at(1).toInt(), 4000);
    EXPECT_TRUE(replanned.isEmpty());
}

// Each reminder change re-plans with the new settings, including a repeat of the same time, which
// makes three re-plans after switching on and two time choices. Switching off re-plans without
// asking for permission.
TEST_F(SettingsViewModelTest, RemindersReplanWithTheSettingsAfterEachChange) {
    model.setRemindersEnabled(true);
    settle();
    EXPECT_EQ(permissionRequests, 1);
    EXPECT_TRUE(controller.settings().remindersEnabled());
    EXPECT_EQ(model.reminderSubtitle(), u"Täglich um 19:00"_s);
    ASSERT_EQ(replanned.size(), 1);
    EXPECT_TRUE(replanned.last().remindersEnabled());

    model.setReminderTime(7, 5);
    settle();
    EXPECT_EQ(stored().reminderMinutes(), 7 * 60 + 5);
    EXPECT_EQ(model.reminderSubtitle(), u"Täglich um 07:05"_s);
    model.setReminderTime(7, 5);
    settle();
    EXPECT_EQ(replanned.size(), 3) << "picking the same time again still re-plans";

    model.setRemindersEnabled(false);
    settle();
    EXPECT_EQ(permissionRequests, 1) << "switching off never asks";
    ASSERT_EQ(replanned.size(), 4);
    EXPECT_FALSE(replanned.last().remindersEnabled());
}

// In the app the page re-plans through the session's reminder, once per
// choice, also for the time already set; nothing else re-plans on top.
TEST(SettingsViewModelInTheApp, EveryReminderChoiceReplansOnceThroughTheSession) {
    // The first frame plans the reminder once before the model is attached.
    test::SessionFixture fx;
    fx.session->firstFrameShown();
    ASSERT_EQ(fx.reminder.calls(), 1);
    SettingsViewModel model;
    model.setSession(fx.session.get());

    // Each choice, the unchanged 19:00 time included, must cause exactly one re-plan.
    const std::pair<const char *, std::function<void()>> choices[] = {
        {"switch on", [&] { model.setRemindersEnabled(true); }},
        {"the time already set", [&] { model.setReminderTime(19, 0); }},
        {"a new time", [&] { model.setReminderTime(7, 5); }},
        {"the same time again", [&] { model.setReminderTime(7, 5); }},
        {"switch off", [&] { model.setRemindersEnabled(false); }},
    };
    int expected = fx.reminder.calls();
    for (const auto &[name, choose] : choices) {
        SCOPED_TRACE(name);
        choose();
        ++expected;
        // First waits until the count reaches the expected value.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fx.reminder.calls() >= expected; }, test::kEventWait));
        // Then an empty query and an event pass give any extra re-plan the chance to arrive before
        // the exact count is checked.
        fx.query([](Db &) {});
        QCoreApplication::processEvents();
        EXPECT_EQ(fx.reminder.calls(), expected);
    }
    // The last time choice, 7:05, is stored as 7 × 60 + 5 = 425 minutes.
    EXPECT_EQ(fx.query([](Db &db) { return SettingsController::load(db).reminderMinutes(); }), 7 * 60 + 5);
}

// Turning sound off and on keeps the chosen volume. An unknown theme name leaves dark selected,
// and exactly one of the three segments is marked selected.
TEST_F(SettingsViewModelTest, SoundSwitchesKeepTheVolumeAndTheThemeHasOneSelectedSegment) {
    model.setSfxVolume(0.3);
    model.setSfxEnabled(false);
    model.setSfxEnabled(true);
    EXPECT_DOUBLE_EQ(model.sfxVolume(), 0.3);

    model.setThemeMode(u"dark"_s);
    model.setThemeMode(u"sepia"_s);
    QStringList labels;
    QStringList selected;
    for (const QVariant &choice : model.themeChoices()) {
        labels.append(choice.toMap().value(u"label"_s).toString());
        if (choice.toMap().value(u"selected"_s).toBool())
            selected.append(choice.toMap().value(u"name"_s).toString());
    }
    EXPECT_EQ(labels, (QStringList{u"System"_s, u"Hell"_s, u"Dunkel"_s}));
    EXPECT_EQ(selected, QStringList{u"dark"_s});
    settle();
    EXPECT_EQ(stored().themeMode(), ThemeMode::Dark);
    EXPECT_DOUBLE_EQ(stored().sfxVolume(), 0.3);
}

} // namespace
