#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqml.h>

#include <deque>

namespace lumora {

/// The messages of one snack bar host: shown one at a time in the order they
/// were asked for, each for its duration, then the next. Time passes through
/// `advance`; in the running app an internal timer calls it, tests call it
/// directly (the timer needs an event loop and never runs in them).
///
/// A message that is already showing or waiting with the same text and action
/// is not queued a second time, so a repeated failure does not stack up a row
/// of identical bars.
class SnackBarQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(int currentId READ currentId NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY currentChanged)
    Q_PROPERTY(int duration READ duration NOTIFY currentChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(int waiting READ waiting NOTIFY waitingChanged)

public:
    /// How long a message stays when the caller names no duration.
    static constexpr int kDefaultDurationMs = 4000;

    explicit SnackBarQueue(QObject *parent = nullptr);

    /// Queues a message and returns its id (0 when it duplicates one that is
    /// showing or waiting). A duration of 0 or less means the default.
    Q_INVOKABLE int show(const QString &text, const QString &actionLabel = {}, int durationMs = 0);
    /// Lets `ms` milliseconds pass for the message on screen; when its time is
    /// up it goes and the next one starts with its full duration.
    Q_INVOKABLE void advance(int ms);
    /// Closes the message on screen at once.
    Q_INVOKABLE void dismiss();
    /// The user pressed the action of the message on screen: reports it and
    /// closes the message.
    Q_INVOKABLE void triggerAction();
    /// Drops the message on screen and everything waiting.
    Q_INVOKABLE void clear();

    bool showing() const { return !_messages.empty(); }
    int currentId() const { return showing() ? _messages.front().id : 0; }
    QString text() const { return showing() ? _messages.front().text : QString(); }
    QString actionLabel() const { return showing() ? _messages.front().actionLabel : QString(); }
    int duration() const { return showing() ? _messages.front().duration : 0; }
    int remaining() const { return showing() ? _remaining : 0; }
    /// Messages queued behind the one on screen.
    int waiting() const { return showing() ? int(_messages.size()) - 1 : 0; }

    /// Whether the internal timer drives `advance` (on by default).
    void setAutoAdvance(bool on);

signals:
    void currentChanged();
    void remainingChanged();
    void waitingChanged();
    void actionTriggered(int id);
    void dismissed(int id);

private:
    struct Message {
        int id;
        QString text;
        QString actionLabel;
        int duration;
    };

    void popFront();
    void startCurrent();

    std::deque<Message> _messages;
    int _remaining = 0;
    int _nextId = 1;
    bool _autoAdvance = true;
    QTimer _timer;
};

} // namespace lumora
