/*
 * Runs the snack bar queue. A deque holds the message on screen at its front and the waiting ones
 * behind it. `_remaining` counts down the front message's time. `show` appends to the deque,
 * `advance` takes time off, and `popFront` removes the front and starts the next through
 * `startCurrent`, which also starts the single-shot timer when auto advance is on. `popFront`
 * reports the id it removed through `dismissed`; `clear` reports only the id on screen.
 */
#include "snack_bar_queue.h"

#include <algorithm>

namespace lumora {

SnackBarQueue::SnackBarQueue(QObject *parent) : QObject(parent) {
    _timer.setSingleShot(true);
    // The timer fires after the whole remaining time, so passing `_remaining` brings the count to
    // zero and pops the front message.
    connect(&_timer, &QTimer::timeout, this, [this] { advance(_remaining); });
}

int SnackBarQueue::show(const QString &text, const QString &actionLabel, int durationMs) {
    // Duplicates are looked for among all queued messages, the one on screen included; a duplicate
    // and an empty text both give id 0.
    const bool duplicate = std::any_of(_messages.begin(), _messages.end(), [&](const Message &m) {
        return m.text == text && m.actionLabel == actionLabel;
    });
    if (duplicate || text.isEmpty())
        return 0;
    const int id = _nextId++;
    _messages.push_back({id, text, actionLabel, durationMs > 0 ? durationMs : kDefaultDurationMs});
    // A size of one means the queue was empty, so the new message goes on screen at once;
    // otherwise only the waiting count changes.
    if (_messages.size() == 1) {
        startCurrent();
        emit currentChanged();
    } else {
        emit waitingChanged();
    }
    return id;
}

void SnackBarQueue::advance(int ms) {
    if (!showing() || ms <= 0)
        return;
    // Clamped at zero: advancing 1500 ms with 1000 left gives 0 and pops the message rather than
    // keeping -500.
    _remaining = std::max(0, _remaining - ms);
    if (_remaining == 0) {
        popFront();
        return;
    }
    emit remainingChanged();
    // The timer restarts with what is left, so time already passed through a direct call is not
    // counted again when it fires.
    if (_autoAdvance)
        _timer.start(_remaining);
}

void SnackBarQueue::dismiss() {
    if (showing())
        popFront();
}

void SnackBarQueue::triggerAction() {
    if (!showing() || _messages.front().actionLabel.isEmpty())
        return;
    emit actionTriggered(_messages.front().id);
    popFront();
}

void SnackBarQueue::clear() {
    if (!showing())
        return;
    const int id = currentId();
    _messages.clear();
    _timer.stop();
    _remaining = 0;
    emit dismissed(id);
    emit currentChanged();
    emit waitingChanged();
    emit remainingChanged();
}

void SnackBarQueue::setAutoAdvance(bool on) {
    _autoAdvance = on;
    if (!on)
        _timer.stop();
    else if (showing())
        _timer.start(_remaining);
}

void SnackBarQueue::popFront() {
    const int id = _messages.front().id;
    _messages.pop_front();
    // The old message's timer stops here; the next message's full duration and timer come from
    // startCurrent.
    _timer.stop();
    if (showing())
        startCurrent();
    else
        _remaining = 0;
    emit dismissed(id);
    emit currentChanged();
    emit remainingChanged();
    if (showing())
        emit waitingChanged();
}

void SnackBarQueue::startCurrent() {
    _remaining = _messages.front().duration;
    if (_autoAdvance)
        _timer.start(_remaining);
}

} // namespace lumora
