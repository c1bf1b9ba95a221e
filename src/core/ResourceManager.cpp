/*
 * Holds the amounts of a run's resources in m_Inventory and applies the rules that follow from a
 * change. AddResource is the path for changes during play: it may ignore or convert the change,
 * then it stores the sum, runs the effects of that resource, raises the loss hook, clamps the
 * amount and notifies the listeners. SetResource writes an amount directly, without those rules.
 * Hooks may change resources or end the run in the middle of a change, so amounts are read again
 * after them and m_RunCount tells whether the run is still the same.
 */
#include "core/ResourceManager.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/ResourceListener.h"
#include "core/Score.h"
#include "core/StatsManager.h"
#include "platform/Localisation.h"

namespace {

constexpr int kStartMaxMana = 5;

// The result is clamped afterwards; the sum itself must not overflow on the way there.
int AddSaturated(int a_Value, int a_Amount) {
    // Added in the wider type, so the largest int plus 1 stays at the largest int instead of
    // overflowing.
    const long long sum = static_cast<long long>(a_Value) + a_Amount;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void ShowMessage(std::string_view a_Table, std::string_view a_Key) {
    const std::string text = platform::Localisation::Get().GetString(a_Table, a_Key);
    ResourceListener::ForEach(
        [&text](ResourceListener& a_Listener) { a_Listener.OnFloatingMessage(text); });
}

void PlaySound(bool a_PlaySounds, ResourceSound a_Sound) {
    if (a_PlaySounds) {
        ResourceListener::ForEach(
            [a_Sound](ResourceListener& a_Listener) { a_Listener.OnResourceSound(a_Sound); });
    }
}

void RefreshDisplay() {
    ResourceListener::ForEach(
        [](ResourceListener& a_Listener) { a_Listener.OnResourceDisplayChanged(); });
}

void RefreshRerollCost() {
    ResourceListener::ForEach(
        [](ResourceListener& a_Listener) { a_Listener.OnRerollCostChanged(); });
}

void NotifyResourcesChanged() {
    ResourceListener::ForEach(
        [](ResourceListener& a_Listener) { a_Listener.OnResourcesChanged(); });
}

// Score counters are written only while a run's score exists, asked for at each write.
template <class F>
void RecordScore(F&& a_Record) {
    if (Score* score = ResourceListener::FindRunScore()) {
        a_Record(*score);
    }
}

}  // namespace

void ResourceManager::Reset() {
    m_Inventory.clear();
    m_GuildType.reset();
    // Lets a change that is still running notice that its run was reset under it; see
    // RaiseGameOver.
    ++m_RunCount;
}

void ResourceManager::AddStartingResources(const Guild& a_Guild) {
    m_StartLives = a_Guild.m_StartLives;
    m_StartMaxLives = a_Guild.m_StartLivesMax;
    m_StartCoins = a_Guild.m_StartCoins;
    m_StartBridges = a_Guild.m_StartBridges;
    m_StartFreeNextTiles = a_Guild.m_StartFreeNextTiles;
    m_StartBombs = a_Guild.m_StartBombs;
    m_BonusIncome = a_Guild.m_BonusIncome;
    m_GuildType = a_Guild.m_GuildType;

    // SetResource is used because these are not gains: they must not count in the score or play
    // sounds, and a guild that converts lives and bridges into bombs still starts with both.
    SetResource(Resource::Coins, m_StartCoins);
    SetResource(Resource::MaxLives, m_StartMaxLives);
    SetResource(Resource::Lives, m_StartLives);
    SetResource(Resource::Income, m_BonusIncome);
    // After a Reset the income cap reads as 0 until this call, so the income computed by the calls
    // above is held down to 0 at most. From here on it is worked out against the real cap.
    SetResource(Resource::MaxIncome, m_StartMaxIncome);
    SetResource(Resource::Bridges, m_StartBridges);
    SetResource(Resource::Bombs, m_StartBombs);
    SetResource(Resource::FreeNextTiles, m_StartFreeNextTiles);
    SetResource(Resource::Wave, 0);
    SetResource(Resource::Mana, 0);
    SetResource(Resource::MaxMana, kStartMaxMana);
    m_Inventory[Resource::Income] = CalculateIncome();
}

void ResourceManager::AddResource(Resource a_Resource, int a_Amount, bool a_PlaySounds,
                                  bool a_TriggerLifeLostScore) {
    // Gives the resource an entry even when the change is ignored or converted below; an existing
    // amount is kept.
    m_Inventory.try_emplace(a_Resource, 0);
    // While invincible, a loss of lives ends here, before the sound, the score and the loss hooks.
    if (a_Amount < 0 && a_Resource == Resource::Lives &&
        StatsManager::Instance().m_Stats.m_InvincibleForWaves > 0) {
        return;
    }
    // Converted gains also stop here, so they reach neither the lives and bridges nor their sounds
    // and score counters.
    if (IsConvertedIntoBombs(a_Resource, a_Amount)) {
        ConvertIntoBombs(a_Resource, a_Amount);
        return;
    }

    // Kept for ApplyLivesChange, which needs the old amount to tell a fall to zero from a loss at
    // zero.
    const int before = GetResource(a_Resource);
    m_Inventory[a_Resource] = AddSaturated(before, a_Amount);

    switch (a_Resource) {
        case Resource::Coins:
            ApplyCoinsChange(a_Amount, a_PlaySounds);
            break;
        case Resource::Lives:
            // False means the run ended inside a hook, so the remaining steps must not touch the
            // inventory or notify anyone.
            if (!ApplyLivesChange(before, a_Amount, a_PlaySounds, a_TriggerLifeLostScore)) {
                return;
            }
            break;
        case Resource::Bridges:
            if (a_Amount > 0) {
                PlaySound(a_PlaySounds, ResourceSound::BridgeGained);
            }
            break;
        case Resource::Wave:
            RecordScore([a_Amount](Score& a_Score) { a_Score.m_WaveReached += a_Amount; });
            break;
        case Resource::Mana:
            // Mana has its own cap besides the general one: with 4 of 5 mana, a gain of 3 gives 7
            // and is cut back to 5.
            if (GetResource(Resource::Mana) > GetResource(Resource::MaxMana)) {
                SetResource(Resource::Mana, GetResource(Resource::MaxMana));
            }
            break;
        case Resource::FreeNextTiles:
            RefreshRerollCost();
            break;
        default:
            break;
    }

    if (a_Amount < 0) {
        ResourceListener::ForEach([a_Resource, a_Amount](ResourceListener& a_Listener) {
            a_Listener.OnResourceLost(a_Resource, a_Amount);
        });
    }
    // The wave counter is no stock the player holds: an endless run plays on past the cap.
    const int cap =
        a_Resource == Resource::Wave ? std::numeric_limits<int>::max() : m_MaxResourceCount;
    // The amount is read again because the hooks above may have changed it. Taking 5 from 3 coins
    // stores -2 first and becomes 0 here.
    m_Inventory[a_Resource] = std::clamp(GetResource(a_Resource), 0, cap);
    // Raised after the clamp, so these listeners do not see a negative or excess amount from this
    // change.
    NotifyResourcesChanged();
    RefreshDisplay();
}

void ResourceManager::SetResource(Resource a_Resource, int a_Amount) {
    // Stored as given, without a clamp, and OnResourcesChanged is not raised.
    m_Inventory[a_Resource] = a_Amount;
    // Income follows from the coins, the bonus and the cap, any of which may just have changed. An
    // amount passed for Income itself is replaced here too.
    m_Inventory[Resource::Income] = CalculateIncome();
    RefreshDisplay();
    RefreshRerollCost();
}

int ResourceManager::GetResource(Resource a_Resource) const {
    // Looked up without inserting: a resource that was never set reads as 0.
    const auto found = m_Inventory.find(a_Resource);
    return found != m_Inventory.end() ? found->second : 0;
}

int ResourceManager::CalculateIncome() const {
    // Each full ten coins add 1: with a bonus of 3, 47 coins give 3 + 4 = 7, or the cap if that is
    // lower.
    return std::min(m_BonusIncome + GetResource(Resource::Coins) / 10,
                    GetResource(Resource::MaxIncome));
}

std::string ResourceManager::GetResourceIconString(Resource a_Resource) {
    switch (a_Resource) {
        case Resource::Coins:
            return "<sprite=1>";
        case Resource::Lives:
            return "<sprite=0>";
        case Resource::Bridges:
            return "<sprite=3>";
        case Resource::Wave:
            return "<sprite=2>";
        case Resource::Mana:
            return "<sprite=5>";
        case Resource::Bombs:
            return "<sprite=8>";
        default:
            return {};
    }
}

std::string ResourceManager::GetFormattedResouceString(Resource a_Resource) const {
    // Resources without an icon, such as Income, give just the number.
    return GetResourceIconString(a_Resource) + std::to_string(GetResource(a_Resource));
}

bool ResourceManager::IsConvertedIntoBombs(Resource a_Resource, int a_Amount) const {
    // An unset guild type compares unequal, so nothing is converted after a Reset until a guild is
    // applied. Losses are never converted.
    return m_GuildType == Guild::Type::Cannoneers && a_Amount > 0 &&
           (a_Resource == Resource::Lives || a_Resource == Resource::Bridges);
}

void ResourceManager::ConvertIntoBombs(Resource a_Resource, int a_Amount) {
    // The conversion is the guild's perk, so no cap applies to it.
    m_Inventory[Resource::Bombs] = AddSaturated(GetResource(Resource::Bombs), a_Amount);
    RefreshDisplay();
    NotifyResourcesChanged();
    const std::string amount = std::to_string(a_Amount);
    // Each life or bridge becomes one bomb, so the same number stands beside both icons.
    const std::string text =
        platform::Localisation::Get().GetString("Campaigns", "Guild_Cannoneers_Prompt") + ": " +
        GetResourceIconString(a_Resource) + amount + " <sprite=9>" +
        GetResourceIconString(Resource::Bombs) + amount;
    ResourceListener::ForEach(
        [&text](ResourceListener& a_Listener) { a_Listener.OnFloatingMessage(text); });
}

void ResourceManager::ApplyCoinsChange(int a_Amount, bool a_PlaySounds) {
    if (a_Amount <= 0) {
        PlaySound(a_PlaySounds, ResourceSound::CoinLost);
        // The amount is zero or negative here, so subtracting it makes the counter grow: spending
        // 5 adds 5.
        RecordScore([a_Amount](Score& a_Score) { a_Score.m_CoinsSpent -= a_Amount; });
    } else {
        PlaySound(a_PlaySounds, ResourceSound::CoinGained);
        RecordScore([a_Amount](Score& a_Score) { a_Score.m_CoinsGained += a_Amount; });
    }
    // The coins are already updated but the stored income is still the old one, so comparing the
    // two shows which way it moved. With no bonus and a high enough cap, going from 19 to 20 coins
    // raises it from 1 to 2, while 20 to 25 shows no message.
    const int income = CalculateIncome();
    if (income < GetResource(Resource::Income)) {
        ShowMessage("UI", "UI_Prompt_IncomeDecreased");
    } else if (income > GetResource(Resource::Income)) {
        ShowMessage("UI", "UI_Prompt_IncomeIncreased");
    }
    m_Inventory[Resource::Income] = income;
}

// Applies the effects of a change that is already stored in the inventory. Returns false only when
// the game over it raised ended this run, and the caller must then stop.
bool ResourceManager::ApplyLivesChange(int a_Before, int a_Amount, bool a_PlaySounds,
                                       bool a_TriggerLifeLostScore) {
    // Comes first, so the hooks below see lives within the maximum.
    if (GetResource(Resource::Lives) > GetResource(Resource::MaxLives)) {
        m_Inventory[Resource::Lives] = GetResource(Resource::MaxLives);
        ShowMessage("UI", "UI_Error_MaxLivesReached");
    }
    if (a_Amount >= 0) {
        RecordScore([a_Amount](Score& a_Score) { a_Score.m_LivesGained += a_Amount; });
        PlaySound(a_PlaySounds, ResourceSound::LifeGained);
        return true;
    }

    PlaySound(a_PlaySounds, ResourceSound::LifeLost);
    ResourceListener::ForEach(
        [a_Amount](ResourceListener& a_Listener) { a_Listener.OnLivesLost(a_Amount); });
    // Read after OnLivesLost, so a listener that gave lives back in that hook can still prevent
    // the game over.
    if (GetResource(Resource::Lives) <= 0) {
        m_Inventory[Resource::Lives] = 0;
        // Only the fall to zero ends the run; a later loss in the same frame must not end it twice.
        if (a_Before > 0 && !RaiseGameOver()) {
            return false;
        }
    }
    if (a_TriggerLifeLostScore) {
        // Not reached when the run was torn down above, so the loss is not written to the score of
        // a later run.
        RecordScore([a_Amount](Score& a_Score) { a_Score.m_LivesLost -= a_Amount; });
    }
    return true;
}

bool ResourceManager::RaiseGameOver() {
    // Remembered before the hooks, because Reset raises the count. Reading the members afterwards
    // relies on listeners destroying this manager through the scene and not freeing it at once.
    const int run = m_RunCount;
    ResourceListener::ForEach([](ResourceListener& a_Listener) { a_Listener.OnGameOver(); });
    // A listener may tear the run down at once (destroying this manager or resetting it); the
    // rest of the change then belongs to a run that is gone.
    return !IsDestroyed() && m_RunCount == run;
}
