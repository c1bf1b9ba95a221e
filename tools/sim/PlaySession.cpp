/*
 * Plays a run through the in-game screen from lines of text, without a person at it.
 * ApplyWithMessages wraps Apply, which parses a line, presses the matching button and advances the
 * clock until the game has taken it in, then adds the messages that floated up and a summary of a
 * wave fought. The run itself lives in the game's singletons; the session keeps only the run
 * choice, the recording and how many messages it has passed on. Waits are counted in frames and
 * have a limit, so a run that gets stuck still returns.
 */
#include "PlaySession.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "EncounterText.h"
#include "RunEndText.h"
#include "ScriptLine.h"

#include "combat/WaveManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/Score.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridManager.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/WallClock.h"
#include "presentation/GameStateHash.h"
#include "presentation/GameViewController.h"
#include "presentation/IslandText.h"
#include "presentation/PressTranscript.h"
#include "presentation/RichText.h"
#include "presentation/ViewManager.h"
#include "presentation/WavePreview.h"

namespace {

// Frames after an action for the machines to take what it asked for.
constexpr int kSettleFrames = 4;

using ScreenPress = PressResult (GameViewController::*)();

// The actions that are one button of the in-game screen each.
ScreenPress FindScreenPress(std::string_view a_Action) {
    // Apply asks this table last, after the actions that need an argument or a wait of their own;
    // a word handled there would not reach an entry here.
    static constexpr std::pair<std::string_view, ScreenPress> kPresses[] = {
        {"take", &GameViewController::PressFirstCard},
        {"skip", &GameViewController::PressSkip},
        {"ability", &GameViewController::PressAbility},
        {"rotate", &GameViewController::PressRotate},
        {"place", &GameViewController::PressPlace},
        {"cancel", &GameViewController::PressCancel},
        {"fast", &GameViewController::PressFastForward},
        {"pause", &GameViewController::PressPause},
        {"resume", &GameViewController::PressResume},
        {"options", &GameViewController::PressOptions},
        {"close", &GameViewController::PressClose},
        {"abandon", &GameViewController::PressAbandon},
        {"howto", &GameViewController::PressHowToPlay},
        {"escape", &GameViewController::PressEscape},
    };
    for (const auto& [action, press] : kPresses) {
        if (action == a_Action) {
            return press;
        }
    }
    // Null makes Apply answer that the action is unknown.
    return nullptr;
}

// Each wait in this session comes down to this step, so its length is a number of frames and does
// not depend on how fast the machine is.
void AdvanceFrame() {
    platform::Clock::Get().Advance(platform::Clock::kFixedStep);
}

// The separator goes in front of a part once there is text before it: "A" and "B" give "A, B", and
// no parts give an empty string.
std::string JoinCells(const std::vector<std::string>& a_Parts, const char* a_Separator) {
    std::string joined;
    for (const std::string& part : a_Parts) {
        joined += (joined.empty() ? "" : a_Separator) + part;
    }
    return joined;
}

// "relics: A, B", left out when there are none.
void AddNamesLine(std::vector<std::string>& a_Lines, const char* a_Label,
                  const std::vector<HudEntryView>& a_Entries) {
    std::vector<std::string> names;
    for (const HudEntryView& entry : a_Entries) {
        names.push_back(entry.m_Name);
    }
    if (!names.empty()) {
        a_Lines.push_back(std::string(a_Label) + ": " + JoinCells(names, ", "));
    }
}

}  // namespace

PlaySession::PlaySession(const NamedRunChoice& a_Choice, bool a_Resume) : m_Choice(a_Choice) {
    // Set first: loading the player's files stamps them with today.
    SetSimDate(a_Choice.m_Date);
    // The run is chosen after OnCreated and before the scene is shown or the save continued;
    // ContinueInFreshEngine keeps the same order.
    GameFlowManager::Instance().OnCreated();
    ChooseRun(a_Choice);
    if (a_Resume) {
        GameFlowManager::Instance().ContinueSavedRun();
    } else {
        GameFlowManager::Instance().ShowGameScene();
    }
    WaitForPlayersTurn();
}

// Continues the saved run as a newly started game would. The reset comes first and the content is
// loaded again before OnCreated. The run is chosen from m_Choice, so the save has to belong to the
// choice this session holds.
bool PlaySession::ContinueInFreshEngine(const std::string& a_ContentFolder) {
    platform::ResetEngine();
    LoadSimContent(a_ContentFolder);
    // The count belongs to a screen of the old engine; carried over, it would skip the first
    // messages of the new one.
    m_MessagesScreen.Reset();
    m_MessagesTaken = 0;
    GameFlowManager::Instance().OnCreated();
    ChooseRun(m_Choice);
    GameFlowManager::Instance().ContinueSavedRun();
    return WaitForPlayersTurn();
}

bool PlaySession::IsPlayersTurn() const {
    // The turn comes with what the player must answer first: a tutorial, an encounter, or the
    // tile group an encounter handed out.
    const GameViewController* screen = GetScreen();
    return screen &&
           (screen->IsIn(GameViewState::BuildPhase) || screen->IsIn(GameViewState::ShowTutorial) ||
            screen->IsIn(GameViewState::Encounter) || screen->IsIn(GameViewState::PlaceTileGroup));
}

// The condition is tested before each frame, so one that already holds runs no frame, and the
// outcome of the very last frame is not tested.
bool PlaySession::AdvanceUntil(const std::function<bool()>& a_Done) {
    for (int frame = 0; frame < kMaxFramesPerTurn; ++frame) {
        if (a_Done()) {
            return true;
        }
        AdvanceFrame();
    }
    return false;
}

bool PlaySession::WaitForPlayersTurn() {
    return AdvanceUntil([this] { return IsPlayersTurn(); });
}

// Both have to hold at once: the in-game screen is gone and no fade is running, so what follows
// does not start in the middle of a fade.
bool PlaySession::WaitUntilLeft() {
    return AdvanceUntil([this] { return HasLeftRun() && !ViewManager::Instance().IsFading(); });
}

// Repeats the start-up step on the engine as it stands, with no reset and no new choice of run.
void PlaySession::ReloadProfile() {
    GameFlowManager::Instance().OnCreated();
}

// Works only from outside a run; while one is still on, nothing changes. Past that check m_Choice
// is replaced even if the transition then fails, and it is what a later StartRecording or
// ContinueInFreshEngine uses.
bool PlaySession::StartNextRun(const NamedRunChoice& a_Choice) {
    if (!HasLeftRun()) {
        return false;
    }
    m_Choice = a_Choice;
    ChooseRun(a_Choice);
    return GameFlowManager::Instance().TransitionToGameScene() && WaitForPlayersTurn();
}

PlaySession::~PlaySession() = default;

// Null outside a run, which is how HasLeftRun tells. Code that has run frames asks again instead
// of keeping the pointer, since a new run brings a new screen.
GameViewController* PlaySession::GetScreen() const {
    return ViewManager::Instance().GetGameViewController();
}

// Null both when no game exists and when the game holds no group; callers need not tell the two
// apart.
TileGroup* PlaySession::GetHeldGroup() const {
    return GameManager::HasInstance() ? GameManager::Instance().m_TileGroupToBePlaced.Get()
                                      : nullptr;
}

// A run that was left counts as over too, so a loop that stops on this does not go on to use a
// missing screen.
bool PlaySession::IsOver() const {
    const GameViewController* screen = GetScreen();
    return !screen || screen->IsIn(GameViewState::GameOver) ||
           screen->IsIn(GameViewState::GameComplete);
}

bool PlaySession::HasLeftRun() const {
    return !GetScreen();
}

// The screen is tested first because IsOver is also true without one. An ended run whose end
// screen is not shown yet gives null as well.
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
    // The sheet follows the outcome line, whose total it breaks down; the run's facts follow.
    std::vector<std::string> details;
    if (const Score* score = GameManager::Instance().GetRunScore()) {
        details.push_back(RunEndText::DescribeScoreSheet(*score));
    }
    for (std::string& fact : RunEndText::DescribeFacts(GetScreen()->m_RunEnd.GetFacts())) {
        details.push_back(std::move(fact));
    }
    // Lines "outcome, x" and details "sheet, fact" become "outcome, sheet, fact, x". This needs at
    // least the outcome line from Describe, since an empty vector has no position begin() + 1.
    lines.insert(lines.begin() + 1, details.begin(), details.end());
    lines.push_back(RunEndText::DescribeEndScreen(*GetScreen()));
    return lines;
}

// A fixed count and not a condition, so that the same action takes the same number of frames when
// a recording is replayed.
void PlaySession::Settle() {
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        AdvanceFrame();
    }
}

// An open turn alone does not end the wave, because the build phase before it is one too. With
// a_WaveBefore 3, it takes a counter of 4 and an open turn, or the end of the run. False means the
// frame limit came first.
bool PlaySession::PlayWave(int a_WaveBefore) {
    for (int frame = 0; frame < kMaxFramesPerTurn; ++frame) {
        AdvanceFrame();
        if (IsOver()) {
            return true;
        }
        if (ResourceManager::Instance().GetResource(Resource::Wave) > a_WaveBefore &&
            IsPlayersTurn()) {
            return true;
        }
    }
    return false;
}

std::string PlaySession::PressAbilityInWave(int a_WaveBefore) {
    // Once every enemy of the wave has come, the most stand on the island at once.
    const auto isWaveOver = [this, a_WaveBefore] {
        return IsOver() || ResourceManager::Instance().GetResource(Resource::Wave) > a_WaveBefore;
    };
    AdvanceUntil([this, &isWaveOver] {
        // isWaveOver has to stay in front: it is true when there is no screen, which keeps the
        // GetScreen() after it from being null.
        return isWaveOver() || (GetScreen()->IsIn(GameViewState::PlayWave) &&
                                !WaveManager::Instance().m_IsSpawningInProgress);
    });
    // The wait ends for either reason, so the wave is tested again; a press now would fall after
    // the wave it was meant for.
    if (isWaveOver()) {
        return "ability: the wave was over first";
    }
    return "ability: " + Answer(GetScreen()->PressAbility());
}

std::vector<std::string> PlaySession::DescribeEncounter() const {
    const GameViewController* screen = GetScreen();
    return screen ? DescribeEncounterPanel(screen->GetEncounterPanel())
                  : std::vector<std::string>{"no encounter is open"};
}

bool PlaySession::IsEncounterOpen() const {
    const GameViewController* screen = GetScreen();
    return screen && screen->GetEncounterPanel().m_IsOpen;
}

bool PlaySession::OpenEncounter(const Encounter& a_Template) {
    if (!IsInBuildPhase()) {
        return false;
    }
    RunServices::Get().GetGame().RequestEncounters(a_Template, 1);
    // AdvanceUntil does not test after its last frame, so the second question catches a panel that
    // opened in exactly that one.
    return AdvanceUntil([this] { return IsEncounterOpen(); }) || IsEncounterOpen();
}

bool PlaySession::IsInBuildPhase() const {
    const GameViewController* screen = GetScreen();
    return screen && screen->IsIn(GameViewState::BuildPhase);
}

std::string PlaySession::GetActionList() {
    return DescribeScriptActions();
}

std::string PlaySession::Answer(const PressResult& a_Result) const {
    return PressTranscript::DescribeAnswer(a_Result, GetScreen());
}

std::vector<std::string> PlaySession::ApplyWithMessages(const std::string& a_Line) {
    // Totals from before the action, to be taken off those after it: 12 kills here and 20
    // afterwards make "kills 8" in the summary.
    const WaveTally before = CountWave();
    std::vector<std::string> answer = Apply(a_Line);
    const std::vector<std::string> messages = TakeMessages();
    if (answer.empty()) {
        return answer;
    }
    constexpr std::string_view kPrefix = "message: ";
    for (const std::string& message : messages) {
        // A refusal the screen also floats up is said once.
        const std::string_view text = std::string_view(message).substr(kPrefix.size());
        // The " [" makes the whole text match and not just its beginning: the message "No coins"
        // is dropped when the answer starts with "No coins [" but kept when it starts with "No
        // coins left [". The answer's first line stays the same in this loop, as messages are
        // added behind it.
        if (!answer.front().starts_with(std::string(text) + " [")) {
            answer.push_back(message);
        }
    }
    // A wave fought is summed up: what it cost and what it earned.
    if (std::find(answer.begin(), answer.end(), "wave over") != answer.end()) {
        const WaveTally after = CountWave();
        answer.push_back("summary: kills " + std::to_string(after.m_Kills - before.m_Kills) +
                         ", lives lost " + std::to_string(after.m_LivesLost - before.m_LivesLost) +
                         ", coins gained " +
                         std::to_string(after.m_CoinsGained - before.m_CoinsGained));
    }
    return answer;
}

// Gives running totals, not those of one wave, so a single tally means little without an earlier
// one to subtract. Without a score to read, all are zero.
PlaySession::WaveTally PlaySession::CountWave() {
    const Score* score =
        GameManager::HasInstance() ? GameManager::Instance().GetRunScore() : nullptr;
    return score ? WaveTally{score->m_EnemiesKilled, score->m_LivesLost, score->m_CoinsGained}
                 : WaveTally{};
}

std::vector<std::string> PlaySession::TakeMessages() {
    GameViewController* screen = GetScreen();
    if (screen != m_MessagesScreen.Get()) {
        // A new run's screen starts its own list.
        m_MessagesScreen = screen;
        m_MessagesTaken = 0;
    }
    std::vector<std::string> lines;
    if (!screen) {
        return lines;
    }
    const std::vector<std::string>& messages = screen->m_MessagesShown;
    // m_MessagesTaken is the index of the first message not passed on yet, and the loop leaves it
    // at the end of the list, so a second call returns nothing new. This relies on the screen only
    // adding to its list while it lives.
    for (; m_MessagesTaken < messages.size(); ++m_MessagesTaken) {
        lines.push_back("message: " + RichText::ToPlainText(messages[m_MessagesTaken]));
    }
    return lines;
}

// Carries out one line and returns its answer; an empty answer means the line held no action. The
// order of the checks matters: a blank line is silent even after the run, then come a run that was
// left, a run that is over and a malformed line, and none of these is recorded. An action is
// recorded before its press, so one the screen refuses is in the recording too.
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
    // A run-end action is let through during play as well; the press it leads to gives the answer.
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
    if (action == "wave") {
        // Read before the press, because both waits below take a higher counter as the sign that
        // the wave has ended.
        const int waveBefore = ResourceManager::Instance().GetResource(Resource::Wave);
        const PressResult result = screen->PressStartWave();
        if (!result.m_IsDone) {
            return {Answer(result)};
        }
        std::vector<std::string> lines;
        if (parsed.m_WithAbility) {
            // The ability goes first, while the wave is still running. Both calls get the same
            // waveBefore, so PlayWave also ends properly when the wave was over before the ability
            // could be used.
            lines.push_back(PressAbilityInWave(waveBefore));
        }
        lines.push_back(PlayWave(waveBefore) ? "wave over" : "the wave did not end");
        return lines;
    }
    if (action == "restart") {
        const PressResult result = screen->PressRestart();
        if (!result.m_IsDone) {
            return {Answer(result)};
        }
        // A fresh run of the same choice, after the screen fade.
        WaitForPlayersTurn();
        return {std::string("a new run [") + GetGameViewStateName(GetScreen()->GetState()) + "]"};
    }
    if (action == "save-quit") {
        const PressResult result = screen->PressSaveAndQuit();
        if (!result.m_IsDone) {
            return {Answer(result)};
        }
        // The wait can also end at its frame limit, so the answer asks for the screen again
        // instead of taking the exit for granted.
        AdvanceUntil([this] { return GetScreen() == nullptr; });
        return {GetScreen() ? "the run did not leave" : "saved; back on the main menu"};
    }
    // This action and "map" only look at the run: they press nothing and advance no frame.
    if (action == "encounter") {
        return DescribeEncounter();
    }
    if (action == "map") {
        return DrawIsland();
    }
    // Read before the press, which may put the group down; the waits below depend on whether one
    // was held when the action began.
    const bool wasHolding = GetHeldGroup() != nullptr;
    PressResult result;
    if (action == "move") {
        result = screen->PressMoveTo(parsed.m_Cell);
    } else if (action == "choose") {
        // Players count cards from 1 and the screen from 0, so card 1 presses index 0. A card of 0
        // would wrap to the largest size_t, so the number has to be at least 1 here.
        result = screen->PressEncounterCard(static_cast<std::size_t>(parsed.m_Card - 1));
    } else if (action == "press") {
        result = screen->PressEncounterButton(parsed.m_Label);
    } else if (const ScreenPress press = FindScreenPress(action)) {
        result = (screen->*press)();
    } else {
        // Leaves before Settle, so an unknown word costs no frame and does not shift the timing of
        // what follows.
        return {DescribeUnknownAction(action)};
    }
    // With nothing held, a move or a turn runs no frames, so recordings replay frame for frame.
    if (wasHolding || (action != "move" && action != "rotate")) {
        Settle();
    }
    // An encounter answered, or its group placed, hands on to the next one or to the turn.
    if (result.m_IsDone && (action == "choose" || action == "press" || wasHolding)) {
        // Settle has run in each of these cases. Without it the wait could end at once, on the
        // state the press was about to leave, since that counts as a player's turn too.
        WaitForPlayersTurn();
    }
    return {Answer(result)};
}

std::vector<std::string> PlaySession::ApplyAtRunEnd(const std::string& a_Action) {
    // Apply has already answered if there is no screen. Once a wait has run frames, this reference
    // may belong to a screen that is gone, so the code below asks GetScreen again.
    GameViewController& screen = *GetScreen();
    if (a_Action == "next") {
        const PressResult result = screen.PressNextUnlocks();
        return {result.m_IsDone ? RunEndText::DescribeEndScreen(screen) : Answer(result)};
    }
    if (a_Action == "continue") {
        const PressResult result = screen.PressBackToMenu();
        if (!result.m_IsDone) {
            return {Answer(result)};
        }
        if (!WaitUntilLeft()) {
            return {"the run did not leave"};
        }
        // Names the screen the game actually came to, since leaving a run need not end on the same
        // one each time.
        return {std::string("back on the ") +
                ViewManager::GetScreenName(ViewManager::Instance().GetScreen())};
    }
    // Takes whatever is neither "next" nor "continue", so a further run-end action needs its own
    // branch above this one.
    const PressResult result = screen.PressPlayAgain();
    if (!result.m_IsDone) {
        return {Answer(result)};
    }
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
    // The counter holds the waves already behind the player, so the coming one is one more: 0
    // reads "wave 1".
    lines.push_back("wave " + std::to_string(resources.GetResource(Resource::Wave) + 1) + " of " +
                    std::to_string(waves) + ": lives " + amount(Resource::Lives) + ", coins " +
                    amount(Resource::Coins) + " (+" + amount(Resource::Income) + "), bridges " +
                    amount(Resource::Bridges) + ", bombs " + amount(Resource::Bombs) + ", mana " +
                    amount(Resource::Mana));
    if (const GameViewController* screen = GetScreen()) {
        if (const std::string ability = screen->GetAbilityLabel(); !ability.empty()) {
            // The screen is const here, so the check tells whether the ability could be used, and
            // why not, without pressing it.
            const PressResult check = screen->CheckAbility();
            lines.push_back("ability: " + RichText::ToPlainText(ability) + "; " +
                            (check.m_IsDone ? std::string("ready") : check.m_Reason));
        }
    }
    if (const GameViewController* screen = GetScreen()) {
        std::vector<std::string> cards;
        // The list is empty only while the first card is added, which is how that card is told
        // apart: three cards read "A (takeable), B, C".
        for (const HandCardView& card : screen->m_HandViewer.GetCardViews()) {
            // Only the first card can ever be taken: it alone says whether it can now.
            cards.push_back(card.m_Title + (!cards.empty()      ? ""
                                            : card.m_IsTaken    ? " (taken)"
                                            : card.m_IsTakeable ? " (takeable)"
                                                                : " (not available)"));
        }
        lines.push_back("hand: " + JoinCells(cards, ", ") + "; " +
                        RichText::ToPlainText(screen->m_HandViewer.m_RerollButtonLabel));
        int number = 0;
        for (const HandCardView& card : screen->m_HandViewer.GetCardViews()) {
            lines.push_back("  card " + std::to_string(++number) + ". " +
                            DescribeCard(card.m_Card, card.m_Card.m_Refusal));
        }
    }
    AddNamesLine(lines, "relics", GameViewController::GetRelicsWorn());
    AddNamesLine(lines, "challenges", GameViewController::GetChallengesShown());
    for (const std::string& line : IslandText::DescribeRoutes(GridManager::Instance())) {
        lines.push_back(line);
    }
    int lane = 0;
    for (const Path* path : GridManager::Instance().GetPaths()) {
        // Lanes count from 0 in the order of GetPaths, unlike the cards above, which count from 1.
        lines.push_back("lane " + std::to_string(lane++) + " sends " +
                        WavePreview::Describe(*path));
    }
    if (const std::vector<std::string> pickups =
            IslandText::DescribePickups(GridManager::Instance());
        !pickups.empty()) {
        lines.push_back("pickups: " + JoinCells(pickups, ", "));
    }
    for (const std::string& line : IslandText::DescribeBlueprints(GridManager::Instance())) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> PlaySession::DrawIsland() const {
    // The held group is passed on as it is, null included, so the drawing has to cope with none.
    std::vector<std::string> lines =
        IslandText::DrawIslandForPlayer(GridManager::Instance(), GetHeldGroup());
    if (const TileGroup* held = GetHeldGroup()) {
        lines.push_back("holding " + held->GetName() + " at " +
                        IslandText::FormatCell(held->m_Origin));
    }
    return lines;
}

bool PlaySession::StartRecording(const std::string& a_File) {
    // Finishes an earlier recording, as a stream that is still open cannot open another file. With
    // nothing open this sets the fail bit, but a successful open clears it, so the result below
    // speaks for the new file alone.
    m_Recording.close();
    m_Recording.open(a_File, std::ios::trunc);
    // The flush makes the header reach the file now, so one that opens but cannot be written to
    // shows in the returned value.
    m_Recording << FormatReplayHeader(m_Choice) << std::endl;
    return static_cast<bool>(m_Recording);
}

std::string PlaySession::FormatReplayHeader(const NamedRunChoice& a_Choice) {
    // A daily run is the island of its day: the day goes with it, so it replays on any other.
    const std::string date =
        a_Choice.m_Mode == "Daily"
            ? " date " + (a_Choice.m_Date.empty()
                              ? platform::WallClock::FormatDate(platform::WallClock::Now())
                              : a_Choice.m_Date)
            : "";
    // Names and values alternate in a fixed order that the reader of a recording has to share. The
    // date comes last and only for a daily run; in other modes it is left out even when one was
    // chosen.
    return "# replay mode " + a_Choice.m_Mode + " guild " + a_Choice.m_Guild + " campaign " +
           a_Choice.m_Campaign + " seed " + std::to_string(a_Choice.m_Seed) + date;
}

// Covers the state of the whole game and not just this session, so a hash meant for comparison has
// to be taken before the engine is reset.
std::string PlaySession::GetStateHash() const {
    return GameStateHash::FormatHash(GameStateHash::HashGameState());
}

void PrintLines(const std::vector<std::string>& a_Lines) {
    for (const std::string& line : a_Lines) {
        std::printf("%s\n", line.c_str());
    }
    // One flush for the whole block, so a program reading through a pipe has the full answer
    // before the session waits for its next action.
    std::fflush(stdout);
}
