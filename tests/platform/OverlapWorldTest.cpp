/*
 * Moves, toggles and destroys volumes in the shared overlap world and checks which begin and end
 * events their owners hear, and in what order. Probe objects own the volumes and append each event
 * to s_Heard under the names kept in s_Names; Pass runs one physics pass, frees destroyed objects
 * and hands over what was heard. Changes take effect in events at the next pass, so a test
 * alternates between changing the world and calling Pass. World, scene and logs are shared by the
 * whole process, which is why the fixture resets them around each test. Near the end, random
 * scenes are played under both broadphases and must sound the same.
 */
#include "platform/OverlapWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {

using platform::Aabb;
using platform::Box;
using platform::Broadphase;
using platform::Handle;
using platform::Object;
using platform::Overlap;
using platform::OverlapWorld;
using platform::Scene;
using platform::Vec3;
using platform::VolumeId;

using Heard = std::vector<std::string>;

// Fetched anew at each use, so no test keeps a reference to the world across a reset.
OverlapWorld& World() {
    return OverlapWorld::Get();
}

// Every event heard, as "begin a>b": the hearer's own volume, then the other one.
Heard s_Heard;
// Filled when a volume is added. Entries stay after the volume is removed, so an event that
// wrongly names a removed volume is still readable.
std::map<VolumeId, std::string> s_Names;

// A volume nobody named shows as "?" and its id instead of failing, so a stray event can be seen
// in the comparison.
std::string NameOf(VolumeId a_Volume) {
    const auto it = s_Names.find(a_Volume);
    return it == s_Names.end() ? "?" + std::to_string(a_Volume) : it->second;
}

// An object that records the events sent to it and can then act on them from inside the handler.
class Probe : public Object {
public:
    PLATFORM_OBJECT(Probe)
    using Object::Object;

    // Runs after the event is logged.
    std::function<void(Probe&, const Overlap&)> m_OnEvent;

    void OnOverlapBegin(const Overlap& a_Overlap) override { Hear("begin ", a_Overlap); }
    void OnOverlapEnd(const Overlap& a_Overlap) override { Hear("end ", a_Overlap); }

private:
    // Checks the promises made to a handler at the moment of the call, since later the other side
    // may be gone. The event is logged before m_OnEvent runs, so a handler that destroys its own
    // object still leaves its line. Nothing may touch the probe after m_OnEvent, as the callback
    // can end its life.
    void Hear(const char* a_Kind, const Overlap& a_Overlap) {
        // Events only ever reach live owners of live volumes, with the other side filled in.
        EXPECT_TRUE(IsAlive());
        EXPECT_EQ(World().GetOwner(a_Overlap.m_Self).Get(), this);
        EXPECT_TRUE(a_Overlap.m_OtherOwner.IsAlive());
        EXPECT_EQ(a_Overlap.m_OtherOwner, World().GetOwner(a_Overlap.m_Other));
        EXPECT_EQ(a_Overlap.m_OtherLayer, World().GetLayer(a_Overlap.m_Other));
        s_Heard.push_back(a_Kind + NameOf(a_Overlap.m_Self) + ">" + NameOf(a_Overlap.m_Other));
        if (m_OnEvent) {
            m_OnEvent(*this, a_Overlap);
        }
    }
};

// Resets the shared state before and after each test, so a failed test cannot leave volumes or
// names behind for the next.
class OverlapWorldTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // The sink set by CaptureWarnings points at m_Warnings, which dies with the fixture, so it has
    // to be taken out here.
    void TearDown() override {
        Reset();
        platform::Log::SetSink({});
    }

    // Also called between the cases of one test. Names and events are cleared after the engine, so
    // anything heard while it is torn down is dropped too. m_Warnings is not cleared and adds up
    // over the cases.
    static void Reset() {
        platform::ResetEngine();
        s_Heard.clear();
        s_Names.clear();
    }

    // The reference is good until the object is destroyed and a Pass has freed it.
    static Probe& Spawn(const std::string& a_Name, Vec3 a_Position = {}) {
        Probe& probe = Scene::Get().Create<Probe>(a_Name);
        probe.SetPosition(a_Position);
        return probe;
    }

    // With the default box a volume is one unit wide: two of them touch at a distance of 1. Naming
    // it after AddVolume is early enough, because adding raises no event before the next pass.
    static VolumeId Add(Probe& a_Owner, const std::string& a_Name, Box a_Box = {}, int a_Layer = 0,
                        bool a_Enabled = true) {
        const VolumeId id = World().AddVolume(a_Owner, a_Box, a_Layer, a_Enabled);
        s_Names[id] = a_Name;
        return id;
    }

    // One physics step's end: the pass, then freeing what was destroyed. Returns what was heard.
    static Heard Pass() {
        // Objects destroyed by a handler are freed only after the pass has returned, so pointers
        // stay usable within it.
        World().RunPhysicsPass();
        Scene::Get().FlushDestroyed();
        Heard heard;
        // The swap leaves s_Heard empty. Events heard outside a pass would turn up in the next
        // result, which is why some tests check s_Heard before calling Pass.
        heard.swap(s_Heard);
        return heard;
    }

    // Collects the text of warnings only; other levels are ignored. The sink holds a pointer to
    // m_Warnings and stays in place until TearDown removes it.
    void CaptureWarnings() {
        std::vector<std::string>* lines = &m_Warnings;
        platform::Log::SetSink([lines](platform::Log::Level a_Level, std::string_view a_Text) {
            if (a_Level == platform::Log::Level::Warning) {
                lines->emplace_back(a_Text);
            }
        });
    }

    std::vector<std::string> m_Warnings;
};

TEST_F(OverlapWorldTest, MovingVolumesBeginAndEndOncePerPair) {
    Probe& a = Spawn("A");
    Add(a, "a");
    Probe& b = Spawn("B", {5.0f, 0.0f, 0.0f});
    const VolumeId bVolume = Add(b, "b");
    EXPECT_EQ(Pass(), Heard{});

    // Half a unit apart, two unit boxes overlap by half. Both owners hear it, the one with the
    // earlier volume first.
    b.SetPosition({0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(s_Heard.empty()) << "moving raises nothing before the pass";
    EXPECT_EQ(Pass(), (Heard{"begin a>b", "begin b>a"}));
    b.SetPosition({0.7f, 0.0f, 0.0f});
    // The pair still overlaps after the move, and a pair that lasts is not announced again.
    EXPECT_EQ(Pass(), Heard{});

    b.SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Pass(), (Heard{"end a>b", "end b>a"}));
    EXPECT_EQ(Pass(), Heard{});

    // Growing the box reaches a just as moving would.
    World().SetBox(bVolume, {{}, {2.9f, 0.5f, 0.5f}});
    EXPECT_TRUE(s_Heard.empty());
    // Around x = 3 a half width of 2.9 reaches down to 0.1, past a's face at 0.5.
    EXPECT_EQ(Pass(), (Heard{"begin a>b", "begin b>a"}));
}

// Touching faces, edges or corners is not overlapping, under both broadphases.
TEST_F(OverlapWorldTest, BoxesThatOnlyTouchDoNotOverlap) {
    struct Case {
        const char* m_Name;
        Vec3 m_Offset;  // of the second unit box from the first
        bool m_Overlaps;
    };
    const Case cases[] = {
        {"faces touch in x", {1.0f, 0.0f, 0.0f}, false},
        {"faces touch in y", {0.0f, -1.0f, 0.0f}, false},
        {"faces touch in z", {0.0f, 0.0f, 1.0f}, false},
        {"edges touch", {1.0f, 0.0f, -1.0f}, false},
        {"corners touch", {1.0f, 1.0f, 1.0f}, false},
        {"a sliver inside", {0.999f, 0.0f, 0.0f}, true},
        {"corners inside", {0.9f, -0.9f, 0.9f}, true},
        {"same place", {0.0f, 0.0f, 0.0f}, true},
        {"apart", {1.001f, 0.0f, 0.0f}, false},
    };
    // Both broadphases run the same cases, so a grid that loses or invents a pair at a cell border
    // shows here.
    for (const Broadphase broadphase : {Broadphase::Grid, Broadphase::AllPairs}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.m_Name);
            Reset();
            World().SetBroadphase(broadphase);
            // Off the origin, so the faces fall on cell borders of the grid too.
            const Vec3 base{1.5f, 0.5f, -2.5f};
            // The first box spans 1 to 2 in x, 0 to 1 in y and -3 to -2 in z. With cells of 2
            // units its faces at 2, 0 and -2 lie on borders.
            const VolumeId first = Add(Spawn("A", base), "a");
            const VolumeId second = Add(Spawn("B", base + c.m_Offset), "b");
            const Heard heard = Pass();
            EXPECT_EQ(World().IsOverlapping(first, second), c.m_Overlaps);
            // One overlap makes two events, one for each side.
            EXPECT_EQ(heard.size(), c.m_Overlaps ? 2u : 0u);
        }
    }
}

TEST_F(OverlapWorldTest, EventsComeEndsFirstThenBeginsInVolumeOrder) {
    // Owners made in the opposite order to their volumes: order follows the volumes.
    Probe& d = Spawn("D", {10.0f, 0.0f, 0.0f});
    Probe& c = Spawn("C", {0.0f, 0.0f, 0.0f});
    Probe& b = Spawn("B", {10.0f, 0.0f, 0.0f});
    Probe& a = Spawn("A", {0.0f, 0.0f, 0.0f});
    Add(a, "a");
    Add(b, "b");
    Add(c, "c");
    Add(d, "d");
    // Pairs are sorted by their earlier volume, then by the later one, and within a pair the
    // earlier volume hears first.
    EXPECT_EQ(Pass(), (Heard{"begin a>c", "begin c>a", "begin b>d", "begin d>b"}));

    // C and D swap places, which ends both old pairs and begins two new ones in a single pass.
    // Both ends come before either begin, although a>d would sort ahead of b>d.
    c.SetPosition({10.0f, 0.0f, 0.0f});
    d.SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Pass(), (Heard{"end a>c", "end c>a", "end b>d", "end d>b", "begin a>d", "begin d>a",
                             "begin b>c", "begin c>b"}));
}

TEST_F(OverlapWorldTest, EnablingBeginsAtTheNextPassAndDisablingEndsSilently) {
    const VolumeId a = Add(Spawn("A"), "a");
    Probe& bOwner = Spawn("B");
    const VolumeId b = Add(bOwner, "b", {}, 0, false);
    EXPECT_EQ(Pass(), Heard{});
    EXPECT_FALSE(World().IsEnabled(b));

    World().SetEnabled(b, true);
    EXPECT_TRUE(s_Heard.empty());
    EXPECT_EQ(Pass(), (Heard{"begin a>b", "begin b>a"}));

    World().SetEnabled(b, false);
    // The pair is gone at once, before any pass, and the passes after it do not report an end.
    EXPECT_FALSE(World().IsOverlapping(a, b));
    EXPECT_EQ(Pass(), Heard{});
    // A second quiet pass shows that the end was dropped and not merely put off.
    EXPECT_EQ(Pass(), Heard{});
    World().SetEnabled(b, true);
    EXPECT_EQ(Pass(), (Heard{"begin a>b", "begin b>a"}));

    // Off and on again between two passes still drops the pair and begins it anew.
    World().SetEnabled(b, false);
    World().SetEnabled(b, true);
    // Begin is heard again without an end before it, so a handler that counts begins and ends has
    // to allow for a disabled volume.
    EXPECT_EQ(Pass(), (Heard{"begin a>b", "begin b>a"}));

    // A volume added onto others begins with them at the next pass, not when added.
    const VolumeId c = Add(Spawn("C"), "c");
    EXPECT_TRUE(s_Heard.empty());
    EXPECT_EQ(Pass(), (Heard{"begin a>c", "begin c>a", "begin b>c", "begin c>b"}));
    EXPECT_TRUE(World().IsOverlapping(c, a));
}

TEST_F(OverlapWorldTest, RemovedVolumeEndsSilentlyAndLeavesTheOwnersOtherVolumes) {
    Probe& a = Spawn("A");
    const VolumeId a1 = Add(a, "a1");
    const VolumeId a2 = Add(a, "a2");
    Probe& b = Spawn("B");
    const VolumeId bVolume = Add(b, "b");
    // a1 and a2 lie on the same spot but have one owner, so they do not meet each other.
    EXPECT_EQ(Pass(), (Heard{"begin a1>b", "begin b>a1", "begin a2>b", "begin b>a2"}));

    World().RemoveVolume(a1);
    EXPECT_FALSE(World().HasVolume(a1));
    EXPECT_EQ(Pass(), Heard{});
    EXPECT_TRUE(World().IsOverlapping(a2, bVolume));
    // The id is unknown by now, and the call is ignored.
    World().RemoveVolume(a1);  // twice is harmless

    b.SetPosition({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(Pass(), (Heard{"end a2>b", "end b>a2"}));
    // What is left is a2 and b; moving apart does not remove a volume.
    EXPECT_EQ(World().GetVolumeCount(), 2u);
}

TEST_F(OverlapWorldTest, DestroyedOwnerEndsSilentlyAndItsVolumesGo) {
    Probe& a = Spawn("A");
    const VolumeId aVolume = Add(a, "a");
    Probe& b = Spawn("B");
    const VolumeId bVolume = Add(b, "b");
    // Lies three units up and touches nothing. It is here for the count below, which shows that
    // destroying an owner takes all of its volumes.
    Add(b, "b2", {{0.0f, 3.0f, 0.0f}, {0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(Pass(), (Heard{"begin a>b", "begin b>a"}));

    // Read now, because the next Pass frees b and the reference dies with it.
    const std::uint32_t slot = b.GetId().m_Slot;
    Scene::Get().Destroy(&b);
    // The volumes are gone as soon as Destroy returns, before the object itself is freed.
    EXPECT_FALSE(World().HasVolume(bVolume));
    EXPECT_FALSE(World().IsEnabled(bVolume));
    EXPECT_FALSE(World().IsOverlapping(aVolume, bVolume));
    EXPECT_EQ(Pass(), Heard{});
    EXPECT_EQ(World().GetVolumeCount(), 1u);

    // The freed slot goes to a new object, which does not inherit the old volumes.
    Probe& c = Spawn("C");
    // Needs the Pass above, which freed b; the new object is then expected to get the same slot.
    EXPECT_EQ(c.GetId().m_Slot, slot);
    EXPECT_EQ(Pass(), Heard{});
    Add(c, "c");
    EXPECT_EQ(Pass(), (Heard{"begin a>c", "begin c>a"}));
}

// A, B and C overlap each other. A acts in its first handler call; the rest of the pass skips
// whatever that made moot, and the next pass shows what is left.
TEST_F(OverlapWorldTest, HandlersMayDestroyDisableRemoveAndAdd) {
    // m_Heard is what the pass with the action gives, m_NextPass what the one after it adds. An
    // empty m_Act leaves the pass undisturbed.
    struct Case {
        const char* m_Name;
        std::function<void(Probe& a_Self, const Overlap& a_Overlap)> m_Act;
        Heard m_Heard;
        Heard m_NextPass;
    };
    // The six events of three volumes on one spot, in pair order. Each other expectation for the
    // first pass is this list without the events that the action made moot.
    const Heard all{"begin a>b", "begin b>a", "begin a>c", "begin c>a", "begin b>c", "begin c>b"};
    // The action runs inside "begin a>b". When B is destroyed there, "begin b>a" and both events
    // between b and c drop out, which leaves "begin a>c" and "begin c>a". When A destroys itself,
    // only the pair of b and c remains.
    const Case cases[] = {
        {"does nothing", nullptr, all, {}},
        {"destroys the other owner",
         [](Probe&, const Overlap& a_Overlap) {
             Scene::Get().Destroy(a_Overlap.m_OtherOwner.Get());
         },
         {"begin a>b", "begin a>c", "begin c>a"},
         {}},
        {"destroys itself",
         [](Probe& a_Self, const Overlap&) { Scene::Get().Destroy(&a_Self); },
         {"begin a>b", "begin b>c", "begin c>b"},
         {}},
        {"disables the other volume",
         [](Probe&, const Overlap& a_Overlap) { World().SetEnabled(a_Overlap.m_Other, false); },
         {"begin a>b", "begin a>c", "begin c>a"},
         {}},
        {"disables and enables the other volume",
         [](Probe&, const Overlap& a_Overlap) {
             // Being enabled again does not bring back the events already queued for b. Its pairs
             // are dropped for the rest of this pass and begin anew in the next one.
             World().SetEnabled(a_Overlap.m_Other, false);
             World().SetEnabled(a_Overlap.m_Other, true);
         },
         {"begin a>b", "begin a>c", "begin c>a"},
         {"begin a>b", "begin b>a", "begin b>c", "begin c>b"}},
        {"removes its own volume",
         [](Probe&, const Overlap& a_Overlap) { World().RemoveVolume(a_Overlap.m_Self); },
         {"begin a>b", "begin b>c", "begin c>b"},
         {}},
        {"adds a volume",
         [](Probe& a_Self, const Overlap&) { s_Names[World().AddVolume(a_Self, {}, 0)] = "d"; },
         all,
         {"begin b>d", "begin d>b", "begin c>d", "begin d>c"}},
        {"clears the world", [](Probe&, const Overlap&) { World().Clear(); }, {"begin a>b"}, {}},
        {"asks for another pass",
         [](Probe&, const Overlap&) { World().RunPhysicsPass(); },
         all,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Reset();
        CaptureWarnings();
        Probe& a = Spawn("A");
        Add(a, "a");
        Add(Spawn("B"), "b");
        Add(Spawn("C"), "c");
        // The flag lives inside the stored lambda, which therefore has to be mutable. It is set
        // before act runs, so an event raised from within the action could not start it a second
        // time.
        a.m_OnEvent = [act = c.m_Act, acted = false](Probe& a_Self,
                                                     const Overlap& a_Overlap) mutable {
            if (act && !acted) {
                acted = true;
                act(a_Self, a_Overlap);
            }
        };
        EXPECT_EQ(Pass(), c.m_Heard);
        // The added volume belongs to A, so here it meets b and c but not a.
        EXPECT_EQ(Pass(), c.m_NextPass);
        // By the third pass the world has settled, whatever the action did.
        EXPECT_EQ(Pass(), Heard{});
    }
    // Counted over all cases, because Reset keeps the warnings.
    EXPECT_EQ(m_Warnings.size(), 1u) << "only the nested pass is refused, with a warning";
}

TEST_F(OverlapWorldTest, LayerMatrixDecidesWhichLayersMeet) {
    // One call of SetLayerCollision, made before the volumes are added.
    struct Switch {
        int m_A;
        int m_B;
        bool m_Collide;
    };
    struct Case {
        const char* m_Name;
        int m_LayerA;
        int m_LayerB;
        std::vector<Switch> m_Switches;
        bool m_Overlaps;
    };
    // Layers run from 0 to 31. Some switches name the pair in the opposite order to the volumes,
    // which shows that the matrix is symmetric.
    const Case cases[] = {
        {"every pair meets by default", 3, 7, {}, true},
        {"a layer turned off against itself", 2, 2, {{2, 2, false}}, false},
        {"turned off one way is off both ways", 1, 4, {{4, 1, false}}, false},
        {"another pair turned off", 1, 4, {{1, 5, false}}, true},
        {"turned off then on again", 1, 4, {{1, 4, false}, {4, 1, true}}, true},
        {"highest layers", 31, 0, {{0, 31, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Reset();
        for (const Switch& s : c.m_Switches) {
            World().SetLayerCollision(s.m_A, s.m_B, s.m_Collide);
        }
        // Asked in both orders, and then checked against what the pass really does.
        EXPECT_EQ(World().GetLayerCollision(c.m_LayerA, c.m_LayerB), c.m_Overlaps);
        EXPECT_EQ(World().GetLayerCollision(c.m_LayerB, c.m_LayerA), c.m_Overlaps);
        Add(Spawn("A"), "a", {}, c.m_LayerA);
        Add(Spawn("B"), "b", {}, c.m_LayerB);
        EXPECT_EQ(Pass().size(), c.m_Overlaps ? 2u : 0u);
    }
}

TEST_F(OverlapWorldTest, LayerChangesAndBadLayers) {
    CaptureWarnings();
    Add(Spawn("A"), "a", {}, 1);
    Add(Spawn("B"), "b", {}, 2);
    EXPECT_EQ(Pass(), (Heard{"begin a>b", "begin b>a"}));
    // Layers that stop meeting part as if they had moved apart.
    World().SetLayerCollision(1, 2, false);
    // Unlike disabling a volume, this is heard as an end on both sides.
    EXPECT_EQ(Pass(), (Heard{"end a>b", "end b>a"}));

    World().SetLayerCollision(32, 0, false);
    World().SetLayerCollision(0, -1, false);
    // Both refused calls name layer 0, and neither may have changed how it meets itself.
    EXPECT_TRUE(World().GetLayerCollision(0, 0));
    // Asking about a layer out of range gives false.
    EXPECT_FALSE(World().GetLayerCollision(0, 32));
    const VolumeId bad = Add(Spawn("C"), "c", {}, 40);
    // The volume is still made and lands on layer 0.
    EXPECT_EQ(World().GetLayer(bad), 0);
    EXPECT_EQ(m_Warnings.size(), 3u);
}

TEST_F(OverlapWorldTest, OwnVolumesNeverMeetAndEachVolumeHearsForItself) {
    // Two volumes of one range that overlap each other in the middle.
    Probe& range = Spawn("R");
    // r1 reaches from -2.2 to 0.2 in x and r2 from -0.2 to 2.2. They share the middle, yet with
    // one owner they stay silent, and the enemy is heard once by each.
    Add(range, "r1", {{-1.0f, 0.0f, 0.0f}, {1.2f, 0.5f, 0.5f}});
    Add(range, "r2", {{1.0f, 0.0f, 0.0f}, {1.2f, 0.5f, 0.5f}});
    Probe& enemy = Spawn("E", {-4.0f, 0.0f, 0.0f});
    Add(enemy, "e", {{}, {0.25f, 0.25f, 0.25f}}, 3);
    EXPECT_EQ(Pass(), Heard{});

    // Each step gives the enemy's x and what is heard there. At 0 it spans -0.25 to 0.25 and is
    // inside both boxes; r1 does not repeat its begin. At 1 it has left r1, which ends at 0.2, and
    // is still inside r2.
    const std::pair<float, Heard> walk[] = {
        {-2.0f, {"begin r1>e", "begin e>r1"}},
        {0.0f, {"begin r2>e", "begin e>r2"}},
        {1.0f, {"end r1>e", "end e>r1"}},
        {4.0f, {"end r2>e", "end e>r2"}},
    };
    for (const auto& [x, heard] : walk) {
        SCOPED_TRACE(x);
        enemy.SetPosition({x, 0.0f, 0.0f});
        EXPECT_EQ(Pass(), heard);
    }
}

TEST_F(OverlapWorldTest, QueriesFollowTheOwner) {
    Probe& owner = Spawn("A", {2.0f, 0.0f, 3.0f});
    const Box box{{0.0f, 0.25f, 0.0f}, {0.5f, 0.25f, 1.0f}};
    const VolumeId volume = Add(owner, "a", box, 5);
    EXPECT_TRUE(World().HasVolume(volume));
    EXPECT_EQ(World().GetOwner(volume).Get(), &owner);
    EXPECT_EQ(World().GetLayer(volume), 5);
    EXPECT_EQ(World().GetBox(volume).m_HalfExtents, box.m_HalfExtents);

    owner.SetPosition({-1.0f, 1.0f, 0.0f});
    // Follows the owner without a pass in between. The centre is the position plus (0, 0.25, 0),
    // so (-1, 1.25, 0), and the half extents (0.5, 0.25, 1) go off to both sides.
    const Aabb world = World().GetWorldBox(volume);
    EXPECT_EQ(world.m_Min, (Vec3{-1.5f, 1.0f, -1.0f}));
    EXPECT_EQ(world.m_Max, (Vec3{-0.5f, 1.5f, 1.0f}));
    // Looser than the rule for two boxes, where faces that touch do not count.
    EXPECT_TRUE(world.Contains({-0.5f, 1.0f, 1.0f})) << "a point on a face is inside";
    EXPECT_FALSE(world.Contains({-0.49f, 1.0f, 0.0f}));

    // The empty id and one that was not handed out behave alike: queries give false, no owner or
    // layer -1, and changes do nothing. The loop runs before warnings are captured, so it has no
    // part in the count below.
    for (const VolumeId unknown : {platform::kNoVolume, volume + 100}) {
        EXPECT_FALSE(World().HasVolume(unknown));
        EXPECT_FALSE(World().GetOwner(unknown));
        EXPECT_EQ(World().GetLayer(unknown), -1);
        World().SetEnabled(unknown, true);
        World().SetBox(unknown, box);
        World().RemoveVolume(unknown);
    }

    CaptureWarnings();
    // Made directly and not through Scene::Create, so it is no owner the world accepts.
    Object outside("template");
    EXPECT_EQ(World().AddVolume(outside, box, 0), platform::kNoVolume);
    World().SetBox(volume, {{}, {-1.0f, 0.5f, 0.5f}});
    // A negative half extent is turned positive, with a warning.
    EXPECT_EQ(World().GetBox(volume).m_HalfExtents, (Vec3{1.0f, 0.5f, 0.5f}));
    World().SetCellSize(0.0f);
    // A size of zero is refused and the earlier one, 2, stays.
    EXPECT_EQ(World().GetCellSize(), 2.0f);
    EXPECT_EQ(m_Warnings.size(), 3u);
}

// Small deterministic generator, so both runs of a scene see the same numbers.
class Lcg {
public:
    explicit Lcg(std::uint64_t a_Seed) : m_State(a_Seed * 2654435761u + 1) {}
    // The multiplication is meant to wrap around, which is well defined for unsigned types. The
    // upper 31 bits are returned, because the low bits of such a generator repeat after short
    // periods.
    std::uint32_t Next() {
        m_State = m_State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(m_State >> 33);
    }
    // Gives 0 to a_Bound - 1. The bound must be above zero, as it is the divisor.
    int Below(int a_Bound) {
        return static_cast<int>(Next() % static_cast<std::uint32_t>(a_Bound));
    }
    // Multiples of a quarter, so faces often meet exactly.
    float Quarters(int a_Bound) { return 0.25f * static_cast<float>(Below(2 * a_Bound) - a_Bound); }

private:
    std::uint64_t m_State;
};

// One random scene. The same case is played once per broadphase, and the seed and sizes here fix
// everything that happens in it.
struct SceneCase {
    const char* m_Name;
    std::uint64_t m_Seed;
    int m_Owners;
    int m_Spread;  // owners stand within +-spread/4 units
    float m_CellSize;
    bool m_FarAway;    // a few owners far off the island
    bool m_MovesOnly;  // the same volumes pass after pass, only moved
};

// Builds a random scene and plays passes of moves, toggles, removals, destructions and
// additions; returns everything heard.
Heard PlayScene(const SceneCase& a_Case, Broadphase a_Broadphase) {
    // Whatever is drawn or decided below may depend on the case but not on what was heard or on
    // the broadphase. Otherwise the two runs would draw different numbers and could no longer be
    // compared.
    platform::ResetEngine();
    s_Names.clear();
    World().SetBroadphase(a_Broadphase);
    World().SetCellSize(a_Case.m_CellSize);
    // Volumes are spread over layers 0 to 3, so these two switches make the layer filter part of
    // the comparison.
    World().SetLayerCollision(1, 1, false);
    World().SetLayerCollision(2, 3, false);

    Lcg random(a_Case.m_Seed);
    std::vector<Probe*> owners;
    std::vector<VolumeId> volumes;
    auto addVolume = [&](Probe& a_Owner) {
        Box box;
        // Quarters leaves out its upper bound: Quarters(2) draws from -2 to 1 and gives -0.5 to
        // 0.25.
        box.m_Center = {random.Quarters(2), random.Quarters(1), random.Quarters(2)};
        // The added offset keeps the half extents from going negative: 0 to 2.75 in x and z, 0 to
        // 0.75 in y. Zero can occur, so flat boxes are part of the scene.
        box.m_HalfExtents = {random.Quarters(6) + 1.5f, random.Quarters(2) + 0.5f,
                             random.Quarters(6) + 1.5f};
        const VolumeId id = World().AddVolume(a_Owner, box, random.Below(4), random.Below(8) != 0);
        // Named by the order of creation and not by id, so both runs use the same names even if
        // their ids differ.
        s_Names[id] = "v" + std::to_string(volumes.size());
        volumes.push_back(id);
    };
    // The numbers are drawn inside braces, which evaluate from left to right, so x, y and z get
    // theirs in a fixed order.
    auto place = [&](Probe& a_Owner) {
        Vec3 position{random.Quarters(a_Case.m_Spread), random.Quarters(1),
                      random.Quarters(a_Case.m_Spread)};
        if (a_Case.m_FarAway && random.Below(10) == 0) {
            // At a million units a float still resolves a sixteenth, so quarter steps stay exact
            // and faces can meet there as well.
            position = position + Vec3{1.0e6f, 0.0f, -3.0e5f};
        }
        a_Owner.SetPosition(position);
    };
    auto addOwner = [&]() {
        Probe& owner = Scene::Get().Create<Probe>("p" + std::to_string(owners.size()));
        owners.push_back(&owner);
        place(owner);
        // One to three volumes, so the rule that volumes of one owner never meet is exercised too.
        const int count = 1 + random.Below(3);
        for (int i = 0; i < count; ++i) {
            addVolume(owner);
        }
    };
    for (int i = 0; i < a_Case.m_Owners; ++i) {
        addOwner();
    }

    Heard all;
    for (int pass = 0; pass < 40; ++pass) {
        // Halfway through, the grid gets another cell size while it is full of volumes and open
        // pairs. That alone must not begin or end anything.
        if (pass == 20) {
            World().SetCellSize(a_Case.m_CellSize * 1.5f);
        }
        // A quarter of the initial number of owners, so 80 owners mean 20 changes before each
        // pass.
        for (int change = 0; change < a_Case.m_Owners / 4; ++change) {
            Probe* owner = owners[random.Below(static_cast<int>(owners.size()))];
            // Removed volumes stay in the list, so a draw may hit one whose id is no longer known.
            // The calls below ignore such ids.
            const VolumeId volume = volumes[random.Below(static_cast<int>(volumes.size()))];
            // Scenes that only move draw 5 to 8, which is one new place to three small steps. The
            // others draw 0 to 11, and 6 to 11 are steps, so half of their changes are small ones.
            switch (a_Case.m_MovesOnly ? 5 + random.Below(4) : random.Below(12)) {
                case 0:
                    World().SetEnabled(volume, !World().IsEnabled(volume));
                    break;
                case 1:
                    World().RemoveVolume(volume);
                    break;
                case 2:
                    // The object stays in memory until FlushDestroyed, so a later change before
                    // the same pass may still draw it and even destroy it again.
                    Scene::Get().Destroy(owner);
                    break;
                case 3:
                    addOwner();
                    break;
                case 4:
                    // A destroyed owner can still be in the list here, and it must not be given
                    // new volumes.
                    if (owner->IsAlive()) {
                        addVolume(*owner);
                    }
                    break;
                case 5:
                    place(*owner);
                    break;
                default:
                    owner->SetPosition(owner->GetPosition() +
                                       Vec3{random.Quarters(2), 0.0f, random.Quarters(2)});
                    break;
            }
        }
        s_Heard.clear();
        World().RunPhysicsPass();
        // The marker ties events to their pass. Without it, an event that came one pass late could
        // go unnoticed.
        all.push_back("pass " + std::to_string(pass));
        all.insert(all.end(), s_Heard.begin(), s_Heard.end());
        // Owners stay listed after destruction: only their handles are read until freed.
        std::erase_if(owners, [](Probe* a_Owner) { return !a_Owner->IsAlive(); });
        // Has to come after the line above, since IsAlive would otherwise read freed objects.
        Scene::Get().FlushDestroyed();
        // Keeps the list filled, as the next draw from it would otherwise divide by zero.
        if (owners.empty()) {
            addOwner();
        }
    }
    return all;
}

TEST_F(OverlapWorldTest, GridAndAllPairsHearTheSame) {
    // The cases vary how many boxes share a cell. With cells of 0.3 a box up to 5.5 units wide
    // covers many of them; with cells of 50 an island of about 5 units to each side fits into very
    // few.
    const SceneCase cases[] = {
        {"crowded island", 1, 80, 40, 2.0f, false, false},
        {"sparse island", 2, 80, 160, 2.0f, false, false},
        {"cells smaller than the boxes", 3, 100, 40, 0.3f, false, false},
        {"cells larger than the island", 4, 60, 20, 50.0f, false, false},
        {"owners far off the island", 5, 100, 40, 1.0f, true, false},
        {"only moving", 6, 100, 40, 2.0f, false, true},
        {"only moving, some far off", 7, 100, 40, 1.0f, true, true},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        const Heard grid = PlayScene(c, Broadphase::Grid);
        const Heard allPairs = PlayScene(c, Broadphase::AllPairs);
        // Forty lines are the pass markers, so at least 200 events must follow them. Two silent
        // runs would be equal as well and prove nothing.
        EXPECT_GT(grid.size(), 40u + 200u) << "the scene should be busy";
        EXPECT_EQ(grid, allPairs);
    }
}

// A NaN coordinate makes each comparison false, and an infinite one has no cell in a grid. Both
// broadphases have to leave such boxes out in the same way.
TEST_F(OverlapWorldTest, BoxesOutOfReachMeetNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Broadphase broadphase : {Broadphase::Grid, Broadphase::AllPairs}) {
        Reset();
        World().SetBroadphase(broadphase);
        Add(Spawn("A"), "a");
        Probe& lost = Spawn("N", {nan, 0.0f, 0.0f});
        Add(lost, "n");
        // Stands at the origin and would cover a if infinity counted as a size, yet it meets
        // nothing.
        Add(Spawn("I"), "i", {{}, {infinity, 1.0f, 1.0f}});
        EXPECT_EQ(Pass(), Heard{});
        // A volume left out for its position is not lost: back at a finite place, it begins like
        // any other at the next pass.
        lost.SetPosition({});
        EXPECT_EQ(Pass(), (Heard{"begin a>n", "begin n>a"}));
    }
}

}  // namespace
