/*
 * Checks that Haptics sends selection, success and error to the selection click, light impact and
 * medium impact of a recording HapticFeedback. It also checks that the enabled predicate is asked
 * on every call rather than once at construction.
 */
#include "core/sound/haptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora {
namespace {

class RecordingFeedback final : public HapticFeedback {
public:
    void selectionClick() override { calls.push_back("selection"); }
    void lightImpact() override { calls.push_back("light"); }
    void mediumImpact() override { calls.push_back("medium"); }
    std::vector<std::string> calls;
};

TEST(HapticsTest, EachKindReachesItsPlatformCall) {
    RecordingFeedback feedback;
    Haptics haptics(feedback, [] { return true; });
    haptics.selection();
    haptics.success();
    haptics.error();
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"selection", "light", "medium"}));
}

TEST(HapticsTest, TheSettingIsReadAtEveryCall) {
    RecordingFeedback feedback;
    bool enabled = true;
    Haptics haptics(feedback, [&enabled] { return enabled; });
    haptics.selection();
    enabled = false;
    haptics.success();
    haptics.error();
    enabled = true;
    haptics.error();
    // Only the calls made while enabled was true reach the feedback: the selection, then the final
    // error.
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"selection", "medium"}));
}

} // namespace
} // namespace lumora
