/*
 * Checks that a manager is made on first access from its template, lives in the scene, and starts
 * afresh after it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Scene.h"
#include "platform/Singleton.h"

namespace {

class CounterManager : public platform::Singleton<CounterManager> {
public:
    PLATFORM_OBJECT(CounterManager)
    int m_Count = 0;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::Get().Clear();
        // Dropping the template makes the next manager start from the class defaults, so the 5 set
        // in one test cannot reach another.
        CounterManager::SetTemplate(nullptr);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(SingletonTest, FirstAccessCreatesFromTheTemplateAndDestroyResetsIt) {
    auto templ = std::make_unique<CounterManager>();
    templ->m_Count = 5;
    CounterManager::SetTemplate(std::move(templ));

    EXPECT_FALSE(CounterManager::HasInstance());
    CounterManager& first = CounterManager::Instance();
    EXPECT_EQ(first.m_Count, 5);
    // Changes the instance alone: the next one made from the template starts at 5 again, not at 9.
    first.m_Count = 9;
    EXPECT_EQ(&CounterManager::Instance(), &first);

    CounterManager::DestroyInstance();
    EXPECT_FALSE(CounterManager::HasInstance());
    EXPECT_EQ(CounterManager::Instance().m_Count, 5) << "a fresh manager from the template";
    EXPECT_EQ(CounterManager::GetTemplate().m_Count, 5) << "the template itself is untouched";
}

// No template is set here, so the new manager has the default count, 0.
TEST_F(SingletonTest, ClearingTheSceneResetsManagersToo) {
    CounterManager::Instance().m_Count = 3;
    platform::Scene::Get().Clear();
    EXPECT_EQ(CounterManager::Instance().m_Count, 0);
}

}  // namespace
