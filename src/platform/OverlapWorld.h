#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Handle.h"
#include "platform/Transform.h"
#include "platform/UniformGrid.h"

namespace platform {

class Object;

// An axis-aligned box, relative to its owner's position.
struct Box {
    Vec3 m_Center;
    Vec3 m_HalfExtents{0.5f, 0.5f, 0.5f};
};

using VolumeId = std::uint32_t;
inline constexpr VolumeId kNoVolume = 0;

// What a volume's owner hears in OnOverlapBegin / OnOverlapEnd.
struct Overlap {
    VolumeId m_Self = kNoVolume;
    VolumeId m_Other = kNoVolume;
    Handle<Object> m_OtherOwner;
    int m_OtherLayer = 0;
};

// Where a physics pass gets its candidate pairs. Both give the same events.
enum class Broadphase { Grid, AllPairs };

// Trigger volumes and their overlap events; see OverlapWorld.cpp for the rules.
class OverlapWorld {
public:
    static constexpr int kLayerCount = UniformGrid::kLayers;

    static OverlapWorld& Get();

    OverlapWorld();

    // The owner must be in the scene; a layer outside 0..31 falls back to 0 with a warning.
    VolumeId AddVolume(Object& a_Owner, Box a_Box, int a_Layer, bool a_Enabled = true);
    void RemoveVolume(VolumeId a_Volume);
    void SetEnabled(VolumeId a_Volume, bool a_Enabled);
    bool IsEnabled(VolumeId a_Volume) const;
    void SetBox(VolumeId a_Volume, Box a_Box);
    // Symmetric; every pair of layers collides until told otherwise.
    void SetLayerCollision(int a_LayerA, int a_LayerB, bool a_Collide);
    bool GetLayerCollision(int a_LayerA, int a_LayerB) const;

    // A volume exists from AddVolume until it is removed or its owner is destroyed. The queries
    // below answer defaults (null owner, layer -1, empty boxes) for one that does not.
    bool HasVolume(VolumeId a_Volume) const;
    Handle<Object> GetOwner(VolumeId a_Volume) const;
    int GetLayer(VolumeId a_Volume) const;
    Box GetBox(VolumeId a_Volume) const;
    // The box placed at the owner's current position.
    Aabb GetWorldBox(VolumeId a_Volume) const;
    // As the last physics pass saw it, less pairs dropped since.
    bool IsOverlapping(VolumeId a_VolumeA, VolumeId a_VolumeB) const;
    // Volumes held, including those of owners destroyed since the last pass.
    std::size_t GetVolumeCount() const { return m_Volumes.size(); }
    std::size_t GetOverlapCount() const { return m_Pairs.size(); }

    void SetBroadphase(Broadphase a_Broadphase) { m_Broadphase = a_Broadphase; }
    Broadphase GetBroadphase() const { return m_Broadphase; }
    void SetCellSize(float a_CellSize) { m_Grid.SetCellSize(a_CellSize); }
    float GetCellSize() const { return m_Grid.GetCellSize(); }

    // After all fixed-step updates: reads owner positions and raises begin and end events.
    void RunPhysicsPass();
    // Removes every volume and pair and restores the default settings.
    void Clear();

private:
    struct Volume {
        VolumeId m_Id = kNoVolume;
        Handle<Object> m_Owner;
        Box m_Box;
        int m_Layer = 0;
        bool m_Enabled = true;
        bool m_Removed = false;
        bool m_Dropped = false;  // disabled since the last pass: its pairs go silently
        // The box was changed since it was last placed; and where its owner stood then.
        bool m_BoxChanged = true;
        Vec3 m_PlacedAt;
    };

    // Lower volume id in the high half, so sorted keys are sorted by (lower id, higher id).
    using PairKey = std::uint64_t;

    Volume* Find(VolumeId a_Volume);
    const Volume* Find(VolumeId a_Volume) const;
    const Volume* FindLive(VolumeId a_Volume) const;
    bool Collide(int a_LayerA, int a_LayerB) const;

    void CollectActive();
    void DropDisabledPairs();
    void FindPairs();
    void ComparePairs();
    void Dispatch();
    void Raise(PairKey a_Pair, bool a_Begin);

    std::vector<Volume> m_Volumes;  // ascending ids: ids only grow
    VolumeId m_NextId = 1;
    std::array<std::uint32_t, kLayerCount> m_LayerMasks{};
    Broadphase m_Broadphase = Broadphase::Grid;
    UniformGrid m_Grid;
    // The grid holds the last pass's active volumes.
    bool m_GridIsCurrent = false;

    std::vector<PairKey> m_Pairs;  // sorted, as of the last pass
    std::vector<VolumeId> m_DroppedIds;

    // Scratch of one pass, kept so a steady scene allocates nothing.
    std::vector<VolumeId> m_ActiveIds;
    std::vector<Aabb> m_ActiveBoxes;
    std::vector<std::uint32_t> m_ActiveOwners;
    std::vector<std::uint32_t> m_ActiveLayers;
    std::size_t m_ActiveCount = 0;
    // Whether this pass's active volumes are last pass's, and which of them moved or resized.
    bool m_ActiveAreSame = false;
    std::vector<std::uint32_t> m_ActiveChanged;
    std::size_t m_ActiveChangedCount = 0;
    std::vector<PairKey> m_NextPairs;
    std::vector<PairKey> m_Ended;
    std::vector<PairKey> m_Begun;
    bool m_Dispatching = false;
    std::uint64_t m_ClearCount = 0;
};

}  // namespace platform
