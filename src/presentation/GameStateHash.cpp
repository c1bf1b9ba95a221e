/*
 * Writes the run out as text and folds that text into one 64-bit number. DescribeGameState passes
 * a single stream through the Describe functions in a fixed order; each checks that its manager
 * exists before reading it, and the StateHash helpers spell cells, names, enums, floats and random
 * states. HashGameState hashes the finished text. Every byte counts, so a changed label, space or
 * order here changes the hash of an unchanged run, and only hashes made with the same text format
 * can be compared.
 */
#include "presentation/GameStateHash.h"

#include <bit>
#include <cstdio>
#include <sstream>
#include <type_traits>

#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
#include "platform/Json.h"
#include "presentation/GameViewController.h"
#include "presentation/ViewManager.h"

namespace {

// The start value and multiplier that 64-bit FNV-1a prescribes; with others the results would no
// longer match the standard hash.
constexpr std::uint64_t kStateHashOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kStateHashPrime = 1099511628211ull;

// The name where the content has one, else the number: a renamed value must not hide a change.
template <class E>
std::string StateHashEnum(E a_Value) {
    std::string text = std::to_string(static_cast<std::int64_t>(a_Value));
    // A named enum keeps both parts, as in Name=2, so a new name and a new number each change the
    // text. For other enums this branch is not compiled, so they need no GetEnumName.
    if constexpr (NamedEnum<E>) {
        text = std::string(GetEnumName(a_Value)) + "=" + text;
    }
    return text;
}

// Quoted: names hold spaces, and a list of two names must never read as one of three.
std::string StateHashName(const std::string& a_Name) {
    // The names A B and C give "A B" "C", where bare words would read the same as the three names
    // A, B and C.
    return '"' + a_Name + '"';
}

std::string StateHashCell(GridPosition a_Cell) {
    return std::to_string(a_Cell.x) + "," + std::to_string(a_Cell.y);
}

// Floats by their bits: no printing rule stands between two machines.
std::string StateHashFloat(float a_Value) {
    // Ten bytes are used: the f, eight hex digits and the end mark. 1.0 reads f3f800000, and 0.0
    // and -0.0 differ although they compare equal.
    char text[16];
    std::snprintf(text, sizeof(text), "f%08x", std::bit_cast<std::uint32_t>(a_Value));
    return text;
}

std::string StateHashStream(const char* a_Name, const platform::Random::State& a_State) {
    // Apart from the name a line takes 45 bytes with its end mark, so names of up to 51 characters
    // fit. A longer one would be cut off and lose the line break.
    char text[96];
    std::snprintf(text, sizeof(text), "stream %s %08x %08x %08x %08x\n", a_Name,
                  static_cast<unsigned>(a_State.s0), static_cast<unsigned>(a_State.s1),
                  static_cast<unsigned>(a_State.s2), static_cast<unsigned>(a_State.s3));
    return text;
}

// Each entry brings its own leading space, so the result goes straight after a label, and an empty
// list leaves the label alone. A null entry is a bare dash, which differs from an entry named "-"
// because names are quoted.
template <class T>
std::string StateHashNames(const std::vector<const T*>& a_List) {
    std::string text;
    for (const T* entry : a_List) {
        text += ' ';
        text += entry ? StateHashName(entry->GetName()) : std::string("-");
    }
    return text;
}

void DescribeResources(std::ostringstream& a_Out) {
    if (!ResourceManager::HasInstance()) {
        a_Out << "resources none\n";
        return;
    }
    const ResourceManager& resources = ResourceManager::Instance();
    // The loop ends at Bombs, so a resource numbered after it would stay out of the hash until the
    // bound is moved.
    a_Out << "resources";
    // Every resource by value, so an entry of 0 and no entry read the same.
    for (int resource = 0; resource <= static_cast<int>(Resource::Bombs); ++resource) {
        a_Out << ' ' << resources.GetResource(static_cast<Resource>(resource));
    }
    a_Out << " bonus-income " << resources.m_BonusIncome << '\n';
}

// Entries come in the order in which the grid lists them and are not sorted here, so two islands
// match only if their lists agree in order too. A grid that exists but is empty writes nothing,
// while a missing one writes "grid none".
void DescribeGrid(std::ostringstream& a_Out) {
    if (!GridManager::HasInstance()) {
        a_Out << "grid none\n";
        return;
    }
    const GridManager& grid = GridManager::Instance();
    for (const Tile* tile : grid.m_Tiles.GetAll()) {
        a_Out << "tile " << StateHashCell(tile->m_Position) << ' ' << StateHashEnum(tile->m_Class)
              << ' ' << StateHashName(tile->GetName()) << " rot " << tile->m_Rotation << " level "
              << tile->m_Level << " placed " << tile->m_WasPlaced << " activated "
              << tile->m_WasActivated << '\n';
    }
    for (const Ground* ground : grid.m_Grounds.GetAll()) {
        a_Out << "ground " << StateHashCell(ground->m_Position) << ' '
              << StateHashEnum(ground->m_Type) << '\n';
    }
    for (const Slot* slot : grid.m_Slots.GetAll()) {
        a_Out << "slot " << StateHashCell(slot->m_Position) << ' ' << StateHashEnum(slot->m_Type)
              << ' ' << StateHashName(slot->GetName()) << '\n';
    }
    for (const Pickup* pickup : grid.m_Pickups.GetAll()) {
        a_Out << "pickup " << StateHashCell(pickup->m_Position) << ' '
              << StateHashEnum(pickup->m_Class) << ' ' << StateHashName(pickup->GetName()) << ' '
              << StateHashEnum(pickup->m_Resource);
        // What a mystery holds decides what it pays.
        if (const std::string held = pickup->GetSaveData().m_SavedHiddenPickupName; !held.empty()) {
            // With no saved name the line ends at the resource, so "holds" appears only where
            // there is something inside.
            a_Out << " holds " << StateHashName(held);
        }
        a_Out << '\n';
    }
    for (const Blueprint* blueprint : grid.GetBlueprints()) {
        a_Out << "blueprint " << StateHashName(blueprint->GetName()) << '\n';
    }
    for (const Trap* trap : grid.m_Traps.GetAll()) {
        a_Out << "trap " << StateHashCell(trap->m_Position) << ' ' << StateHashEnum(trap->m_Class)
              << ' ' << StateHashName(trap->GetName()) << '\n';
    }
    // The number is the lane's place in the grid's list, counted from 0, and not an identity of
    // its own.
    int lane = 0;
    for (const Path* path : grid.GetPaths()) {
        a_Out << "lane " << lane++ << " crystal " << StateHashCell(path->m_Position) << " towards "
              << StateHashCell(path->m_StartDirection) << " since " << path->m_CreatedAtWave
              << " route";
        for (const TilePath* tile : path->GetPathTiles()) {
            a_Out << ' ' << StateHashCell(tile->m_Position);
        }
        a_Out << " sends";
        for (const EnemyPreset& enemy : path->m_CurrentWavePreset.m_EnemyPresets) {
            // The template's own name is used once there is a template, else the stored one, so a
            // preset reads the same before and after its template is set as long as the two names
            // agree. The coin roll is added because equal enemies with different rolls are
            // different waves.
            const std::string& name = enemy.m_EnemyTemplate ? enemy.m_EnemyTemplate->GetName()
                                                            : enemy.m_EnemyTemplateName;
            a_Out << ' ' << StateHashName(name) << ':' << StateHashFloat(enemy.m_CoinDropRoll);
        }
        a_Out << '\n';
    }
}

void DescribeHeldGroup(std::ostringstream& a_Out) {
    // No game manager and no group in hand both read "held none". For a held group the cell and
    // rotation count as well, so two runs that differ only in where it hovers get different
    // hashes.
    const TileGroup* held =
        GameManager::HasInstance() ? GameManager::Instance().m_TileGroupToBePlaced.Get() : nullptr;
    if (!held) {
        a_Out << "held none\n";
        return;
    }
    a_Out << "held " << StateHashName(held->GetName()) << " at " << StateHashCell(held->m_Origin)
          << " rot " << held->m_Rotation << '\n';
}

void DescribeHand(std::ostringstream& a_Out) {
    const GameViewController* screen =
        ViewManager::HasInstance() ? ViewManager::Instance().GetGameViewController() : nullptr;
    if (!screen) {
        a_Out << "hand none\n";
        return;
    }
    a_Out << "hand";
    // A card that carries a tile group goes by the group's name, any other by its own. A collected
    // card keeps its place and gets ":taken" after its name, so taking a card changes the text
    // without shifting the rest. An empty hand leaves the label alone, which differs from "hand
    // none".
    for (const Reward* card : screen->m_HandViewer.GetHandCards()) {
        a_Out << ' '
              << StateHashName(card->m_TileGroupTemplate ? card->m_TileGroupTemplate->GetName()
                                                         : card->GetName())
              << (card->m_WasCollected ? ":taken" : "");
    }
    a_Out << '\n';
}

void DescribeDecks(std::ostringstream& a_Out) {
    if (!ContentManager::HasInstance()) {
        a_Out << "decks none\n";
        return;
    }
    const ContentManager& content = ContentManager::Instance();
    // Bags and piles are written as they lie, so the same entries in another order count as
    // another state.
    a_Out << "categories";
    for (const TileGroup::Category category : content.m_TileGroupCategoriesBag) {
        a_Out << ' ' << StateHashEnum(category);
    }
    a_Out << '\n';
    for (const auto& [category, rarities] : content.m_RarityBags) {
        // A category whose bag is empty still gets its line, ending at the colon, and so differs
        // from a category with no bag at all.
        a_Out << "rarities " << StateHashEnum(category) << ':';
        for (const Rarity rarity : rarities) {
            a_Out << ' ' << StateHashEnum(rarity);
        }
        a_Out << '\n';
    }
    // Upcoming and deck have lines of their own, so an entry that moves from one to the other
    // changes the text though the total stays the same.
    a_Out << "upcoming" << StateHashNames(content.m_UpcomingTileGroups) << '\n';
    a_Out << "deck" << StateHashNames(content.m_DeckTileGroups) << '\n';
    a_Out << "rewards-upcoming" << StateHashNames(content.m_RewardsUpcoming) << '\n';
    a_Out << "rewards-deck" << StateHashNames(content.m_RewardsDeck) << '\n';
    a_Out << "relics" << StateHashNames(content.m_RelicStack) << '\n';
    a_Out << "unique-rewards";
    for (const std::string& name : content.m_CollectedUniqueRewards) {
        a_Out << ' ' << StateHashName(name);
    }
    a_Out << '\n';
}

void DescribeStreams(std::ostringstream& a_Out) {
    if (!GenerationManager::HasInstance()) {
        a_Out << "streams none\n";
        return;
    }
    const GenerationManager& generation = GenerationManager::Instance();
    const GenerationManager::GameState& state = generation.m_GameState;
    a_Out << "seed " << generation.m_GameSeed << " streams " << state.m_IsInitialized << '\n';
    // Each stream's four state words get a labelled line. A draw made in one run but not in the
    // other therefore shows under the stream's name, even when nothing else differs yet.
    a_Out << StateHashStream("enemy-at-turn-start", state.m_EnemyStateAtStartOfTurn)
          << StateHashStream("enemy", state.m_EnemyState)
          << StateHashStream("merchants-drop", state.m_MerchantsDropPositionState)
          << StateHashStream("slots", state.m_SlotsState)
          << StateHashStream("encounter", state.m_EncounterState)
          << StateHashStream("stack-towers", state.m_StackTowersState)
          << StateHashStream("stack-buildings", state.m_StackBuildingsState)
          << StateHashStream("stack-flags", state.m_StackFlagsState)
          << StateHashStream("stack-paths", state.m_StackPathsState)
          << StateHashStream("group-spawn", state.m_TileGroupSpawnPositionState);
}

// Records by their fields: the JSON writer orders keys and prints floats the same everywhere.
void DescribeScoreAndStats(std::ostringstream& a_Out) {
    // The score is touched only once both the manager and the score are known to be there; &* then
    // gives a plain pointer to it, so nothing is copied.
    const Score* score = GameManager::HasInstance() && GameManager::Instance().m_Score
                             ? &*GameManager::Instance().m_Score
                             : nullptr;
    a_Out << "score " << (score ? platform::ToJson(*score).dump() : std::string("none")) << '\n';
    a_Out << "stats "
          << (StatsManager::HasInstance()
                  ? platform::ToJson(StatsManager::Instance().m_Stats).dump()
                  : std::string("none"))
          << '\n';
}

}  // namespace

namespace GameStateHash {

// Each part ends what it writes with a line break, so the text of one never runs into the next and
// a comparison by lines stays aligned with the entries.
std::string DescribeGameState() {
    std::ostringstream out;
    DescribeResources(out);
    DescribeGrid(out);
    DescribeHeldGroup(out);
    DescribeHand(out);
    DescribeDecks(out);
    DescribeStreams(out);
    DescribeScoreAndStats(out);
    return out.str();
}

// Xor comes before the multiplication, which is what makes this FNV-1a and not FNV-1. The product
// wraps at 64 bits, as unsigned arithmetic is defined to do, and an empty text returns the offset
// basis.
std::uint64_t HashText(std::string_view a_Text) {
    std::uint64_t hash = kStateHashOffsetBasis;
    for (const char byte : a_Text) {
        // Where char is signed, a byte such as 0xE9 would widen to 0xFFFFFFFFFFFFFFE9 and flip the
        // upper bits of the hash; the cast keeps it at 0xE9 on every platform.
        hash ^= static_cast<unsigned char>(byte);
        hash *= kStateHashPrime;
    }
    return hash;
}

std::uint64_t HashGameState() {
    return HashText(DescribeGameState());
}

std::string FormatHash(std::uint64_t a_Hash) {
    // Sixteen digits and the end mark. Leading zeros are kept, so 255 gives 00000000000000ff and
    // all hashes have the same length.
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(a_Hash));
    return text;
}

}  // namespace GameStateHash
