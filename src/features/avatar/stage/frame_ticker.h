#pragma once

#include <QAbstractAnimation>

#include <functional>

namespace lumora {

/// A frame callback on Qt's animation timer: it runs until stopped and
/// reports the milliseconds it has been running. Paused, it accrues no time,
/// so a resumed stage carries on where it stopped.
class FrameTicker final : public QAbstractAnimation {
    Q_OBJECT
public:
    explicit FrameTicker(std::function<void(int elapsedMs)> onTick, QObject *parent = nullptr);

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int currentTime) override;

private:
    std::function<void(int)> _onTick;
};

} // namespace lumora
