/*
 * Measures what one overlap pass costs with a grid broadphase and with a test of all pairs, on the
 * same crowd of moving and standing boxes. Both benchmarks call one shared routine that resets the
 * engine, picks the broadphase, fills the scene from a fixed random seed and then times steps that
 * move each walker and run the pass. The overlap world and the scene are singletons, so the engine
 * is reset again at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/OverlapWorld.h"
#include "platform/Scene.h"

namespace {

using platform::Broadphase;
using platform::OverlapWorld;
using platform::Vec3;

constexpr int kMovingVolumes = 1000;
constexpr int kStaticVolumes = 200;
constexpr float kIslandHalfSize = 20.0f;  // a 40 x 40 island
constexpr float kStepLength = 0.05f;      // how far an enemy walks in one pass
constexpr int kRangeLayer = 0;
constexpr int kEnemyLayer = 1;

class Lcg {
public:
    // The shift keeps the top 24 bits, which a float holds exactly, so the result runs from 0 up
    // to but not including 1.
    float Unit() {
        m_State = m_State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(m_State >> 40) / static_cast<float>(1u << 24);
    }
    float Between(float a_Low, float a_High) { return a_Low + (a_High - a_Low) * Unit(); }

private:
    // A fixed seed, so both broadphases start from the same positions and velocities.
    std::uint64_t m_State = 20240611;
};

struct Walker {
    platform::Object* m_Object = nullptr;
    Vec3 m_Velocity;
};

// Enemies walking about an island of towers and traps: unit boxes, 200 standing on cells, 1,000
// moving a little every pass. Enemies do not meet each other, as in the game.
void RunIsland(benchmark::State& a_State, Broadphase a_Broadphase) {
    platform::ResetEngine();
    OverlapWorld& world = OverlapWorld::Get();
    world.SetBroadphase(a_Broadphase);
    world.SetLayerCollision(kEnemyLayer, kEnemyLayer, false);
    platform::Scene& scene = platform::Scene::Get();
    Lcg random;

    for (int i = 0; i < kStaticVolumes; ++i) {
        // Cell centres, so neighbouring ones only touch.
        const auto cell = static_cast<int>(random.Unit() * 1600.0f);
        // Cell 41 gives column 1 and row 1, so x and z are both -18.5. Nothing stops two towers
        // from drawing the same cell.
        platform::Object& tower = scene.Create<platform::Object>("tower");
        tower.SetPosition(
            {static_cast<float>(cell % 40) - 19.5f, 0.0f, static_cast<float>(cell / 40) - 19.5f});
        world.AddVolume(tower, {}, kRangeLayer);
    }
    std::vector<Walker> walkers;
    walkers.reserve(kMovingVolumes);
    for (int i = 0; i < kMovingVolumes; ++i) {
        platform::Object& enemy = scene.Create<platform::Object>("enemy");
        // At this height the unit boxes still overlap the towers' vertically, so x and z alone
        // decide who meets.
        enemy.SetPosition({random.Between(-kIslandHalfSize, kIslandHalfSize), 0.25f,
                           random.Between(-kIslandHalfSize, kIslandHalfSize)});
        world.AddVolume(enemy, {{}, {0.5f, 0.5f, 0.5f}}, kEnemyLayer);
        walkers.push_back({&enemy,
                           {random.Between(-kStepLength, kStepLength), 0.0f,
                            random.Between(-kStepLength, kStepLength)}});
    }

    auto step = [&]() {
        for (Walker& walker : walkers) {
            Vec3 position = walker.m_Object->GetPosition() + walker.m_Velocity;
            // Only the velocity is turned round; the position just past the edge is still used.
            // From 19.98 at 0.05 a step, a walker goes to 20.03 and then back to 19.98.
            if (position.x < -kIslandHalfSize || position.x > kIslandHalfSize) {
                walker.m_Velocity.x = -walker.m_Velocity.x;
            }
            if (position.z < -kIslandHalfSize || position.z > kIslandHalfSize) {
                walker.m_Velocity.z = -walker.m_Velocity.z;
            }
            walker.m_Object->SetPosition(position);
        }
        world.RunPhysicsPass();
    };
    // Settle into the steady state first: the pass then allocates nothing.
    for (int i = 0; i < 20; ++i) {
        step();
    }
    for (auto _ : a_State) {
        step();
    }
    // Counted after the last pass, so it depends on how many iterations ran. Compare the two
    // broadphases on it only at equal iteration counts.
    a_State.counters["overlaps"] = static_cast<double>(world.GetOverlapCount());
    platform::ResetEngine();
}

void BM_OverlapGrid(benchmark::State& a_State) {
    RunIsland(a_State, Broadphase::Grid);
}
void BM_OverlapAllPairs(benchmark::State& a_State) {
    RunIsland(a_State, Broadphase::AllPairs);
}

BENCHMARK(BM_OverlapGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapAllPairs)->Unit(benchmark::kMicrosecond);

}  // namespace
