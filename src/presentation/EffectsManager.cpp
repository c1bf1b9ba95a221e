/*
 * Starts, holds and retires the short visual effects. The Play methods store records stamped with
 * Now, the particle ones through Burst, and OnFrame has RemoveExpired drop those whose time has
 * passed. The vignette is one start time and one colour instead of a list, so playing it again
 * restarts it. Random looks share m_Random, so adding, removing or reordering a draw changes the
 * look of later effects.
 */
#include "presentation/EffectsManager.h"

#include <algorithm>

#include "combat/Enemy.h"
#include "core/ResourceManager.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "presentation/EffectTimings.h"

namespace {

constexpr platform::Vec3 kFirstMessagePosition{0.0f, 2.5f, -5.0f};
constexpr float kMessageBaseSeconds = 1.5f;
// Added to the base, the draw gives a message a life of about 1.4 to 1.75 seconds.
constexpr float kMessageLeastExtra = -0.1f;
constexpr float kMessageMostExtra = 0.25f;
constexpr float kPopupMostExtra = 0.15f;
constexpr float kPopupMostDrift = 0.2f;
constexpr float kCellHeight = 0.02f;
constexpr float kDragHeight = 0.2f;
constexpr float kCrystalBurstHeight = 0.3f;
constexpr float kSweepHeight = 0.05f;

// The look of a kind's particles when the caller gives no colour.
platform::Colour GetBurstColour(BurstKind a_Kind) {
    switch (a_Kind) {
        case BurstKind::Hit:
            return {1.0f, 0.95f, 0.6f, 1.0f};
        case BurstKind::LifeLoss:
        case BurstKind::CrystalDamage:
        case BurstKind::CrystalDamageCentre:
            return {1.0f, 0.25f, 0.2f, 1.0f};
        case BurstKind::Ice:
            return {0.6f, 0.85f, 1.0f, 1.0f};
        case BurstKind::EnemySpawn:
        case BurstKind::WaveSpawn:
            return {0.75f, 0.5f, 1.0f, 1.0f};
        case BurstKind::TileDestruction:
        case BurstKind::PlacementDust:
        case BurstKind::Placement:
            return {0.8f, 0.7f, 0.5f, 1.0f};
        case BurstKind::TileSellOff:
            return {1.0f, 0.85f, 0.3f, 1.0f};
        // Kinds without a tint of their own come out white, such as Tap and Shockwave.
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

platform::Vec3 CellPoint(GridPosition a_Cell, float a_Height) {
    return GridManager::GridToWorldPosition(a_Cell, a_Height);
}

}  // namespace

const char* GetBurstKindName(BurstKind a_Kind) {
    switch (a_Kind) {
        case BurstKind::TileDrag:
            return "TileDrag";
        case BurstKind::Tap:
            return "Tap";
        case BurstKind::PathSweep:
            return "PathSweep";
        case BurstKind::Placement:
            return "Placement";
        case BurstKind::PlacementDust:
            return "PlacementDust";
        case BurstKind::LifeLoss:
            return "LifeLoss";
        case BurstKind::TileDestruction:
            return "TileDestruction";
        case BurstKind::TileSellOff:
            return "TileSellOff";
        case BurstKind::CrystalDamage:
            return "CrystalDamage";
        case BurstKind::CrystalDamageCentre:
            return "CrystalDamageCentre";
        case BurstKind::Shockwave:
            return "Shockwave";
        case BurstKind::EnemySpawn:
            return "EnemySpawn";
        case BurstKind::WaveSpawn:
            return "WaveSpawn";
        case BurstKind::Ice:
            return "Ice";
        case BurstKind::BallistaImpact:
            return "BallistaImpact";
        case BurstKind::Hit:
            return "Hit";
        case BurstKind::Death:
            return "Death";
        case BurstKind::BlinkGhost:
            return "BlinkGhost";
    }
    // Reached only by a value that matches none of the enumerators above.
    return "?";
}

double EffectsManager::Now() {
    return platform::Clock::Get().GetTotalFrameTime();
}

void EffectsManager::OnFrame(float /*a_FrameTime*/) {
    RemoveExpired();
}

void EffectsManager::PlayFloatingMessage(const std::string& a_Message, bool a_AllowDuplicates) {
    // Only messages still in the list count as duplicates, so the same text can show again once
    // the earlier one has expired. The comparison is on the exact text.
    if (!a_AllowDuplicates && std::any_of(m_FloatingMessages.begin(), m_FloatingMessages.end(),
                                          [&a_Message](const FloatingMessage& a_Shown) {
                                              return a_Shown.m_Text == a_Message;
                                          })) {
        return;
    }
    FloatingMessage message;
    message.m_Id = m_NextMessageId++;
    message.m_Text = a_Message;
    message.m_Position = kFirstMessagePosition;
    // The list size before adding sets the height: with two messages shown, the third starts at
    // 2.5 - 2 * 0.8 = 0.9. The position is set once, so removing a message does not move the
    // others.
    message.m_Position.y -=
        m_FloatingMessagesPadding * static_cast<float>(m_FloatingMessages.size());
    message.m_Duration =
        kMessageBaseSeconds + m_Random.Range(kMessageLeastExtra, kMessageMostExtra);
    message.m_StartSeconds = Now();
    m_FloatingMessages.push_back(std::move(message));
}

void EffectsManager::DestroyFloatingMessage(const FloatingMessage& a_FloatingMessage) {
    // The id is copied first because the argument may refer to an element of this very list, which
    // erasing moves or destroys while the predicate still runs.
    const std::uint32_t id = a_FloatingMessage.m_Id;
    std::erase_if(m_FloatingMessages,
                  [id](const FloatingMessage& a_Shown) { return a_Shown.m_Id == id; });
}

void EffectsManager::PlayResourceCollectionEffect(Resource a_Resource, int a_Amount,
                                                  platform::Vec3 a_StartPosition) {
    platform::Random& random = m_Random;
    ResourcePopup popup;
    popup.m_Text = std::to_string(a_Amount) + ResourceManager::GetResourceIconString(a_Resource);
    popup.m_WorldPosition = a_StartPosition;
    // The extra lengthens the pop-up's life from 0.8 to at most 0.95 seconds and is kept in the
    // record, because both its curve and its removal need the same value. The sign of the drift
    // picks the side.
    popup.m_ExtraSeconds = random.Range(0.0f, kPopupMostExtra);
    popup.m_Drift = random.Range(-kPopupMostDrift, kPopupMostDrift);
    popup.m_StartSeconds = Now();
    m_ResourcePopups.push_back(std::move(popup));
}

void EffectsManager::PlayLifeLossVignetteEffect() {
    // While the run is invincible a leak shows no frame; one already running is left to finish.
    if (IsRunInvincible()) {
        return;
    }
    // A temporary Path supplies the default lane colour, so the frame does not take the colour of
    // the lane that leaked.
    m_VignetteColour = Path().m_Color;
    m_VignetteStartSeconds = Now();
}

void EffectsManager::PlayPathEffect(const std::vector<platform::Vec3>& a_TilePoints,
                                    platform::Colour a_Color) {
    if (a_TilePoints.empty()) {
        return;
    }
    const platform::Vec3 lift{0.0f, kSweepHeight, 0.0f};
    PathSweep sweep;
    sweep.m_Colour = a_Color;
    sweep.m_StartSeconds = Now();
    for (std::size_t i = 0; i < a_TilePoints.size(); ++i) {
        sweep.m_Points.push_back(a_TilePoints[i] + lift);
        // A midpoint goes between neighbours, so n tiles give 2n - 1 points: three tiles give
        // five. The last tile has no neighbour after it, hence the check.
        if (i + 1 < a_TilePoints.size()) {
            sweep.m_Points.push_back((a_TilePoints[i] + a_TilePoints[i + 1]) * 0.5f + lift);
        }
    }
    m_PathSweeps.push_back(std::move(sweep));
}

void EffectsManager::PlayTapEffect(platform::Vec3 a_Point) {
    // The small lift puts the burst just above the tapped point. Effects given a cell get their
    // height from CellPoint instead, while hits, spawns and dust use their point unchanged.
    Burst(BurstKind::Tap, a_Point + platform::Vec3{0.0f, kCellHeight, 0.0f}, 1);
}

void EffectsManager::PlayTileDragEffect(GridPosition a_Cell) {
    Burst(BurstKind::TileDrag, CellPoint(a_Cell, kDragHeight), 1);
}

void EffectsManager::PlayPlacementEffect(GridPosition a_Cell) {
    Burst(BurstKind::Placement, CellPoint(a_Cell, kCellHeight), 1);
}

void EffectsManager::PlayTileDestructionEffect(GridPosition a_Cell) {
    Burst(BurstKind::TileDestruction, CellPoint(a_Cell, kCellHeight), 8);
}

void EffectsManager::PlayTileSellOffEffect(GridPosition a_Cell) {
    Burst(BurstKind::TileSellOff, CellPoint(a_Cell, kCellHeight), 6);
}

void EffectsManager::PlayPlacementDustEffect(platform::Vec3 a_Point) {
    Burst(BurstKind::PlacementDust, a_Point, 5);
}

void EffectsManager::PlayHitEffect(platform::Vec3 a_Point) {
    Burst(BurstKind::Hit, a_Point, 1);
}

void EffectsManager::PlayDeathEffect(const Enemy& a_Enemy) {
    // The lane's colour is passed along because a death has no tint of its own in GetBurstColour.
    Burst(BurstKind::Death, a_Enemy.GetPosition(), m_Random.Range(4, 7), GetLaneColour(a_Enemy));
}

platform::Colour EffectsManager::GetLaneColour(const Enemy& a_Enemy) {
    const Path* path = a_Enemy.m_Path.Get();
    return path ? path->m_Color : Path().m_Color;
}

void EffectsManager::PlayIceEffect(platform::Vec3 a_Point) {
    Burst(BurstKind::Ice, a_Point, m_Random.Range(2, 4));
}

void EffectsManager::PlayBallistaImpactEffect(platform::Vec3 a_Point) {
    Burst(BurstKind::BallistaImpact, a_Point, m_Random.Range(3, 8));
}

void EffectsManager::PlayWaveSpawnEffect(platform::Vec3 a_Point) {
    Burst(BurstKind::WaveSpawn, a_Point, 6);
}

void EffectsManager::PlayEnemySpawnEffect(platform::Vec3 a_Point) {
    Burst(BurstKind::EnemySpawn, a_Point, 1);
}

void EffectsManager::PlayShockwaveEffect(platform::Vec3 a_Point) {
    Burst(BurstKind::Shockwave, a_Point, 1);
}

void EffectsManager::PlayBlinkEffect(platform::Vec3 a_NewPoint, platform::Vec3 a_OldPoint,
                                     platform::Colour a_Colour) {
    // The ghosts stand at the old point, a quarter of the way and halfway: a blink from x = 0 to x
    // = 4 leaves them at 0, 1 and 2. The half nearest the new point stays empty.
    for (const float along : {0.0f, 0.25f, 0.5f}) {
        Burst(BurstKind::BlinkGhost, a_OldPoint + (a_NewPoint - a_OldPoint) * along, 1, a_Colour);
    }
}

void EffectsManager::PlayCrystalDamageEffect(platform::Vec3 a_Point) {
    // This check also holds back the shockwave below; PlayShockwaveEffect itself does not ask
    // about invincibility.
    if (IsRunInvincible()) {
        return;
    }
    const platform::Vec3 point = a_Point + platform::Vec3{0.0f, kCrystalBurstHeight, 0.0f};
    Burst(BurstKind::CrystalDamage, point, 5);
    Burst(BurstKind::CrystalDamageCentre, point, 3);
    PlayShockwaveEffect(point);
}

void EffectsManager::PlayLifeLossEffect(platform::Vec3 a_Point) {
    if (IsRunInvincible()) {
        return;
    }
    Burst(BurstKind::LifeLoss, a_Point, 1);
}

void EffectsManager::RemoveExpired() {
    // One reading of the clock serves all the checks, so every effect is judged against the same
    // moment.
    const double now = Now();
    // Copies: destroying a message changes the list.
    const std::vector<FloatingMessage> messages = m_FloatingMessages;
    for (const FloatingMessage& message : messages) {
        if (now - message.m_StartSeconds >= message.m_Duration) {
            DestroyFloatingMessage(message);
        }
    }
    // This is the same lifetime GetResourcePopupLook uses, so the record goes at the age where its
    // look turns to zero. Change both together.
    std::erase_if(m_ResourcePopups, [now](const ResourcePopup& a_Popup) {
        return now - a_Popup.m_StartSeconds >=
               EffectTimings::kPopupBaseSeconds + a_Popup.m_ExtraSeconds;
    });
    std::erase_if(m_Bursts, [now](const ParticleBurst& a_Burst) {
        return now - a_Burst.m_StartSeconds >= kParticleSeconds;
    });
    // The lifetime grows with the path: five points last 5 * 0.05 + 0.5 = 0.75 seconds. The tail
    // leaves time for the last points' particles after they are emitted.
    std::erase_if(m_PathSweeps, [now](const PathSweep& a_Sweep) {
        const double length =
            kSweepStepSeconds * static_cast<double>(a_Sweep.m_Points.size()) + kSweepTailSeconds;
        return now - a_Sweep.m_StartSeconds >= length;
    });
    // The first test keeps the hidden marker of -1 from being read as a real start time.
    if (IsVignetteShown() && now - m_VignetteStartSeconds >= EffectTimings::kVignetteSeconds) {
        m_VignetteStartSeconds = -1.0;
    }
}

// Neither m_NextMessageId nor m_Random is reset, so message ids do not start over and the random
// looks carry on from where they were.
void EffectsManager::Clear() {
    m_FloatingMessages.clear();
    m_ResourcePopups.clear();
    m_Bursts.clear();
    m_PathSweeps.clear();
    m_VignetteStartSeconds = -1.0;
}

bool EffectsManager::IsRunInvincible() {
    // Never makes the stats: an effect must not create game state.
    return StatsManager::HasInstance() && StatsManager::Instance().m_Stats.m_InvincibleForWaves > 0;
}

void EffectsManager::Burst(BurstKind a_Kind, platform::Vec3 a_Position, int a_Particles,
                           platform::Colour a_Colour) {
    platform::Random& random = m_Random;
    ParticleBurst burst;
    burst.m_Kind = a_Kind;
    burst.m_Position = a_Position;
    // A default-made colour means that none was given, so the kind's own tint is used. A caller
    // that passes a colour equal to the default gets that tint too.
    burst.m_Colour = a_Colour == platform::Colour{} ? GetBurstColour(a_Kind) : a_Colour;
    burst.m_StartSeconds = Now();
    // The number of velocities is the number of particles. A count of zero or less still stores a
    // burst, with no particles, until it expires.
    for (int i = 0; i < a_Particles; ++i) {
        // Braces evaluate left to right, so x, y and z take their draws in a fixed order; separate
        // function arguments would not promise that. The y range is above zero, so every particle
        // starts upward.
        burst.m_Velocities.push_back(
            {random.Range(-1.0f, 1.0f), random.Range(0.5f, 1.5f), random.Range(-1.0f, 1.0f)});
    }
    m_Bursts.push_back(std::move(burst));
}
