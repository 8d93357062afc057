/*
 * Drives SnackBarQueue by hand. SetUp turns off automatic advancing, so time passes only through
 * advance(ms). The tests cover one message at a time in order, each message's own duration, the
 * actionTriggered and dismissed signals, refusal of duplicates and empty text, and clear.
 */
#include "snack_bar_queue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

class SnackBarQueueTest : public ::testing::Test {
protected:
    // Without this, the queue would advance on its own and the times checked below would drift.
    void SetUp() override { queue.setAutoAdvance(false); }
    SnackBarQueue queue;
};

TEST_F(SnackBarQueueTest, ShowsOneAtATimeInOrderForEachDuration) {
    // show returns a nonzero id. The test below shows that 0 means the message was refused.
    const int first = queue.show(u"Gespeichert"_s);
    const int second = queue.show(u"Synchronisiert"_s, u"Details"_s, 6000);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_EQ(queue.currentId(), first);
    EXPECT_EQ(queue.duration(), SnackBarQueue::kDefaultDurationMs);
    EXPECT_EQ(queue.waiting(), 1);

    queue.advance(3999);
    EXPECT_EQ(queue.text(), u"Gespeichert"_s);
    // After 3999 ms, 1 ms remains, so the default duration must be 4000 ms.
    EXPECT_EQ(queue.remaining(), 1);

    queue.advance(1);
    EXPECT_EQ(queue.currentId(), second);
    EXPECT_EQ(queue.actionLabel(), u"Details"_s);
    // The next message starts with its full time; what the first overran is not carried over.
    EXPECT_EQ(queue.remaining(), 6000);
    EXPECT_EQ(queue.waiting(), 0);

    // 10000 ms overruns the second message's 6000, leaving nothing to show and an empty text.
    queue.advance(10000);
    EXPECT_FALSE(queue.showing());
    EXPECT_EQ(queue.text(), QString());
}

TEST_F(SnackBarQueueTest, ActionReportsTheMessageShownAndMovesOn) {
    QSignalSpy triggered(&queue, &SnackBarQueue::actionTriggered);
    QSignalSpy dismissed(&queue, &SnackBarQueue::dismissed);
    const int plain = queue.show(u"Ohne Aktion"_s);
    const int withAction = queue.show(u"Runde gelöscht"_s, u"Rückgängig"_s);

    // With no action on the current message, nothing is emitted and the message stays.
    queue.triggerAction();  // the plain message has no action to press
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(queue.currentId(), plain);

    queue.dismiss();
    // The action is reported with the id of the message showing and also dismisses it, which is
    // why dismissed fires twice.
    queue.triggerAction();
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), withAction);
    ASSERT_EQ(dismissed.count(), 2);
    EXPECT_EQ(dismissed.at(0).at(0).toInt(), plain);
    EXPECT_EQ(dismissed.at(1).at(0).toInt(), withAction);
    EXPECT_FALSE(queue.showing());
}

TEST_F(SnackBarQueueTest, IdenticalMessagesDoNotStackButReturnOnceGone) {
    EXPECT_NE(queue.show(u"Offline"_s), 0);
    // Same text and no action while it is still shown gives 0. With an action label it counts as a
    // different message.
    EXPECT_EQ(queue.show(u"Offline"_s), 0);
    EXPECT_NE(queue.show(u"Offline"_s, u"Erneut versuchen"_s), 0);
    EXPECT_EQ(queue.show(QString()), 0);
    EXPECT_EQ(queue.waiting(), 1);

    queue.dismiss();
    // Once both messages are dismissed, the same text is accepted again.
    queue.dismiss();
    EXPECT_NE(queue.show(u"Offline"_s), 0);
}

TEST_F(SnackBarQueueTest, ClearDropsEverythingAndNegativeTimeIsIgnored) {
    QSignalSpy changed(&queue, &SnackBarQueue::currentChanged);
    queue.show(u"Eins"_s);
    queue.show(u"Zwei"_s);
    // A negative time leaves the remaining time at the full default.
    queue.advance(-500);
    EXPECT_EQ(queue.remaining(), SnackBarQueue::kDefaultDurationMs);
    queue.clear();
    EXPECT_FALSE(queue.showing());
    EXPECT_EQ(queue.waiting(), 0);
    // One change when "Eins" is shown and one on clear; queuing "Zwei" does not change the current
    // message.
    EXPECT_EQ(changed.count(), 2);
    queue.advance(100);  // nothing to advance
    EXPECT_FALSE(queue.showing());
}

} // namespace
} // namespace lumora
