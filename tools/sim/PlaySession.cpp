#include "PlaySession.h"

#include <cstdio>
#include <sstream>

#include "RunEndText.h"
#include "ScriptLine.h"

#include "combat/Enemy.h"
#include "core/ResourceManager.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridManager.h"
#include "modifiers/Reward.h"
#include "platform/Clock.h"
#include "platform/WallClock.h"
#include "presentation/GameStateHash.h"
#include "presentation/GameViewController.h"
#include "presentation/IslandText.h"
#include "presentation/ViewManager.h"
#include "presentation/WavePreview.h"

namespace {

// Frames after an action for the machines to take what it asked for.
constexpr int kSettleFrames = 4;

void AdvanceFrame() {
    platform::Clock::Get().Advance(platform::Clock::kFixedStep);
}

std::string JoinCells(const std::vector<std::string>& a_Parts, const char* a_Separator) {
    std::string joined;
    for (const std::string& part : a_Parts) {
        joined += (joined.empty() ? "" : a_Separator) + part;
    }
    return joined;
}

}  // namespace

PlaySession::PlaySession(const RunChoice& a_Choice) : m_Choice(a_Choice) {
    // Set first: loading the player's files stamps them with today.
    SetSimDate(a_Choice.m_Date);
    GameFlowManager::Instance().OnCreated();
    ChooseRun(a_Choice);
    GameFlowManager::Instance().ShowGameScene();
    WaitForPlayersTurn();
}

bool PlaySession::IsPlayersTurn() const {
    // The turn comes with what the player must answer first: a tutorial or an encounter.
    const GameViewController* screen = GetScreen();
    return screen &&
           (screen->IsIn(GameViewState::BuildPhase) || screen->IsIn(GameViewState::ShowTutorial) ||
            screen->IsIn(GameViewState::Encounter));
}

bool PlaySession::WaitForPlayersTurn() {
    for (int frame = 0; frame < kMaxFramesPerTurn; ++frame) {
        if (IsPlayersTurn()) {
            return true;
        }
        AdvanceFrame();
    }
    return false;
}

bool PlaySession::WaitUntilLeft() {
    for (int frame = 0; frame < kMaxFramesPerTurn; ++frame) {
        if (HasLeftRun() && !ViewManager::Instance().IsFading()) {
            return true;
        }
        AdvanceFrame();
    }
    return false;
}

void PlaySession::ReloadProfile() {
    GameFlowManager::Instance().OnCreated();
}

bool PlaySession::StartNextRun(const RunChoice& a_Choice) {
    if (!HasLeftRun()) {
        return false;
    }
    m_Choice = a_Choice;
    ChooseRun(a_Choice);
    return GameFlowManager::Instance().TransitionToGameScene() && WaitForPlayersTurn();
}

PlaySession::~PlaySession() = default;

GameViewController* PlaySession::GetScreen() const {
    return ViewManager::Instance().GetGameViewController();
}

TileGroup* PlaySession::GetHeldGroup() const {
    return GameManager::HasInstance() ? GameManager::Instance().m_TileGroupToBePlaced.Get()
                                      : nullptr;
}

bool PlaySession::IsOver() const {
    const GameViewController* screen = GetScreen();
    return !screen || screen->IsIn(GameViewState::GameOver) ||
           screen->IsIn(GameViewState::GameComplete);
}

bool PlaySession::HasLeftRun() const {
    return !GetScreen();
}

const RunEndReport* PlaySession::GetRunEndReport() const {
    const GameViewController* screen = GetScreen();
    return screen && IsOver() && screen->m_RunEnd.IsShown() ? &screen->m_RunEnd.GetReport()
                                                            : nullptr;
}

std::vector<std::string> PlaySession::DescribeRunEnd() const {
    const RunEndReport* report = GetRunEndReport();
    if (!report) {
        return {};
    }
    std::vector<std::string> lines = RunEndText::Describe(*report);
    lines.push_back(RunEndText::DescribeEndScreen(*GetScreen()));
    return lines;
}

void PlaySession::Settle() {
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        AdvanceFrame();
    }
}

bool PlaySession::PlayWave() {
    const int wave = ResourceManager::Instance().GetResource(Resource::Wave);
    for (int frame = 0; frame < kMaxFramesPerTurn; ++frame) {
        AdvanceFrame();
        if (IsOver()) {
            return true;
        }
        if (ResourceManager::Instance().GetResource(Resource::Wave) > wave && IsPlayersTurn()) {
            return true;
        }
    }
    return false;
}

// What an action could change; equal before and after means it did nothing here.
std::string PlaySession::Snapshot() const {
    std::ostringstream out;
    if (const GameViewController* screen = GetScreen()) {
        out << GetGameViewStateName(screen->GetState()) << screen->m_PlaceButtonLabel
            << screen->m_HandViewer.m_RerollButtonLabel;
        for (const Reward* card : screen->m_HandViewer.GetHandCards()) {
            out << card->GetName() << card->m_WasCollected;
        }
        out << screen->m_Display.m_FastForwardIconEnabled;
    }
    for (int resource = 0; resource <= static_cast<int>(Resource::Bombs); ++resource) {
        out << ' ' << ResourceManager::Instance().GetResource(static_cast<Resource>(resource));
    }
    if (const TileGroup* held = GetHeldGroup()) {
        out << " held " << held->m_Origin.x << ',' << held->m_Origin.y << ',' << held->m_Rotation;
    }
    out << " tiles " << GridManager::Instance().m_Tiles.size();
    return out.str();
}

std::string PlaySession::GetActionList() {
    return DescribeScriptActions();
}

std::vector<std::string> PlaySession::Apply(const std::string& a_Line) {
    const ScriptLine parsed = ParseScriptLine(a_Line);
    const std::string& action = parsed.m_Action;
    if (parsed.m_Kind == ScriptLine::Kind::Nothing) {
        return {};
    }
    GameViewController* screen = GetScreen();
    if (!screen) {
        return {"the run has been left"};
    }
    const bool isRunEndAction = IsRunEndAction(action);
    if (IsOver() && !isRunEndAction) {
        return {std::string("the run is over: ") + RunEndText::GetActionList()};
    }
    if (parsed.m_Kind == ScriptLine::Kind::Malformed) {
        return {parsed.m_Error};
    }
    // Only actions are recorded: a word that is none changes nothing, and a recording holds
    // nothing its replay would refuse.
    if (m_Recording.is_open() && parsed.m_Kind == ScriptLine::Kind::Action) {
        // Flushed per line: a run that crashes still leaves the actions that led there.
        m_Recording << a_Line << std::endl;
    }
    if (isRunEndAction) {
        return ApplyAtRunEnd(action);
    }
    const std::size_t messagesBefore = screen->m_FloatingMessages.size();
    const std::string before = Snapshot();
    std::vector<std::string> result;

    if (action == "take") {
        screen->PressFirstCard();
    } else if (action == "skip") {
        screen->PressSkip();
    } else if (action == "move") {
        if (!screen->PressMoveTo(parsed.m_Cell)) {
            return {"no tile group is being placed"};
        }
    } else if (action == "rotate") {
        if (!screen->PressRotate()) {
            return {"no tile group is being placed"};
        }
    } else if (action == "place") {
        // Where the place button is unavailable, the error button beside it says why.
        if (screen->m_Display.m_PlacementErrorButton) {
            screen->PressPlacementError();
        } else {
            screen->PressPlace();
        }
    } else if (action == "cancel") {
        screen->PressCancel();
    } else if (action == "wave") {
        if (!screen->IsIn(GameViewState::BuildPhase)) {
            return {"a wave starts only from the build phase"};
        }
        screen->PressStartWave();
        if (!PlayWave()) {
            return {"the wave did not end"};
        }
        return {"wave over"};
    } else if (action == "fast") {
        screen->PressFastForward();
    } else if (action == "options") {
        screen->PressOptions();
    } else if (action == "close") {
        // A tutorial closes by its own button; Escape leaves it open.
        if (screen->IsIn(GameViewState::ShowTutorial)) {
            screen->PressCloseTutorial();
        } else {
            screen->PressEscape();
        }
    } else if (action == "abandon") {
        screen->PressAbandon();
    } else if (action == "restart") {
        if (!screen->IsIn(GameViewState::ShowOptions)) {
            return {"restart is in the options"};
        }
        screen->PressRestart();
        // A fresh run of the same choice, after the screen fade.
        WaitForPlayersTurn();
        return {std::string("a new run [") + GetGameViewStateName(GetScreen()->GetState()) + "]"};
    } else if (action == "save-quit") {
        if (!screen->IsIn(GameViewState::ShowOptions)) {
            return {"save and quit is in the options"};
        }
        if (!screen->m_Display.m_SaveAndQuitButton) {
            return {"save and quit is not available: this run cannot be saved"};
        }
        screen->PressSaveAndQuit();
        for (int frame = 0; frame < kMaxFramesPerTurn && GetScreen(); ++frame) {
            AdvanceFrame();
        }
        return {GetScreen() ? "the run did not leave" : "saved; back on the main menu"};
    } else if (action == "claim") {
        // Reward popups come with the encounters; the hand's cards are taken with "take".
        return {"no reward is on offer"};
    } else if (action == "howto") {
        screen->PressHowToPlay();
    } else if (action == "escape") {
        screen->PressEscape();
    } else if (action == "map") {
        return DrawIsland();
    } else {
        return {DescribeUnknownAction(action)};
    }
    Settle();

    screen = GetScreen();
    if (screen) {
        for (std::size_t i = messagesBefore; i < screen->m_FloatingMessages.size(); ++i) {
            result.push_back(screen->m_FloatingMessages[i]);
        }
    }
    if (result.empty()) {
        result.push_back(Snapshot() == before ? "nothing happens" : "done");
    }
    if (screen) {
        result.back() += std::string(" [") + GetGameViewStateName(screen->GetState()) + "]";
    }
    return result;
}

std::vector<std::string> PlaySession::ApplyAtRunEnd(const std::string& a_Action) {
    GameViewController& screen = *GetScreen();
    if (!IsOver()) {
        return {a_Action + " is on the end screen; the run goes on"};
    }
    const GameViewDisplay& display = screen.m_Display;
    if (a_Action == "next") {
        if (!display.m_NextUnlocksButton) {
            return {"every unlock has been shown"};
        }
        screen.PressNextUnlocks();
        return {RunEndText::DescribeEndScreen(screen)};
    }
    if (!display.m_ContinueButton) {
        return {"the unlocks come first: next"};
    }
    if (a_Action == "continue") {
        screen.PressContinue();
        if (!WaitUntilLeft()) {
            return {"the run did not leave"};
        }
        return {std::string("back on the ") +
                ViewManager::GetScreenName(ViewManager::Instance().GetScreen())};
    }
    screen.PressPlayAgain();
    if (!WaitForPlayersTurn()) {
        return {"the new run did not reach its first turn"};
    }
    return {std::string("a new run [") + GetGameViewStateName(GetScreen()->GetState()) + "]"};
}

std::vector<std::string> PlaySession::DescribeTurn() const {
    const ResourceManager& resources = ResourceManager::Instance();
    const auto amount = [&resources](Resource a_Resource) {
        return std::to_string(resources.GetResource(a_Resource));
    };
    std::vector<std::string> lines;
    const int waves = GameFlowManager::Instance().GetNumWavesByCurrentGameMode();
    lines.push_back("wave " + std::to_string(resources.GetResource(Resource::Wave) + 1) + " of " +
                    std::to_string(waves) + ": lives " + amount(Resource::Lives) + ", coins " +
                    amount(Resource::Coins) + " (+" + amount(Resource::Income) + "), bridges " +
                    amount(Resource::Bridges) + ", bombs " + amount(Resource::Bombs) + ", mana " +
                    amount(Resource::Mana));
    if (const GameViewController* screen = GetScreen()) {
        std::vector<std::string> cards;
        for (const Reward* card : screen->m_HandViewer.GetHandCards()) {
            const HandViewer& hand = screen->m_HandViewer;
            std::string name = HandViewer::GetCardTitle(*card);
            if (card == hand.GetFirstCard()) {
                name += card->m_WasCollected      ? " (taken)"
                        : hand.CanTakeFirstCard() ? " (takeable)"
                                                  : " (not available)";
            }
            cards.push_back(name);
        }
        lines.push_back("hand: " + JoinCells(cards, ", ") + "; " +
                        screen->m_HandViewer.m_RerollButtonLabel);
    }
    for (const std::string& line : IslandText::DescribeRoutes(GridManager::Instance())) {
        lines.push_back(line);
    }
    int lane = 0;
    for (const Path* path : GridManager::Instance().GetPaths()) {
        lines.push_back("lane " + std::to_string(lane++) + " sends " +
                        WavePreview::Describe(*path));
    }
    return lines;
}

std::vector<std::string> PlaySession::DrawIsland() const {
    std::vector<std::string> lines =
        IslandText::DrawIsland(GridManager::Instance(), GetHeldGroup());
    if (const TileGroup* held = GetHeldGroup()) {
        lines.push_back("holding " + held->GetName() + " at " +
                        IslandText::FormatCell(held->m_Origin));
    }
    return lines;
}

bool PlaySession::StartRecording(const std::string& a_File) {
    m_Recording.close();
    m_Recording.open(a_File, std::ios::trunc);
    m_Recording << FormatReplayHeader(m_Choice) << std::endl;
    return static_cast<bool>(m_Recording);
}

std::string PlaySession::FormatReplayHeader(const RunChoice& a_Choice) {
    // A daily run is the island of its day: the day goes with it, so it replays on any other.
    const std::string date =
        a_Choice.m_Mode == "Daily"
            ? " date " + (a_Choice.m_Date.empty()
                              ? platform::WallClock::FormatDate(platform::WallClock::Now())
                              : a_Choice.m_Date)
            : "";
    return "# replay mode " + a_Choice.m_Mode + " guild " + a_Choice.m_Guild + " campaign " +
           a_Choice.m_Campaign + " seed " + std::to_string(a_Choice.m_Seed) + date;
}

std::string PlaySession::GetStateHash() const {
    return GameStateHash::FormatHash(GameStateHash::HashGameState());
}
