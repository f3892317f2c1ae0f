/*
 * Checks which copy of a singleton component stays registered when a second is made, and what a
 * scene change leaves behind. The persistent flag decides both, so Make sets it inside a build
 * scope, which ends before the caller gets the component. The creation counter is static and
 * outlives an engine, so the fixture resets it for each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/headless/HeadlessPlatform.h"

using namespace engine;

namespace {

struct Service : core::Singleton<Service> {
    static inline int created = 0;
    void OnCreated() override { ++created; }
};

class SingletonRules : public ::testing::Test {
protected:
    SingletonRules() : eng(std::make_unique<HeadlessPlatform>()) { Service::created = 0; }
    Service* Make(bool persistent) {
        BuildScope scope;  // configure before the creation step
        auto* s = GameObject::Create("service")->AddComponent<Service>();
        s->isPersistant = persistent;
        return s;
    }
    Engine eng;
};

TEST_F(SingletonRules, InstanceNeverCreatesOne) { EXPECT_EQ(Service::Instance(), nullptr); }

TEST_F(SingletonRules, APersistentSecondCopyDestroysItselfWithoutOnCreated) {
    auto* first = Make(true);
    // A handle rather than a plain pointer, because this copy destroys itself and the test must
    // still be able to ask about it after the frame.
    Handle<GameObject> secondObject = Make(true)->GetGameObject();
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(Service::created, 1);
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    eng.RunFrame();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Service::Instance(), first) << "survives the scene change";
}

TEST_F(SingletonRules, ANonPersistentCopyReplacesTheRegistration) {
    Make(false);
    auto* second = Make(false);
    EXPECT_EQ(Service::Instance(), second);
    // Unlike a refused persistent copy, the replacement runs OnCreated too, hence two.
    EXPECT_EQ(Service::created, 2);
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    eng.RunFrame();
    EXPECT_EQ(Service::Instance(), nullptr) << "a destroyed instance reads as none";
}

}  // namespace
