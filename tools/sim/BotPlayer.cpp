#include "BotPlayer.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "PlacementSearch.h"
#include "PlaySession.h"
#include "WaveTrial.h"
#include "combat/TileTower.h"
#include "core/ResourceManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridManager.h"
#include "modifiers/AbilityManager.h"
#include "presentation/EncounterPanel.h"
#include "presentation/GameViewController.h"
#include "presentation/HandViewer.h"
#include "presentation/ViewManager.h"

namespace {

// Cards taken in one build phase at most.
constexpr int kBotCardsPerTurn = 6;
// Actions spent answering popups and encounters before the build phase is given up on.
constexpr int kBotPopupActions = 24;
// Placements tried against the coming wave for each card: the best rated ones.

const GameViewController* BotGetScreen() {
    return ViewManager::HasInstance() ? ViewManager::Instance().GetGameViewController() : nullptr;
}

const TileGroup* BotGetHeldGroup() {
    return GameManager::HasInstance() ? GameManager::Instance().m_TileGroupToBePlaced.Get()
                                      : nullptr;
}

}  // namespace

const char* BotPlayer::GetOutcomeName(Outcome a_Outcome) {
    switch (a_Outcome) {
        case Outcome::Victory:
            return "victory";
        case Outcome::Defeat:
            return "defeat";
        case Outcome::Stopped:
            return "stopped";
        case Outcome::Stuck:
            break;
    }
    return "stuck";
}

std::string BotPlayer::Act(const std::string& a_Action, bool a_Trial) {
    const std::vector<std::string> answer = m_Session.Apply(a_Action);
    if (m_Trace && !a_Trial) {
        std::printf("> %s\n", a_Action.c_str());
        for (const std::string& line : answer) {
            std::printf("  %s\n", line.c_str());
        }
    }
    // A tutorial opens as the player goes on (the training's own); the bot reads it and closes
    // it, and the next one that opens then.
    constexpr int kBotTutorialsInARow = 10;
    for (int tutorial = 0; !a_Trial && a_Action != "close" && tutorial < kBotTutorialsInARow;
         ++tutorial) {
        const GameViewController* screen = BotGetScreen();
        if (!screen || !screen->IsIn(GameViewState::ShowTutorial)) {
            break;
        }
        Act("close");
    }
    return answer.empty() ? std::string() : answer.back();
}

bool BotPlayer::CanUseAbilityInWave() {
    if (!AbilityManager::HasInstance()) {
        return false;
    }
    const Ability* ability = AbilityManager::Instance().GetCurrentAbility();
    if (!ability) {
        return false;
    }
    // Mana comes only as a wave ends: what there is now is what the wave will have.
    return ability->IsAvailableIn(Ability::Availability::Wave) &&
           ResourceManager::Instance().GetResource(Resource::Mana) >= ability->m_ManaCost;
}

bool BotPlayer::IsOver() const {
    return m_Session.IsOver();
}

bool BotPlayer::CanSkip() const {
    const GameViewController* screen = BotGetScreen();
    return screen && screen->m_HandViewer.CanSkip();
}

const RunEndReport* BotPlayer::EndRun() {
    if (!IsOver() && ReachBuildPhase()) {
        Act("options");
        // Asked, then answered.
        Act("abandon");
        Act("abandon");
    }
    return m_Session.GetRunEndReport();
}

bool BotPlayer::PassEndScreen() {
    // One action a page; a run opens far fewer items than this.
    constexpr int kMaxPages = 100;
    for (int page = 0; page < kMaxPages && IsOver() && !m_Session.HasLeftRun(); ++page) {
        const GameViewController* screen = BotGetScreen();
        Act(screen && screen->m_Display.m_NextUnlocksButton ? "next" : "continue");
    }
    return m_Session.HasLeftRun();
}

bool BotPlayer::AnswerEncounter() {
    const GameViewController* screen = BotGetScreen();
    const EncounterPanelView panel = screen->GetEncounterPanel();
    if (!panel.m_IsOpen) {
        // Hidden for its tile group: placed where it fits, else put back.
        if (BotGetHeldGroup() && !PlaceHeldGroup()) {
            Act("cancel");
            m_IsEncounterCardRefused = true;
        }
        return true;
    }
    // The first card it can pay for; one whose group fitted nowhere is not taken again.
    for (std::size_t i = 0; i < panel.m_Cards.size() && !m_IsEncounterCardRefused; ++i) {
        const RewardCardView& card = panel.m_Cards[i];
        if (!card.m_IsTaken && card.m_IsAffordable && card.m_IsAvailable) {
            Act("choose " + std::to_string(i + 1));
            return true;
        }
    }
    for (const EncounterPanelView::Button& button : panel.m_Buttons) {
        if (button.m_IsAvailable) {
            m_IsEncounterCardRefused = false;
            Act("press " + button.m_Label);
            return true;
        }
    }
    return false;
}

bool BotPlayer::ReachBuildPhase() {
    // Tutorials and popups are closed; encounters are answered, one action at a time.
    static const char* const kAnswers[] = {"close", "escape"};
    int closes = 0;
    for (int action = 0; action < kBotPopupActions; ++action) {
        const GameViewController* screen = BotGetScreen();
        if (!screen || IsOver()) {
            return false;
        }
        if (screen->IsIn(GameViewState::BuildPhase)) {
            return true;
        }
        const bool inEncounter = screen->IsIn(GameViewState::Encounter) ||
                                 (screen->IsIn(GameViewState::PlaceTileGroup) && BotGetHeldGroup());
        if (!inEncounter || !AnswerEncounter()) {
            Act(kAnswers[closes++ % std::size(kAnswers)]);
        }
    }
    return false;
}

bool BotPlayer::PlayTurn(RunReport& a_Report) {
    if (!ReachBuildPhase()) {
        a_Report.m_Reason = "no build phase to play";
        return false;
    }
    if (m_Session.m_OnBuildPhaseReached) {
        m_Session.m_OnBuildPhaseReached();
    }
    for (int card = 0; card < kBotCardsPerTurn; ++card) {
        Act("take");
        if (!BotGetHeldGroup()) {
            break;
        }
        // A card that fits is placed, one that does not is put back; either way the next card
        // comes whenever the hand lets it be skipped to, spending coins left over (fewer waves
        // were reached when some were kept back).
        if (!PlaceHeldGroup()) {
            Act("cancel");
        }
        // A placement can open an encounter (a dig site's copy): it is answered first.
        if (!BotGetHeldGroup() && !ReachBuildPhase()) {
            a_Report.m_Reason = "no build phase after a placement";
            return false;
        }
        if (BotGetHeldGroup() || !CanSkip()) {
            break;
        }
        Act("skip");
    }
    if (BotGetHeldGroup()) {
        Act("cancel");
    }
    // Last in the build phase: what the ability lays down must not take the cards' cells.
    if (BotGetScreen()->CheckAbility().m_IsDone) {
        Act("ability");
    }
    m_WaveFought = ResourceManager::Instance().GetResource(Resource::Wave) + 1;
    const std::string answer = Act(CanUseAbilityInWave() ? "wave ability" : "wave");
    if (m_Trace) {
        for (const std::string& line : m_Session.DescribeTurn()) {
            std::printf("%s\n", line.c_str());
        }
        for (const std::string& line : m_Session.DrawIsland()) {
            std::printf("%s\n", line.c_str());
        }
    }
    if (answer != "wave over") {
        a_Report.m_Reason = "wave " + std::to_string(m_WaveFought) + ": " + answer;
        return false;
    }
    return true;
}

bool BotPlayer::PlaceHeldGroup() {
    const TileGroup* taken = BotGetHeldGroup();
    if (!taken) {
        return false;
    }
    const PlacementSearch search(*taken);
    std::vector<Candidate> candidates;
    for (int rotation = 0; rotation < 4; ++rotation) {
        if (rotation > 0) {
            Act("rotate", true);
        }
        const TileGroup* held = BotGetHeldGroup();
        if (!held) {
            return false;
        }
        for (const GridPosition origin : PlacementSearch::GetCandidateOrigins(*held)) {
            Act("move " + std::to_string(origin.x) + " " + std::to_string(origin.y), true);
            held = BotGetHeldGroup();
            int score = 0;
            if (held && held->m_Origin == origin && search.Rate(*held, score)) {
                candidates.push_back({rotation, origin, score});
            }
        }
    }
    // Back to the turn it was taken in.
    Act("rotate", true);
    if (candidates.empty()) {
        return false;
    }
    const Candidate* best = ChooseCandidate(candidates);
    for (int rotation = 0; rotation < best->m_Rotation; ++rotation) {
        Act("rotate");
    }
    Act("move " + std::to_string(best->m_Origin.x) + " " + std::to_string(best->m_Origin.y));
    Act("place");
    return BotGetHeldGroup() == nullptr;
}

const BotPlayer::Candidate* BotPlayer::ChooseCandidate(std::vector<Candidate>& a_Candidates) {
    // The best rated first; among equals the first found, in rotation then row order.
    std::stable_sort(a_Candidates.begin(), a_Candidates.end(),
                     [](const Candidate& a_Left, const Candidate& a_Right) {
                         return a_Left.m_Score > a_Right.m_Score;
                     });
    const Candidate* best = &a_Candidates.front();
    if (a_Candidates.size() == 1 || m_Trials == 0) {
        return best;
    }
    // The best rated are tried against the coming wave; fewer lives lost, then more kills, then
    // more room left, win.
    std::optional<WaveTrial::Outcome> bestOutcome;
    const std::size_t trials =
        std::min<std::size_t>(a_Candidates.size(), static_cast<std::size_t>(m_Trials));
    for (std::size_t i = 0; i < trials; ++i) {
        const Candidate& candidate = a_Candidates[i];
        const std::optional<WaveTrial::Outcome> outcome =
            WaveTrial::Run([this, &candidate]() { return TryCandidate(candidate); });
        if (outcome && !outcome->m_IsStuck && (!bestOutcome || IsBetter(*outcome, *bestOutcome))) {
            bestOutcome = outcome;
            best = &candidate;
        }
    }
    return best;
}

bool BotPlayer::IsBetter(const WaveTrial::Outcome& a_Trial, const WaveTrial::Outcome& a_Best) {
    if (a_Trial.m_LivesLost != a_Best.m_LivesLost) {
        return a_Trial.m_LivesLost < a_Best.m_LivesLost;
    }
    if (a_Trial.m_Kills != a_Best.m_Kills) {
        return a_Trial.m_Kills > a_Best.m_Kills;
    }
    // Room to build on is what the next cards need.
    return a_Trial.m_FreeCells > a_Best.m_FreeCells;
}

WaveTrial::Outcome BotPlayer::TryCandidate(const Candidate& a_Candidate) {
    WaveTrial::Outcome outcome;
    outcome.m_IsStuck = true;
    const int livesBefore = ResourceManager::Instance().GetResource(Resource::Lives);
    const int killsBefore = ReadWave().m_EnemiesKilled;
    for (int rotation = 0; rotation < a_Candidate.m_Rotation; ++rotation) {
        Act("rotate");
    }
    Act("move " + std::to_string(a_Candidate.m_Origin.x) + " " +
        std::to_string(a_Candidate.m_Origin.y));
    Act("place");
    if (BotGetHeldGroup() || !ReachBuildPhase()) {
        return outcome;
    }
    outcome.m_FreeCells =
        static_cast<int>(GridManager::Instance().GetAllFreePositions(false, false).size());
    const std::string answer = Act("wave");
    outcome.m_IsRunOver = IsOver();
    outcome.m_IsStuck = answer != "wave over" && !outcome.m_IsRunOver;
    outcome.m_LivesLost = livesBefore - ResourceManager::Instance().GetResource(Resource::Lives);
    outcome.m_Kills = ReadWave().m_EnemiesKilled - killsBefore;
    return outcome;
}

BotPlayer::WaveReport BotPlayer::ReadWave() const {
    const ResourceManager& resources = ResourceManager::Instance();
    WaveReport report;
    report.m_Wave = m_WaveFought;
    report.m_Lives = resources.GetResource(Resource::Lives);
    report.m_Coins = resources.GetResource(Resource::Coins);
    report.m_Towers = static_cast<int>(GridManager::Instance().GetTilesOfType<TileTower>().size());
    if (GameManager::HasInstance()) {
        if (const Score* score = GameManager::Instance().GetRunScore()) {
            report.m_EnemiesKilled = score->m_EnemiesKilled;
        }
    }
    return report;
}

BotPlayer::RunReport& BotPlayer::Finish(RunReport& a_Report) const {
    if (IsOver()) {
        const GameViewController* screen = BotGetScreen();
        a_Report.m_Outcome = screen && screen->IsIn(GameViewState::GameComplete) ? Outcome::Victory
                                                                                 : Outcome::Defeat;
        a_Report.m_Reason.clear();
    } else if (a_Report.m_Outcome != Outcome::Stopped) {
        a_Report.m_Outcome = Outcome::Stuck;
    }
    a_Report.m_WaveReached = m_WaveFought;
    if (GameManager::HasInstance()) {
        if (const Score* score = GameManager::Instance().GetRunScore()) {
            a_Report.m_Score = score->CalculateScore();
        }
    }
    return a_Report;
}
