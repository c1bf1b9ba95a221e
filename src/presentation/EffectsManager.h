#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/Resource.h"
#include "grid/GridPosition.h"
#include "platform/Random.h"
#include "platform/Singleton.h"
#include "platform/Transform.h"

class Enemy;

// The particle bursts the game plays, one kind per emitter.
enum class BurstKind : std::int32_t {
    TileDrag,
    Tap,
    PathSweep,
    Placement,
    PlacementDust,
    LifeLoss,
    TileDestruction,
    TileSellOff,
    CrystalDamage,
    CrystalDamageCentre,
    Shockwave,
    EnemySpawn,
    WaveSpawn,
    Ice,
    BallistaImpact,
    Hit,
    Death,
    BlinkGhost,
};

const char* GetBurstKindName(BurstKind a_Kind);

// Short feedback on screen. Everything lives on the frame clock and goes by itself; nothing here
// is game state. Every random look comes from the effects' own generator: even the engine's
// cosmetic one steers some shots, so a run plays the same whether its effects are shown or not.
class EffectsManager : public platform::Singleton<EffectsManager> {
public:
    PLATFORM_OBJECT(EffectsManager)

    static constexpr std::int32_t kRandomSeed = 9301;
    static constexpr float kParticleSeconds = 0.6f;
    static constexpr float kSweepStepSeconds = 0.05f;
    static constexpr float kSweepTailSeconds = 0.5f;

    struct FloatingMessage {
        std::uint32_t m_Id = 0;
        std::string m_Text;
        float m_Duration = 1.5f;
        // Interface space; each new one stands below those already shown.
        platform::Vec3 m_Position;
        double m_StartSeconds = 0.0;
    };
    // The amount and the resource's icon, rising from a world point.
    struct ResourcePopup {
        std::string m_Text;
        platform::Vec3 m_WorldPosition;
        float m_ExtraSeconds = 0.0f;
        float m_Drift = 0.0f;
        double m_StartSeconds = 0.0;
    };
    struct ParticleBurst {
        BurstKind m_Kind = BurstKind::Hit;
        platform::Vec3 m_Position;
        platform::Colour m_Colour;
        // One direction per particle.
        std::vector<platform::Vec3> m_Velocities;
        double m_StartSeconds = 0.0;
    };
    // One particle per point, emitted kSweepStepSeconds apart.
    struct PathSweep {
        std::vector<platform::Vec3> m_Points;
        platform::Colour m_Colour;
        double m_StartSeconds = 0.0;
    };

    // Oldest first.
    std::vector<FloatingMessage> m_FloatingMessages;
    float m_FloatingMessagesPadding = 0.8f;
    std::vector<ResourcePopup> m_ResourcePopups;
    std::vector<ParticleBurst> m_Bursts;
    std::vector<PathSweep> m_PathSweeps;
    // Negative while no vignette shows.
    double m_VignetteStartSeconds = -1.0;
    platform::Colour m_VignetteColour{0.9f, 0.3f, 0.2f, 1.0f};
    platform::Random m_Random{kRandomSeed};

    void OnCreated() {}
    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    void OnFrame(float a_FrameTime) override;

    // Seconds on the frame clock, what every effect's start is measured in.
    static double Now();

    void PlayFloatingMessage(const std::string& a_Message, bool a_AllowDuplicates);
    void DestroyFloatingMessage(const FloatingMessage& a_FloatingMessage);
    void PlayResourceCollectionEffect(Resource a_Resource, int a_Amount,
                                      platform::Vec3 a_StartPosition);
    void PlayLifeLossVignetteEffect();
    bool IsVignetteShown() const { return m_VignetteStartSeconds >= 0.0; }
    void PlayPathEffect(const std::vector<platform::Vec3>& a_TilePoints, platform::Colour a_Color);

    // A short tap on the island where nothing answers it.
    void PlayTapEffect(platform::Vec3 a_Point);
    void PlayTileDragEffect(GridPosition a_Cell);
    void PlayPlacementEffect(GridPosition a_Cell);
    void PlayTileDestructionEffect(GridPosition a_Cell);
    void PlayTileSellOffEffect(GridPosition a_Cell);
    void PlayPlacementDustEffect(platform::Vec3 a_Point);
    void PlayHitEffect(platform::Vec3 a_Point);
    void PlayDeathEffect(const Enemy& a_Enemy);
    // The colour of the enemy's lane; a lane's default while it has none.
    static platform::Colour GetLaneColour(const Enemy& a_Enemy);
    void PlayIceEffect(platform::Vec3 a_Point);
    void PlayBallistaImpactEffect(platform::Vec3 a_Point);
    void PlayWaveSpawnEffect(platform::Vec3 a_Point);
    void PlayEnemySpawnEffect(platform::Vec3 a_Point);
    void PlayShockwaveEffect(platform::Vec3 a_Point);
    void PlayBlinkEffect(platform::Vec3 a_NewPoint, platform::Vec3 a_OldPoint,
                         platform::Colour a_Colour);
    void PlayCrystalDamageEffect(platform::Vec3 a_Point);
    void PlayLifeLossEffect(platform::Vec3 a_Point);

    // Drops what has run its time; the frame pass calls it.
    void RemoveExpired();
    // Everything at once, for a new run's screen.
    void Clear();

private:
    static bool IsRunInvincible();
    void Burst(BurstKind a_Kind, platform::Vec3 a_Position, int a_Particles,
               platform::Colour a_Colour = {});

    std::uint32_t m_NextMessageId = 1;
};
