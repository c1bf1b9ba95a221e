#include "BotPlayer.h"

#include <cstdio>
#include <set>
#include <utility>

#include "PlaySession.h"
#include "combat/TileTower.h"
#include "core/ResourceManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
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

// Weights of a placement's rating; the big ones decide, the small ones break near-ties.
constexpr int kBotLaneExtended = 1000;
constexpr int kBotRouteStep = 50;
constexpr int kBotOpenEnd = 60;
constexpr int kBotStockUsed = 40;
constexpr int kBotRoadCovered = 100;
constexpr int kBotNeighbour = 10;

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

std::vector<GridPosition> BotPlayer::GetCandidateOrigins(const TileGroup& a_Group) const {
    // A group must touch what is built: every origin that puts one of its tiles on a cell beside
    // the built ones, in row order so every search visits them the same way.
    std::set<std::pair<int, int>> origins;
    const std::vector<GridPosition> targets =
        GridManager::Instance().GetAllPositionsNextToExistingTiles();
    for (std::size_t i = 0; i < a_Group.m_Tiles.size(); ++i) {
        const GridPosition offset = a_Group.m_Tiles[i].m_Offset;
        for (const GridPosition target : targets) {
            const GridPosition origin = target - offset;
            origins.insert({origin.y, origin.x});
        }
    }
    std::vector<GridPosition> ordered;
    ordered.reserve(origins.size());
    for (const auto& [y, x] : origins) {
        ordered.push_back(GridPosition{x, y});
    }
    return ordered;
}

bool BotPlayer::RateHeldGroup(const TileGroup& a_Group, int& a_Score) const {
    const TileGroup::PlacementResult result = a_Group.CanTileGroupBePlaced();
    // A placement that cuts a road end off would stop a lane from growing.
    if (!result.m_CanBePlaced || result.m_Error == TileGroup::PlacementError::BlockingPath) {
        return false;
    }
    const GridManager& grid = GridManager::Instance();
    const std::vector<Tile*> tiles = a_Group.GetTiles();
    int score = -kBotStockUsed * (result.m_NumBridgesNeeded + result.m_NumBombsNeeded);

    // Roads: only worth it where a lane's route runs on through the group, the longer the
    // better; no lane may come out shorter.
    bool anyRoad = false;
    for (const Tile* tile : tiles) {
        anyRoad = anyRoad || tile->IsRoad();
    }
    int lanesExtended = 0;
    int routeGain = 0;
    int openEnds = 0;
    std::set<std::pair<int, int>> routeCells;
    for (const Path* path : grid.GetPaths()) {
        // The crystal's own cell is where enemies leave the road: a shot there comes too late.
        for (const TilePath* routeTile : path->GetPathTiles()) {
            if (routeTile->m_Position != path->m_Position) {
                routeCells.insert({routeTile->m_Position.y, routeTile->m_Position.x});
            }
        }
        if (!anyRoad) {
            continue;
        }
        const GridManager::RouteReach after = grid.GetRouteReach(*path, tiles);
        const int gain = after.m_Length - grid.GetRouteReach(*path, {}).m_Length;
        if (gain < 0) {
            return false;
        }
        if (gain > 0) {
            ++lanesExtended;
            openEnds += after.m_EndsOnFreeGround ? 1 : 0;
        }
        routeGain += gain;
    }
    // Bridges and bombs are kept for the roads: elsewhere they buy nothing a lane needs.
    const bool usesStock = result.m_NumBridgesNeeded > 0 || result.m_NumBombsNeeded > 0;
    if (anyRoad ? lanesExtended == 0 : usesStock) {
        return false;
    }
    score += kBotLaneExtended * lanesExtended + kBotRouteStep * routeGain + kBotOpenEnd * openEnds;

    // Towers: the cells of lane routes their ranges cover.
    bool anyTower = false;
    std::set<std::pair<int, int>> covered;
    for (const Tile* tile : tiles) {
        const auto* tower = dynamic_cast<const TileTower*>(tile);
        if (!tower) {
            continue;
        }
        anyTower = true;
        const Range* range = tower->GetRange() ? tower->GetRange() : tower->GetTypeRange();
        if (!range) {
            continue;
        }
        for (const GridPosition cell : range->GetWorldSpaceRangePositions(*tower)) {
            if (routeCells.count({cell.y, cell.x}) > 0) {
                covered.insert({cell.y, cell.x});
            }
        }
    }
    score += kBotRoadCovered * static_cast<int>(covered.size());

    // Everything else: close to what is built.
    if (!anyRoad && !anyTower) {
        for (const Tile* tile : tiles) {
            for (const GridPosition cell :
                 GridManager::GetAdjacentPositions(tile->m_Position, false)) {
                if (grid.GetTileByPosition(cell)) {
                    score += kBotNeighbour;
                }
            }
        }
    }
    a_Score = score;
    return true;
}

bool BotPlayer::PlaceHeldGroup() {
    std::vector<Candidate> candidates;
    for (int rotation = 0; rotation < 4; ++rotation) {
        if (rotation > 0) {
            Act("rotate", true);
        }
        const TileGroup* held = BotGetHeldGroup();
        if (!held) {
            return false;
        }
        for (const GridPosition origin : GetCandidateOrigins(*held)) {
            Act("move " + std::to_string(origin.x) + " " + std::to_string(origin.y), true);
            held = BotGetHeldGroup();
            int score = 0;
            if (held && held->m_Origin == origin && RateHeldGroup(*held, score)) {
                candidates.push_back({rotation, origin, score});
            }
        }
    }
    // Back to the turn it was taken in.
    Act("rotate", true);
    if (candidates.empty()) {
        return false;
    }
    // The best score; among equals the first found, in rotation then row order.
    const Candidate* best = &candidates.front();
    for (const Candidate& candidate : candidates) {
        if (candidate.m_Score > best->m_Score) {
            best = &candidate;
        }
    }
    for (int rotation = 0; rotation < best->m_Rotation; ++rotation) {
        Act("rotate");
    }
    Act("move " + std::to_string(best->m_Origin.x) + " " + std::to_string(best->m_Origin.y));
    Act("place");
    return BotGetHeldGroup() == nullptr;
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
