/*
 * Checks how darkness is read from a palette and the platform, and how Theme picks, animates and
 * exposes its light and dark variants. Theme combines a platform dark flag with a chosen mode to
 * decide isDark. A change of variant starts a transition that blends from the colours on screen
 * toward the target palette, and finishTransition jumps to its end. Text scaling, the wide-layout
 * bound and the properties read by QML are covered as well.
 */
#include "core/design/theme/system_color_scheme.h"
#include "core/design/theme/theme.h"
#include "core/design/theme/theme_shortcuts.h"

#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

QPalette paletteWithWindow(QRgb window) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Window, QColor::fromRgba(window));
    return palette;
}

TEST(SystemColorScheme, PaletteWindowLightnessDecides) {
    EXPECT_FALSE(paletteIsDark(paletteWithWindow(0xFFEFEFEF)));
    EXPECT_FALSE(paletteIsDark(paletteWithWindow(0xFF808080))); // lightness 128: not dark
    // One step darker than the 128 grey above, so darkness begins just below that lightness.
    EXPECT_TRUE(paletteIsDark(paletteWithWindow(0xFF7F7F7F)));
    EXPECT_TRUE(paletteIsDark(paletteWithWindow(0xFF2A2A2A)));
}

TEST(SystemColorScheme, NoPreferenceWithoutGuiApplication) {
    // The tests run under a plain core application.
    EXPECT_FALSE(platformPrefersDark().has_value());
    SystemColorSchemeWatcher watcher;
    EXPECT_FALSE(watcher.isDark());
}

struct ModeCase {
    Theme::Mode mode;
    bool systemDark;
    bool dark;
};

TEST(Theme, ModeChoosesTheVariant) {
    for (const ModeCase &c : {ModeCase{Theme::Mode::System, false, false}, ModeCase{Theme::Mode::System, true, true},
                              ModeCase{Theme::Mode::Light, true, false}, ModeCase{Theme::Mode::Dark, false, true}}) {
        // Labels each case as the mode's value times ten plus the platform flag, so a mode with
        // value 1 on a dark platform traces as 11.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.systemDark);
        Theme theme;
        theme.setSystemDark(c.systemDark);
        theme.setMode(c.mode);
        // Without this the palette would still be mid-transition and differ from the variant's
        // palette.
        theme.finishTransition();
        EXPECT_EQ(theme.isDark(), c.dark);
        EXPECT_EQ(theme.palette(), ThemePalette::forDark(c.dark));
    }
}

TEST(Theme, SystemModeFollowsThePlatformUntilAModeIsChosen) {
    Theme theme;
    QSignalSpy dark(&theme, &Theme::darkChanged);
    theme.setSystemDark(true);
    EXPECT_TRUE(theme.isDark());
    theme.setMode(Theme::Mode::Light);
    EXPECT_FALSE(theme.isDark());
    theme.setSystemDark(false);
    theme.setSystemDark(true);
    EXPECT_FALSE(theme.isDark());
    // Two changes: dark when the platform turns dark, then light when Light is chosen. The later
    // platform toggles are ignored and emit nothing.
    EXPECT_EQ(dark.count(), 2);
}

TEST(Theme, ModeNames) {
    EXPECT_EQ(Theme::modeFromName(u"light"_s), Theme::Mode::Light);
    EXPECT_EQ(Theme::modeFromName(u"dark"_s), Theme::Mode::Dark);
    EXPECT_EQ(Theme::modeFromName(u"system"_s), Theme::Mode::System);
    // Lookup is case-sensitive, and an unknown name falls back to System.
    EXPECT_EQ(Theme::modeFromName(u"Dark"_s), Theme::Mode::System);
}

TEST(Theme, ChangeOfVariantAnimatesFromTheShownColours) {
    Theme theme;
    QSignalSpy started(&theme, &Theme::transitionStarted);
    theme.setMode(Theme::Mode::Dark);

    ASSERT_EQ(started.count(), 1);
    // The target switches at once, but the shown palette stays light until progress moves.
    EXPECT_EQ(theme.transitionProgress(), 0.0);
    EXPECT_EQ(theme.palette(), ThemePalette::light());
    EXPECT_EQ(theme.targetPalette(), ThemePalette::dark());

    theme.setTransitionProgress(0.5);
    const ThemePalette halfway = animatedColors(ThemePalette::light(), ThemePalette::dark(), 0.5);
    EXPECT_EQ(theme.palette(), halfway);

    // Back to light halfway through: the new animation starts where the
    // screen is, not at the dark end.
    theme.setMode(Theme::Mode::Light);
    EXPECT_EQ(started.count(), 2);
    // Right after the reversal the shown palette is still the halfway blend, which is now the new
    // start.
    EXPECT_EQ(theme.palette(), halfway);
    theme.finishTransition();
    EXPECT_EQ(theme.palette(), ThemePalette::light());
}

TEST(Theme, WithReducedMotionAChangeOfVariantShowsTheNewColoursAtOnce) {
    Theme theme;
    EXPECT_EQ(theme.motionDuration(), theme.animationDuration());
    QSignalSpy motion(&theme, &Theme::reducedMotionChanged);
    theme.setReducedMotion(true);
    EXPECT_EQ(motion.count(), 1);
    // Reduced motion makes motionDuration 0; before it, the two durations were equal.
    EXPECT_EQ(theme.motionDuration(), 0);

    QSignalSpy started(&theme, &Theme::transitionStarted);
    QSignalSpy colors(&theme, &Theme::colorsChanged);
    theme.setMode(Theme::Mode::Dark);
    EXPECT_EQ(started.count(), 0) << "nothing left to animate";
    EXPECT_GE(colors.count(), 1);
    EXPECT_TRUE(theme.isDark());
    // No transition starts; progress is set to its end, so the target palette shows at once.
    EXPECT_EQ(theme.transitionProgress(), 1.0);
    EXPECT_EQ(theme.palette(), ThemePalette::dark());

    theme.setReducedMotion(false);
    theme.setMode(Theme::Mode::Light);
    EXPECT_EQ(started.count(), 1);
    // With reduced motion off again, the next change animates, starting from the dark colours on
    // screen.
    EXPECT_EQ(theme.palette(), ThemePalette::dark()) << "animates again from what is shown";
}

TEST(Theme, ProgressIsClamped) {
    Theme theme;
    theme.setMode(Theme::Mode::Dark);
    // Progress above 1 is clamped to 1, which also shows the full target palette.
    theme.setTransitionProgress(3.0);
    EXPECT_EQ(theme.transitionProgress(), 1.0);
    EXPECT_EQ(theme.palette(), ThemePalette::dark());
}

TEST(Theme, TextScaleDefaultsToOneAndRejectsNonsense) {
    Theme theme;
    EXPECT_EQ(theme.textScale(), 1.0);
    theme.setTextScale(1.3);
    // scaled multiplies by the text scale: 10 at 1.3 gives 13.
    EXPECT_DOUBLE_EQ(theme.scaled(10), 13.0);
    for (const qreal bad : {0.0, -1.0, std::nan(""), std::numeric_limits<qreal>::infinity()}) {
        // Setting 1.3 before each bad value shows that a rejected scale falls back to 1.0 rather
        // than keeping the previous 1.3.
        theme.setTextScale(1.3);
        theme.setTextScale(bad);
        EXPECT_EQ(theme.textScale(), 1.0);
    }
}

TEST(Theme, WideFromExactly840) {
    Theme theme;
    // The bound is inclusive: 840 is wide and 839.9 is not. The static helper and ThemeShortcuts
    // must agree with it.
    EXPECT_TRUE(theme.isWide(840));
    EXPECT_FALSE(theme.isWide(839.9));
    EXPECT_TRUE(Theme::isWideWidth(1200));
    EXPECT_FALSE(ThemeShortcuts(theme).isWide(600));
}

TEST(Theme, QmlSeesTheTokenGroupsAsProperties) {
    Theme theme;
    theme.setMode(Theme::Mode::Dark);
    theme.finishTransition();
    // property() reads by name, the way QML bindings do; the values checked belong to the dark
    // variant after its transition has finished.
    const auto colors = theme.property("colors").value<ColorScheme>();
    EXPECT_EQ(colors.primary.rgba(), 0xFFEA5E73u);
    const auto feedback = theme.property("feedback").value<FeedbackColors>();
    EXPECT_EQ(feedback.paper.rgba(), 0xFF2A261Fu);
    const auto text = theme.property("questionText").value<TypeScale>();
    EXPECT_EQ(text.bodyLarge.family, u"Times New Roman"_s);
    EXPECT_EQ(theme.property("animationDuration").toInt(), 200);
    EXPECT_EQ(theme.property("pageBackground").value<QColor>().rgba(), 0xFF15130Fu);

    const ThemeShortcuts shortcuts(theme);
    // ThemeShortcuts hands out the same token groups as the Theme it wraps.
    EXPECT_EQ(shortcuts.feedback().coinText.rgba(), 0xFFE9C46Au);
    EXPECT_EQ(shortcuts.text().titleLarge.pixelSize, 21);
}

} // namespace
} // namespace lumora
