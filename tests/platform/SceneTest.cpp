/*
 * Drives the scene's object lifecycle through small Object subclasses that count hook calls or
 * write them to a log. A test creates objects, destroys them directly or from inside a hook, and
 * then reads counters, handles and the log. Destruction has two stages: Destroy raises the hook
 * and empties handles at once, while the memory stays valid until FlushDestroyed, so tests read a
 * destroyed probe before they flush. The scene is one shared instance, which the fixture clears on
 * both sides of a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::Scene;

// Records what happens to it; may destroy itself or a victim from inside a hook.
class Probe : public Object {
public:
    PLATFORM_OBJECT(Probe)
    using Object::Object;

    // The fixed-step pass goes by this flag; without it OnFixedStep would not be called and the
    // step counts would stay at 0.
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float) override {
        ++m_Steps;
        if (m_DestroySelfOnStep) {
            Scene::Get().Destroy(this);
            // Still safe to touch ourselves: freeing waits for the end of the step.
            m_Note = GetName() + " (gone)";
            ++m_StepsAfterDestroy;
        }
        // The handle reads as null once the victim is destroyed, so a later step does not destroy
        // it again.
        if (Object* victim = m_Victim.Get()) {
            Scene::Get().Destroy(victim);
        }
    }
    // Runs inside Destroy, not when the memory is freed, which is why tests can check m_Destroyed
    // and the log before any flush.
    void OnObjectDestroyed() override {
        ++m_Destroyed;
        if (m_Log) {
            m_Log->push_back(GetName());
        }
    }

    int m_Steps = 0;
    int m_StepsAfterDestroy = 0;
    int m_Destroyed = 0;
    bool m_DestroySelfOnStep = false;
    Handle<Object> m_Victim;
    std::string m_Note;
    // Borrowed, and may be null. A log that is a local of the test must be unset on probes that
    // outlive the test body.
    std::vector<std::string>* m_Log = nullptr;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::Get().Clear(); }
    void TearDown() override { Scene::Get().Clear(); }
};

TEST_F(SceneTest, HandleToDestroyedObjectStaysEmptyAfterSlotReuse) {
    Probe& first = Scene::Get().Create<Probe>("first");
    const Handle<Probe> handle(&first);
    // Kept as a copy, because the flush below frees the object that first refers to.
    const platform::ObjectId oldId = first.GetId();
    ASSERT_EQ(handle.Get(), &first);

    Scene::Get().Destroy(&first);
    EXPECT_FALSE(handle) << "empty at once, before the object is freed";
    Scene::Get().FlushDestroyed();

    Probe& second = Scene::Get().Create<Probe>("second");
    // Without slot reuse the next check would prove nothing: the old handle has to stay empty
    // although its slot holds a live object again.
    ASSERT_EQ(second.GetId().m_Slot, oldId.m_Slot) << "fixture expects the slot to be reused";
    EXPECT_FALSE(handle);
    EXPECT_EQ(Handle<Probe>(&second).Get(), &second);
}

TEST_F(SceneTest, ObjectDestroyedInItsOwnHookFinishesItAndIsFreedAfterTheStep) {
    Probe& probe = Scene::Get().Create<Probe>("self");
    probe.m_DestroySelfOnStep = true;
    const Handle<Probe> handle(&probe);

    // In this step m_Steps becomes 1, the probe destroys itself, and the rest of the hook still
    // runs, so m_StepsAfterDestroy becomes 1 as well.
    Scene::Get().RaiseFixedStep(0.02f);
    EXPECT_EQ(probe.m_StepsAfterDestroy, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Scene::Get().GetPendingCount(), 1u);

    // No flush has happened yet, so the probe is still in memory, and the pass has to skip it
    // because it is destroyed, not because it is gone.
    Scene::Get().RaiseFixedStep(0.02f);
    EXPECT_EQ(probe.m_Steps, 1) << "a destroyed object gets no more ticks";

    Scene::Get().FlushDestroyed();
    EXPECT_EQ(Scene::Get().GetPendingCount(), 0u);
    EXPECT_EQ(Scene::Get().GetAliveCount(), 0u);
}

TEST_F(SceneTest, DestroyingTwiceIsHarmlessAndRaisesTheHookOnce) {
    Probe& probe = Scene::Get().Create<Probe>("twice");
    Scene::Get().Destroy(&probe);
    Scene::Get().Destroy(&probe);
    // Has to be read before the flush, after which the reference dangles.
    EXPECT_EQ(probe.m_Destroyed, 1);
    Scene::Get().Destroy(nullptr);
    Scene::Get().FlushDestroyed();
    EXPECT_EQ(Scene::Get().GetAliveCount(), 0u);
}

TEST_F(SceneTest, ObjectDestroyedByAnEarlierObjectInTheSameStepGetsNoTick) {
    Probe& killer = Scene::Get().Create<Probe>("killer");
    Probe& victim = Scene::Get().Create<Probe>("victim");
    // Creation order decides this test: the killer was made first, so it ticks first and the
    // victim is already destroyed when its turn would come.
    killer.m_Victim = Handle<Object>(&victim);

    Scene::Get().RaiseFixedStep(0.02f);
    EXPECT_EQ(killer.m_Steps, 1);
    EXPECT_EQ(victim.m_Steps, 0);
    EXPECT_EQ(victim.m_Destroyed, 1);
}

TEST_F(SceneTest, DestroyingAParentDestroysItsChildrenParentFirst) {
    std::vector<std::string> log;
    Probe& parent = Scene::Get().Create<Probe>("parent");
    Probe& child = Scene::Get().Create<Probe>("child");
    Probe& grandchild = Scene::Get().Create<Probe>("grandchild");
    Probe& bystander = Scene::Get().Create<Probe>("bystander");
    // The bystander shares the log too, so destroying it by mistake would show up as an extra
    // name.
    for (Probe* probe : {&parent, &child, &grandchild, &bystander}) {
        probe->m_Log = &log;
    }
    child.SetParent(&parent);
    grandchild.SetParent(&child);

    Scene::Get().Destroy(&parent);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "grandchild"}));
    EXPECT_TRUE(bystander.IsAlive());
    // The log dies with the test body, but the bystander lives until TearDown clears the scene;
    // its destroy hook would then write to a vector that no longer exists.
    bystander.m_Log = nullptr;
    Scene::Get().FlushDestroyed();
    EXPECT_EQ(Scene::Get().GetAliveCount(), 1u);
}

TEST_F(SceneTest, DestroyingAChildDetachesItFromItsParent) {
    Probe& parent = Scene::Get().Create<Probe>("parent");
    Probe& child = Scene::Get().Create<Probe>("child");
    child.SetParent(&parent);
    ASSERT_EQ(parent.GetChildren().size(), 1u);
    Scene::Get().Destroy(&child);
    EXPECT_TRUE(parent.GetChildren().empty());
}

TEST_F(SceneTest, CloneCarriesTheTemplateNameAndFieldsButNotItsIdentity) {
    // Built directly instead of through Create, so the scene does not own it and it never counts
    // as alive.
    Probe templ("Archer Tower");
    templ.m_Steps = 7;
    templ.SetPosition({1.0f, 2.0f, 3.0f});

    Probe& parent = Scene::Get().Create<Probe>("island");
    Probe& clone = Scene::Get().Clone(templ, &parent);
    EXPECT_EQ(clone.GetName(), "Archer Tower");
    EXPECT_EQ(clone.m_Steps, 7);
    EXPECT_EQ(clone.GetPosition(), (platform::Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(clone.IsAlive());
    EXPECT_FALSE(templ.IsAlive()) << "templates live outside the scene";
    EXPECT_EQ(clone.GetParent(), &parent);

    // The source has a parent this time, so a null parent on the copy shows that the link is not
    // copied with the fields.
    Probe& second = Scene::Get().Clone(clone);
    EXPECT_NE(second.GetId(), clone.GetId());
    EXPECT_EQ(second.GetParent(), nullptr) << "a clone starts without family";
}

TEST_F(SceneTest, IterationVisitsObjectsInCreationOrderEvenAfterSlotReuse) {
    Probe& a = Scene::Get().Create<Probe>("a");
    Scene::Get().Create<Probe>("b");
    Scene::Get().Destroy(&a);
    Scene::Get().FlushDestroyed();
    // The slot order is now c, b while the creation order is b, c, so a plain walk over the slots
    // would give the wrong answer.
    Scene::Get().Create<Probe>("c");  // takes a's slot

    std::vector<std::string> names;
    Scene::Get().ForEachAlive([&](Object& a_Object) { names.push_back(a_Object.GetName()); });
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c"}));
}

// Hears frames only, or nothing at all: the passes list objects by the hooks their class has.
class FrameProbe : public Object {
public:
    PLATFORM_OBJECT(FrameProbe)
    using Object::Object;

    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    // The log is used without a null check, so it must be set before the first frame pass.
    void OnFrame(float) override { m_Log->push_back("frame " + GetName()); }

    std::vector<std::string>* m_Log = nullptr;
};

class StepProbe : public Object {
public:
    PLATFORM_OBJECT(StepProbe)
    using Object::Object;

    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float) override {
        m_Log->push_back("step " + GetName());
        // Runs once: the function is cleared after it returns, so the second pass neither destroys
        // nor creates anything.
        if (m_OnStep) {
            m_OnStep();
            m_OnStep = nullptr;
        }
    }

    std::vector<std::string>* m_Log = nullptr;
    std::function<void()> m_OnStep;
};

// Many objects come and go (so the lists are swept), one is made and one destroyed during a
// pass: each pass still reaches exactly the live objects with that hook, in creation order.
TEST_F(SceneTest, PassesReachTheObjectsWithTheirHookInCreationOrder) {
    std::vector<std::string> log;
    Scene& scene = Scene::Get();
    // Sets the log straight after creation, since StepProbe writes to it unchecked. The callback
    // uses this too, so an object made in the middle of a pass is ready when the pass reaches it.
    const auto step = [&](const std::string& a_Name) -> StepProbe& {
        StepProbe& probe = scene.Create<StepProbe>(a_Name);
        probe.m_Log = &log;
        return probe;
    };
    // These 40 probes have no log, which is fine because they are destroyed before the first pass.
    for (int i = 0; i < 40; ++i) {
        scene.Destroy(&scene.Create<StepProbe>("churn"));
    }
    scene.FlushDestroyed();
    StepProbe& first = step("a");
    scene.Create<Object>("plain");
    scene.Create<FrameProbe>("f").m_Log = &log;
    StepProbe& victim = step("b");
    step("c");
    // Runs while the pass is at "a": "b" is destroyed before its turn, and "d" joins behind "c"
    // and is still reached in the same pass.
    first.m_OnStep = [&] {
        scene.Destroy(&victim);
        step("d");
    };

    scene.RaiseFixedStep(0.02f);
    scene.RaiseFrame(0.02f);
    scene.FlushDestroyed();
    scene.RaiseFixedStep(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"step a", "step c", "step d", "frame f", "step a",
                                             "step c", "step d"}));
    // Left alive are a, plain, f, c and d; the churned probes and b are gone.
    EXPECT_EQ(scene.GetAliveCount(), 5u);
}

}  // namespace
