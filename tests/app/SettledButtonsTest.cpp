/*
 * Feeds one button tracker a sequence of drawn frames and checks which buttons it reports as
 * settled. The frames share the tracker, so their order matters: a button settles when a frame
 * draws it at the rectangle it had in the frame before, and being hidden, moved or cleared makes
 * it start again.
 */
#include "app/SettledButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A script clicks only what the tracker gives: a button on its first frame, or one that moved,
// would take the press at a place it has left.
TEST(SettledButtonsTest, AButtonIsClickableOnlyOnceItStoodStillForTwoFrames) {
    const ButtonRect placed{10.0f, 20.0f, 110.0f, 40.0f};
    const ButtonRect moved{10.0f, 60.0f, 110.0f, 80.0f};
    struct Frame {
        const char* m_Name;
        SettledButtons::Rects m_Drawn;
        bool m_Clear = false;
        std::vector<std::string> m_Settled;
    };
    const Frame frames[] = {
        {"a panel's first frame", {{"Continue", placed}}, false, {}},
        {"laid out again elsewhere", {{"Continue", moved}}, false, {}},
        {"the same again", {{"Continue", moved}, {"Play again", placed}}, false, {"Continue"}},
        {"both still",
         {{"Continue", moved}, {"Play again", placed}},
         false,
         {"Continue", "Play again"}},
        {"one hidden", {{"Play again", placed}}, false, {"Play again"}},
        {"back where it was", {{"Continue", moved}, {"Play again", placed}}, false, {"Play again"}},
        {"a fade clears them", {}, true, {}},
        {"drawn at the same place after the fade", {{"Play again", placed}}, false, {}},
    };
    SettledButtons buttons;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.m_Name);
        if (frame.m_Clear) {
            buttons.Clear();
        } else {
            buttons.Follow(frame.m_Drawn);
        }
        std::vector<std::string> settled;
        // The names are compared in order below, so each frame lists its settled buttons in the
        // order in which Get yields them.
        for (const auto& [name, rect] : buttons.Get()) {
            settled.push_back(name);
            // The rectangle must be the one drawn in this frame, since that is where a click would
            // go.
            EXPECT_EQ(rect, frame.m_Drawn.at(name));
        }
        EXPECT_EQ(settled, frame.m_Settled);
    }
}

}  // namespace
