#pragma once

namespace lumora {

/// The sounds a round plays, a subset of the app's effects.
enum class RoundSound { Select, Correct, Wrong, Success, Coin };

/// What the round screens ask of sound and haptics. The app installs its
/// sound service and haptics behind this; until then nothing plays. Every
/// call is fire-and-forget and never fails towards the caller.
class RoundEffects {
public:
    virtual ~RoundEffects() = default;
    virtual void play(RoundSound sound) = 0;
    /// The haptics that follow the haptics setting.
    virtual void selection() = 0;
    virtual void success() = 0;
    virtual void error() = 0;
    /// The platform's selection click on opening a round; felt even with
    /// haptics switched off in the settings.
    virtual void platformSelectionClick() = 0;
};

/// Plays and vibrates nothing.
class SilentRoundEffects final : public RoundEffects {
public:
    void play(RoundSound) override {}
    void selection() override {}
    void success() override {}
    void error() override {}
    void platformSelectionClick() override {}
};

} // namespace lumora
