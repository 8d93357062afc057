#pragma once

#include "round_effects.h"

namespace lumora {

class AppSession;

/// The round's sounds and haptics on the app session's sound service and
/// haptics; the effect switch and the haptics setting apply as everywhere.
class SessionRoundEffects final : public RoundEffects {
public:
    explicit SessionRoundEffects(AppSession &session) : _session(session) {}

    void play(RoundSound sound) override;
    void selection() override;
    void success() override;
    void error() override;
    void platformSelectionClick() override;

private:
    AppSession &_session;
};

} // namespace lumora
