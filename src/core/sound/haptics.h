#pragma once

#include <functional>
#include <memory>

namespace lumora {

/// The device's vibration motor: a selection click and two impact strengths.
class HapticFeedback {
public:
    virtual ~HapticFeedback() = default;
    virtual void selectionClick() = 0;
    virtual void lightImpact() = 0;
    virtual void mediumImpact() = 0;
};

/// Desktops have no vibration motor: every call is accepted and does nothing.
class DesktopHapticFeedback final : public HapticFeedback {
public:
    void selectionClick() override {}
    void lightImpact() override {}
    void mediumImpact() override {}
};

/// Haptic feedback that follows the haptics setting. The setting is asked at
/// every call, so switching it takes effect at once without rebuilding anything.
class Haptics {
public:
    using EnabledCheck = std::function<bool()>;

    /// `feedback` must outlive this object.
    Haptics(HapticFeedback &feedback, EnabledCheck isEnabled);

    /// Taps on answer options and picked items.
    void selection() const;
    /// A correct answer.
    void success() const;
    /// A wrong or partly correct answer.
    void error() const;

private:
    bool enabled() const;

    HapticFeedback &_feedback;
    EnabledCheck _isEnabled;
};

} // namespace lumora
