#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlaySession.h"
#include "RunSetup.h"
#include "TestDate.h"
#include "core/RunServices.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "presentation/GameViewController.h"
#include "presentation/PressResultPrinter.h"
#include "presentation/PressTranscript.h"
#include "presentation/UiStrings.h"
#include "presentation/ViewManager.h"
#include "tools/SimRunner.h"

namespace {

// One action of a `sim play` script and the screen's button it stands for.
struct ScriptedPress {
    std::string m_Action;
    std::function<PressResult(GameViewController&)> m_Press;
};

ScriptedPress Action(std::string a_Action, PressResult (GameViewController::*a_Press)()) {
    return {std::move(a_Action),
            [a_Press](GameViewController& a_Screen) { return (a_Screen.*a_Press)(); }};
}

ScriptedPress Move(int a_X, int a_Y) {
    return {"move " + std::to_string(a_X) + " " + std::to_string(a_Y),
            [a_X, a_Y](GameViewController& a_Screen) {
                return a_Screen.PressMoveTo({a_X, a_Y});
            }};
}

// The campaign `sim play --seed 1` plays (Founders), its screen pressed here directly in a
// process of the test's own, on a fresh profile.
class ScreenPressTest : public ::testing::Test {
protected:
    void TearDown() override {
        m_Session.reset();
        platform::ResetEngine();
        RunServices::Get().Reset();
        m_Profile.reset();
    }

    void StartRun() {
        TearDown();
        m_Profile.emplace();
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
        NamedRunChoice choice;
        choice.m_Date = test_date::GetDate();
        m_Session = std::make_unique<PlaySession>(choice);
    }

    static GameViewController& Screen() { return *ViewManager::Instance().GetGameViewController(); }

    // Presses, lets the screen take what was asked for, and writes down the answer as `sim play`
    // does.
    static std::string Press(const ScriptedPress& a_Press) {
        const PressResult result = a_Press.m_Press(Screen());
        for (int frame = 0; frame < 4; ++frame) {
            platform::Clock::Get().Advance(platform::Clock::kFixedStep);
        }
        return PressTranscript::FormatEntry(a_Press.m_Action,
                                            {PressTranscript::DescribeAnswer(result, &Screen())});
    }

    static SimResult PlayInSim(const std::vector<ScriptedPress>& a_Script) {
        const std::string path = SimTempPath("screen-presses.txt");
        {
            std::ofstream script(path);
            for (const ScriptedPress& press : a_Script) {
                script << press.m_Action << '\n';
            }
        }
        const SimResult run =
            RunSim("play --seed 1 --mode Campaign --guild Founders --script '" + path + "'");
        std::remove(path.c_str());
        return run;
    }

    std::optional<platform::ScopedDataFolder> m_Profile;
    std::unique_ptr<PlaySession> m_Session;
};

// The headless tool answers each action with the game's press and writes it down through the
// game's transcript: the same script pressed on the screen reads the same, refusals included.
TEST_F(ScreenPressTest, SimPlayAnswersEachActionAsTheScreensPressDoes) {
    using View = GameViewController;
    const std::vector<ScriptedPress> script{
        Action("pause", &View::PressPause),
        Action("resume", &View::PressResume),
        Action("resume", &View::PressResume),
        Action("take", &View::PressFirstCard),
        Action("wave", &View::PressStartWave),
        Action("take", &View::PressFirstCard),
        Action("options", &View::PressOptions),
        // The causeway needs bridges the run lacks.
        Move(2, 1),
        Move(2, 1),
        Action("place", &View::PressPlace),
        Action("cancel", &View::PressCancel),
        Action("cancel", &View::PressCancel),
        Action("rotate", &View::PressRotate),
        Action("place", &View::PressPlace),
        Action("skip", &View::PressSkip),
        Action("take", &View::PressFirstCard),
        Move(1, 0),
        Action("place", &View::PressPlace),
        Action("take", &View::PressFirstCard),
        Action("fast", &View::PressFastForward),
        Action("abandon", &View::PressAbandon),
        Action("options", &View::PressOptions),
        // "save-quit" leaves the run here, which the sim answers in its own words: SimPlayTest.
        Action("howto", &View::PressHowToPlay),
        Action("escape", &View::PressEscape),
        Action("close", &View::PressClose),
        Action("close", &View::PressClose),
    };
    StartRun();
    std::string direct;
    for (const ScriptedPress& press : script) {
        direct += Press(press);
    }
    const SimResult sim = PlayInSim(script);
    ASSERT_EQ(sim.m_ExitCode, 0) << sim.m_Err;
    EXPECT_TRUE(Contains(sim.m_Out, direct)) << "pressed:\n" << direct << "\nsim:\n" << sim.m_Out;
    // Refusals read the game's reasons, not the tool's.
    for (const char* key :
         {"UI_Refusal_WaveFromBuildPhase", "UI_Refusal_AlreadyThere", "UI_Error_MustPlaceOnGround",
          "UI_Refusal_CardTaken", "UI_Refusal_OwnButton"}) {
        EXPECT_TRUE(Contains(direct, "  " + UiStrings::Get(key) + " [")) << key;
    }
}

// A first card the game will not give is refused by its press and shown as not takeable by the
// hand the window draws; `sim play` refuses it with the same reason. A disabled card is the turn
// loop's, for the moment the hand moves on: no action of a script stops there, so only the
// screen is asked about it.
TEST_F(ScreenPressTest, AFirstCardThatCannotBeTakenIsRefusedAlikeEverywhere) {
    using View = GameViewController;
    struct Case {
        const char* m_Name;
        std::vector<ScriptedPress> m_Before;
        bool m_Disable;
        const char* m_Refusal;
        bool m_IsTaken;
    };
    const std::vector<Case> cases{
        {"taken and placed",
         {Action("skip", &View::PressSkip), Action("take", &View::PressFirstCard), Move(1, 0),
          Action("place", &View::PressPlace)},
         false,
         "UI_Refusal_CardTaken",
         true},
        {"disabled", {}, true, "UI_Refusal_CardNotAvailable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        StartRun();
        for (const ScriptedPress& press : c.m_Before) {
            Press(press);
        }
        if (c.m_Disable) {
            Screen().DisableFirstHandCard();
        }
        const HandCardView first = Screen().m_HandViewer.GetCardViews().front();
        EXPECT_FALSE(first.m_IsTakeable);
        EXPECT_EQ(first.m_IsTaken, c.m_IsTaken);
        const PressResult result = Screen().PressFirstCard();
        EXPECT_EQ(result, PressResult::Refused(c.m_Refusal));
        EXPECT_NE(result.m_Reason, c.m_Refusal) << "the reason is a text of the table";
        EXPECT_TRUE(Screen().IsIn(GameViewState::BuildPhase));
        if (c.m_Disable) {
            continue;
        }
        std::vector<ScriptedPress> script = c.m_Before;
        script.push_back(Action("take", &View::PressFirstCard));
        const SimResult sim = PlayInSim(script);
        EXPECT_TRUE(Contains(sim.m_Out, "> take\n  " + result.m_Reason + " [OnBuildPhase]\n"))
            << sim.m_Out;
    }
}

}  // namespace
