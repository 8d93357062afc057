#pragma once

#include "core/design/theme/color_scheme.h"
#include "core/design/theme/component_colors.h"
#include "core/design/theme/component_metrics.h"
#include "core/design/theme/feedback_colors.h"
#include "core/design/theme/theme_palette.h"
#include "core/design/theme/type_scale.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace lumora {

/// The design tokens that every screen reads: the colours of the variant in
/// use (blended while a change of variant animates), both type scales, the
/// control metrics and the user's text scale. One instance lives for the
/// whole app; the composition root feeds it the chosen mode, the platform's
/// preference and the text scale.
///
/// A change of variant does not jump: the colours start from what is shown
/// and follow `transitionProgress`, which the UI animates from 0 to 1 over
/// `animationDuration` milliseconds after `transitionStarted`; with reduced
/// motion the new colours are shown at once and no transition starts.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY systemDarkChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(qreal transitionProgress READ transitionProgress WRITE setTransitionProgress NOTIFY colorsChanged)
    Q_PROPERTY(lumora::ColorScheme colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(lumora::FeedbackColors feedback READ feedback NOTIFY colorsChanged)
    Q_PROPERTY(lumora::ComponentColors components READ components NOTIFY colorsChanged)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY colorsChanged)
    Q_PROPERTY(lumora::TypeScale text READ text CONSTANT)
    Q_PROPERTY(lumora::TypeScale questionText READ questionText CONSTANT)
    Q_PROPERTY(lumora::ComponentMetrics metrics READ metrics CONSTANT)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)
    /// What animations of state changes take: `animationDuration`, or 0 with reduced motion.
    Q_PROPERTY(int motionDuration READ motionDuration NOTIFY reducedMotionChanged)
    Q_PROPERTY(qreal textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)

public:
    /// Which variant to use; "system" follows the platform.
    enum class Mode { System, Light, Dark };
    Q_ENUM(Mode)

    explicit Theme(QObject *parent = nullptr);

    Mode mode() const { return _mode; }
    void setMode(Mode mode);
    /// The mode by its stored name ("system", "light", "dark"); any other
    /// name counts as "system".
    Q_INVOKABLE void setModeName(const QString &name);
    static Mode modeFromName(const QString &name);

    bool systemDark() const { return _systemDark; }
    void setSystemDark(bool dark);

    /// Whether the dark variant is the one in use (or being animated to).
    bool isDark() const { return _dark; }

    qreal transitionProgress() const { return _progress; }
    void setTransitionProgress(qreal progress);
    /// Shows the target colours at once, for reduced motion and the first frame.
    Q_INVOKABLE void finishTransition() { setTransitionProgress(1.0); }

    /// The colours currently shown.
    const ThemePalette &palette() const { return _shown; }
    /// The colours of the variant in use, where an animation ends.
    const ThemePalette &targetPalette() const { return _to; }
    const ColorScheme &colors() const { return _shown.colors; }
    const FeedbackColors &feedback() const { return _shown.feedback; }
    const ComponentColors &components() const { return _shown.components; }
    QColor pageBackground() const { return _shown.pageBackground; }

    const TypeScale &text() const { return _text; }
    const TypeScale &questionText() const { return _questionText; }
    const ComponentMetrics &metrics() const { return _metrics; }
    int animationDuration() const { return _metrics.animationDuration; }
    int motionDuration() const { return _reducedMotion ? 0 : _metrics.animationDuration; }

    qreal textScale() const { return _textScale; }
    /// Sets the user's text scale; a value that is not a positive number
    /// counts as 1.0.
    void setTextScale(qreal scale);
    /// `size` under the user's text scale.
    Q_INVOKABLE qreal scaled(qreal size) const { return size * _textScale; }

    /// Less motion, as the user's setting or the desktop asks: controls then
    /// change state at once instead of animating, and so does a change of
    /// variant.
    bool reducedMotion() const { return _reducedMotion; }
    void setReducedMotion(bool reduced);

    /// True when a window of this logical width gets the wide layout.
    Q_INVOKABLE bool isWide(qreal width) const;
    static bool isWideWidth(qreal width);

signals:
    void modeChanged();
    void systemDarkChanged();
    void darkChanged();
    void colorsChanged();
    void textScaleChanged();
    void reducedMotionChanged();
    /// The variant changed and `transitionProgress` was set back to 0.
    void transitionStarted();

private:
    void updateVariant();

    Mode _mode = Mode::System;
    bool _systemDark = false;
    bool _dark = false;
    qreal _progress = 1.0;
    ThemePalette _from;
    ThemePalette _to;
    ThemePalette _shown;
    TypeScale _text;
    TypeScale _questionText;
    ComponentMetrics _metrics;
    qreal _textScale = 1.0;
    bool _reducedMotion = false;
};

} // namespace lumora
