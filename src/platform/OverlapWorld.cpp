#include "platform/OverlapWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"

// The rules of the overlap world:
// - A volume is a box placed at its owner's position (no rotation, no scale), read at each pass.
// - Two volumes overlap when their boxes overlap strictly (touching faces do not), their layers
//   collide, both are enabled and they belong to different owners.
// - Events come only from RunPhysicsPass, once per pair and owner: all ends, then all begins, each
//   in ascending (lower id, higher id) order; the lower id's owner hears first.
// - A volume that is added or enabled begins, at the next pass, with what it already overlaps.
// - Disabling or removing a volume, or destroying its owner, ends its pairs silently on both
//   sides; enabling it again begins them again. A pair that stops because the layer matrix
//   changed ends with an event, as if the volumes had moved apart.
// - Handlers may destroy objects and add, move, disable or remove volumes: the rest of the pass
//   skips every event whose owner is gone or whose pair was dropped meanwhile.

namespace platform {

namespace {

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

bool IsLayer(int a_Layer) {
    return a_Layer >= 0 && a_Layer < OverlapWorld::kLayerCount;
}

// v - v is 0 for a finite v and NaN otherwise, and one NaN makes the sum NaN: one test instead of
// six branches.
bool IsFinite(Vec3 a_Low, Vec3 a_High) {
    const float probe = (a_Low.x - a_Low.x) + (a_Low.y - a_Low.y) + (a_Low.z - a_Low.z) +
                        (a_High.x - a_High.x) + (a_High.y - a_High.y) + (a_High.z - a_High.z);
    return probe == 0.0f;
}

// Without branches: whether a volume moved is anyone's guess.
bool Differs(Vec3 a_A, Vec3 a_B) {
    return (a_A.x != a_B.x) | (a_A.y != a_B.y) | (a_A.z != a_B.z);
}

Box Checked(Box a_Box) {
    const Vec3 half = a_Box.m_HalfExtents;
    if (half.x < 0.0f || half.y < 0.0f || half.z < 0.0f) {
        Log::Warning("Overlap world: a box had negative half extents; their sizes are used");
        a_Box.m_HalfExtents = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    }
    return a_Box;
}

Aabb Place(const Box& a_Box, Vec3 a_Position) {
    const Vec3 center = a_Position + a_Box.m_Center;
    return {center - a_Box.m_HalfExtents, center + a_Box.m_HalfExtents};
}

VolumeId Lower(std::uint64_t a_Pair) {
    return static_cast<VolumeId>(a_Pair >> 32);
}
VolumeId Higher(std::uint64_t a_Pair) {
    return static_cast<VolumeId>(a_Pair & 0xFFFFFFFFu);
}

}  // namespace

OverlapWorld& OverlapWorld::Get() {
    static OverlapWorld s_World;
    return s_World;
}

OverlapWorld::OverlapWorld() {
    m_LayerMasks.fill(kAllLayers);
}

VolumeId OverlapWorld::AddVolume(Object& a_Owner, Box a_Box, int a_Layer, bool a_Enabled) {
    if (!a_Owner.IsAlive() || ResolveObject(a_Owner.GetId()) != &a_Owner) {
        Log::Warning("Overlap world: volume for '" + a_Owner.GetName() +
                     "' ignored, the object is not in the scene");
        return kNoVolume;
    }
    if (!IsLayer(a_Layer)) {
        Log::Warning("Overlap world: layer " + std::to_string(a_Layer) + " of '" +
                     a_Owner.GetName() + "' is not in 0..31; layer 0 is used");
        a_Layer = 0;
    }
    const VolumeId id = m_NextId++;
    Volume volume;
    volume.m_Id = id;
    volume.m_Owner = Handle<Object>(&a_Owner);
    volume.m_Box = Checked(a_Box);
    volume.m_Layer = a_Layer;
    volume.m_Enabled = a_Enabled;
    m_Volumes.push_back(volume);
    return id;
}

void OverlapWorld::RemoveVolume(VolumeId a_Volume) {
    // Kept as a tombstone until the next pass, so lookups stay a search over sorted ids.
    if (Volume* volume = Find(a_Volume)) {
        volume->m_Removed = true;
    }
}

void OverlapWorld::SetEnabled(VolumeId a_Volume, bool a_Enabled) {
    Volume* volume = Find(a_Volume);
    if (!volume || volume->m_Enabled == a_Enabled) {
        return;
    }
    volume->m_Enabled = a_Enabled;
    if (!a_Enabled) {
        volume->m_Dropped = true;
        m_DroppedIds.push_back(a_Volume);
    }
}

bool OverlapWorld::IsEnabled(VolumeId a_Volume) const {
    const Volume* volume = Find(a_Volume);
    return volume && volume->m_Enabled && volume->m_Owner.IsAlive();
}

void OverlapWorld::SetBox(VolumeId a_Volume, Box a_Box) {
    if (Volume* volume = Find(a_Volume)) {
        volume->m_Box = Checked(a_Box);
        volume->m_BoxChanged = true;
    }
}

void OverlapWorld::SetLayerCollision(int a_LayerA, int a_LayerB, bool a_Collide) {
    if (!IsLayer(a_LayerA) || !IsLayer(a_LayerB)) {
        Log::Warning("Overlap world: layer pair " + std::to_string(a_LayerA) + ", " +
                     std::to_string(a_LayerB) + " is not in 0..31; ignored");
        return;
    }
    const std::uint32_t bitA = 1u << a_LayerA;
    const std::uint32_t bitB = 1u << a_LayerB;
    if (a_Collide) {
        m_LayerMasks[a_LayerA] |= bitB;
        m_LayerMasks[a_LayerB] |= bitA;
    } else {
        m_LayerMasks[a_LayerA] &= ~bitB;
        m_LayerMasks[a_LayerB] &= ~bitA;
    }
}

bool OverlapWorld::GetLayerCollision(int a_LayerA, int a_LayerB) const {
    return IsLayer(a_LayerA) && IsLayer(a_LayerB) && Collide(a_LayerA, a_LayerB);
}

bool OverlapWorld::HasVolume(VolumeId a_Volume) const {
    const Volume* volume = Find(a_Volume);
    return volume && volume->m_Owner.IsAlive();
}

Handle<Object> OverlapWorld::GetOwner(VolumeId a_Volume) const {
    return HasVolume(a_Volume) ? Find(a_Volume)->m_Owner : Handle<Object>();
}

int OverlapWorld::GetLayer(VolumeId a_Volume) const {
    return HasVolume(a_Volume) ? Find(a_Volume)->m_Layer : -1;
}

Box OverlapWorld::GetBox(VolumeId a_Volume) const {
    return HasVolume(a_Volume) ? Find(a_Volume)->m_Box : Box{{}, {}};
}

Aabb OverlapWorld::GetWorldBox(VolumeId a_Volume) const {
    const Volume* volume = Find(a_Volume);
    const Object* owner = volume ? volume->m_Owner.Get() : nullptr;
    return owner ? Place(volume->m_Box, owner->GetPosition()) : Aabb{};
}

bool OverlapWorld::IsOverlapping(VolumeId a_VolumeA, VolumeId a_VolumeB) const {
    if (a_VolumeA == a_VolumeB || !FindLive(a_VolumeA) || !FindLive(a_VolumeB)) {
        return false;
    }
    const PairKey key = (static_cast<PairKey>(std::min(a_VolumeA, a_VolumeB)) << 32) |
                        std::max(a_VolumeA, a_VolumeB);
    return std::binary_search(m_Pairs.begin(), m_Pairs.end(), key);
}

void OverlapWorld::RunPhysicsPass() {
    if (m_Dispatching) {
        Log::Warning(
            "Overlap world: a physics pass was asked for inside an overlap event; ignored");
        return;
    }
    CollectActive();
    DropDisabledPairs();
    FindPairs();
    ComparePairs();
    m_Pairs.swap(m_NextPairs);
    Dispatch();
}

void OverlapWorld::Clear() {
    // Ids keep growing, so an id kept from before never names a new volume.
    m_Volumes.clear();
    m_Pairs.clear();
    m_DroppedIds.clear();
    m_Ended.clear();
    m_Begun.clear();
    m_LayerMasks.fill(kAllLayers);
    m_Broadphase = Broadphase::Grid;
    m_Grid.SetCellSize(UniformGrid::kDefaultCellSize);
    m_Grid.Clear();
    m_GridIsCurrent = false;
    m_ActiveCount = 0;
    m_ActiveAreSame = false;
    ++m_ClearCount;
}

OverlapWorld::Volume* OverlapWorld::Find(VolumeId a_Volume) {
    return const_cast<Volume*>(std::as_const(*this).Find(a_Volume));
}

const OverlapWorld::Volume* OverlapWorld::Find(VolumeId a_Volume) const {
    const auto it =
        std::lower_bound(m_Volumes.begin(), m_Volumes.end(), a_Volume,
                         [](const Volume& a_Entry, VolumeId a_Id) { return a_Entry.m_Id < a_Id; });
    if (it == m_Volumes.end() || it->m_Id != a_Volume || it->m_Removed) {
        return nullptr;
    }
    return &*it;
}

const OverlapWorld::Volume* OverlapWorld::FindLive(VolumeId a_Volume) const {
    const Volume* volume = Find(a_Volume);
    if (!volume || !volume->m_Enabled || volume->m_Dropped || !volume->m_Owner.IsAlive()) {
        return nullptr;
    }
    return volume;
}

bool OverlapWorld::Collide(int a_LayerA, int a_LayerB) const {
    return ((m_LayerMasks[a_LayerA] >> a_LayerB) & 1u) != 0;
}

// Forgets removed volumes and those of destroyed owners, and lays out the enabled ones in id
// order for the broadphase.
void OverlapWorld::CollectActive() {
    // The tables only grow, and are written through plain indices: clearing and pushing would
    // touch every entry twice.
    if (m_ActiveIds.size() < m_Volumes.size()) {
        m_ActiveIds.resize(m_Volumes.size());
        m_ActiveBoxes.resize(m_Volumes.size());
        m_ActiveOwners.resize(m_Volumes.size());
        m_ActiveLayers.resize(m_Volumes.size());
    }
    if (m_ActiveChanged.size() < m_Volumes.size()) {
        m_ActiveChanged.resize(m_Volumes.size());
    }
    const Scene& scene = Scene::Get();
    const std::size_t before = m_ActiveCount;
    bool same = true;
    std::size_t changed = 0;
    // An owner's volumes are usually neighbours in the list (a range's cells): looked up once.
    ObjectId ownerId;
    const Object* owner = nullptr;
    Vec3 position;
    std::size_t active = 0;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_Volumes.size(); ++index) {
        Volume& volume = m_Volumes[index];
        if (volume.m_Removed) {
            continue;
        }
        if (volume.m_Owner.GetId() != ownerId) {
            ownerId = volume.m_Owner.GetId();
            owner = scene.Resolve(ownerId);
            position = owner ? owner->GetPosition() : Vec3{};
        }
        if (!owner) {
            continue;
        }
        volume.m_Dropped = false;
        if (volume.m_Enabled) {
            const bool listed = same && active < before && m_ActiveIds[active] == volume.m_Id;
            if (listed && !volume.m_BoxChanged && !Differs(position, volume.m_PlacedAt)) {
                // Active last pass in the same place, and nothing moved it: its entries still
                // hold. Most volumes (ranges, traps) stand still.
                ++active;
            } else {
                volume.m_BoxChanged = false;
                volume.m_PlacedAt = position;
                // Kept in plain floats and written field by field: a box built aside and copied
                // over whole is written in parts and read back at once, which stalls the store.
                const Vec3 center = position + volume.m_Box.m_Center;
                const Vec3 low = center - volume.m_Box.m_HalfExtents;
                const Vec3 high = center + volume.m_Box.m_HalfExtents;
                // A box thrown out to infinity or NaN meets nothing, under either broadphase.
                if (IsFinite(low, high)) {
                    if (listed) {
                        m_ActiveChanged[changed++] = static_cast<std::uint32_t>(active);
                    } else {
                        same = false;
                    }
                    Aabb& box = m_ActiveBoxes[active];
                    box.m_Min = low;
                    box.m_Max = high;
                    m_ActiveIds[active] = volume.m_Id;
                    m_ActiveOwners[active] = ownerId.m_Slot;
                    m_ActiveLayers[active] = static_cast<std::uint32_t>(volume.m_Layer);
                    ++active;
                }
            }
        }
        if (kept != index) {
            m_Volumes[kept] = volume;
        }
        ++kept;
    }
    m_Volumes.resize(kept);
    m_ActiveCount = active;
    m_ActiveAreSame = same && active == before;
    m_ActiveChangedCount = changed;
}

void OverlapWorld::DropDisabledPairs() {
    if (m_DroppedIds.empty()) {
        return;
    }
    std::sort(m_DroppedIds.begin(), m_DroppedIds.end());
    std::erase_if(m_Pairs, [this](PairKey a_Pair) {
        return std::binary_search(m_DroppedIds.begin(), m_DroppedIds.end(), Lower(a_Pair)) ||
               std::binary_search(m_DroppedIds.begin(), m_DroppedIds.end(), Higher(a_Pair));
    });
    m_DroppedIds.clear();
}

// Both sources give pairs in ascending (i, j) order and active volumes are in id order, so the
// pairs come out sorted.
void OverlapWorld::FindPairs() {
    m_NextPairs.clear();
    // Live owners have distinct slots, so a shared slot is a shared owner.
    const auto keep = [this](std::uint32_t a_I, std::uint32_t a_J) {
        if (m_ActiveOwners[a_I] != m_ActiveOwners[a_J]) {
            m_NextPairs.push_back((static_cast<PairKey>(m_ActiveIds[a_I]) << 32) |
                                  m_ActiveIds[a_J]);
        }
    };
    if (m_Broadphase == Broadphase::Grid) {
        const std::span<const Aabb> boxes{m_ActiveBoxes.data(), m_ActiveCount};
        const std::span<const std::uint32_t> layers{m_ActiveLayers.data(), m_ActiveCount};
        // The same volumes as last time, some moved: the grid moves just those that changed cells.
        if (m_GridIsCurrent && m_ActiveAreSame) {
            m_Grid.Update(boxes, layers, m_LayerMasks,
                          {m_ActiveChanged.data(), m_ActiveChangedCount});
        } else {
            m_Grid.Build(boxes, layers, m_LayerMasks);
        }
        m_GridIsCurrent = true;
        for (const UniformGrid::Pair pair : m_Grid.FindOverlaps()) {
            keep(pair.m_First, pair.m_Second);
        }
        return;
    }
    m_GridIsCurrent = false;
    const auto count = static_cast<std::uint32_t>(m_ActiveCount);
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t j = i + 1; j < count; ++j) {
            if (Collide(m_ActiveLayers[i], m_ActiveLayers[j]) &&
                m_ActiveBoxes[i].Overlaps(m_ActiveBoxes[j])) {
                keep(i, j);
            }
        }
    }
}

// Merges last pass's pairs with this pass's. A pair that is gone ends with an event only when
// both its volumes are still there: otherwise it was dropped silently.
void OverlapWorld::ComparePairs() {
    m_Ended.clear();
    m_Begun.clear();
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < m_Pairs.size() || now < m_NextPairs.size()) {
        if (now == m_NextPairs.size() ||
            (before < m_Pairs.size() && m_Pairs[before] < m_NextPairs[now])) {
            const PairKey pair = m_Pairs[before++];
            if (FindLive(Lower(pair)) && FindLive(Higher(pair))) {
                m_Ended.push_back(pair);
            }
        } else if (before == m_Pairs.size() || m_NextPairs[now] < m_Pairs[before]) {
            m_Begun.push_back(m_NextPairs[now++]);
        } else {
            ++before;
            ++now;
        }
    }
}

void OverlapWorld::Dispatch() {
    m_Dispatching = true;
    const std::uint64_t clearCount = m_ClearCount;
    // Handlers may clear the world: the lists are read by index and the pass stops at once.
    for (std::size_t index = 0; index < m_Ended.size() && clearCount == m_ClearCount; ++index) {
        Raise(m_Ended[index], false);
    }
    for (std::size_t index = 0; index < m_Begun.size() && clearCount == m_ClearCount; ++index) {
        Raise(m_Begun[index], true);
    }
    m_Dispatching = false;
}

void OverlapWorld::Raise(PairKey a_Pair, bool a_Begin) {
    const VolumeId ids[2] = {Lower(a_Pair), Higher(a_Pair)};
    for (int side = 0; side < 2; ++side) {
        // Looked up again before each call: the previous handler may have changed anything.
        const Volume* self = FindLive(ids[side]);
        const Volume* other = FindLive(ids[1 - side]);
        if (!self || !other) {
            return;
        }
        Object* owner = self->m_Owner.Get();
        const Overlap overlap{ids[side], ids[1 - side], other->m_Owner, other->m_Layer};
        if (a_Begin) {
            owner->OnOverlapBegin(overlap);
        } else {
            owner->OnOverlapEnd(overlap);
        }
    }
}

}  // namespace platform
