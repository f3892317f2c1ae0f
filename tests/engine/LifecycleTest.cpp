/*
 * Pins down when component hooks run, when destroyed objects go, when a scene change takes effect
 * and how nested transforms combine. Probe components write their hook calls to the shared Log(),
 * and the hook tests compare it with an exact sequence. The tests step the engine by hand, so a
 * check before RunFrame shows what a call does at once and a check after it shows what had waited
 * for the frame.
 */
#include "EngineFixture.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"

using namespace engine;

namespace {

struct Probe : Component {
    std::string tag;
    Probe* peer = nullptr;  // configured reference
    // Notes whether peer was already set when Awake ran, which tells if the hook waited for the
    // whole tree to be built.
    void Awake() override { Log().push_back(tag + ".Awake" + (peer ? "(peer)" : "")); }
    void OnEnable() override { Log().push_back(tag + ".OnEnable"); }
    void Start() override { Log().push_back(tag + ".Start"); }
    void OnDisable() override { Log().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Log().push_back(tag + ".OnDestroy"); }
};

Probe* AddProbe(GameObject* g, std::string tag) {
    auto* p = g->AddComponent<Probe>();
    p->tag = std::move(tag);
    return p;
}

class Lifecycle : public EngineTest {
protected:
    // Log() is one static list that outlives a test, so entries of an earlier test must go before
    // this one compares.
    Lifecycle() { Log().clear(); }
};

TEST_F(Lifecycle, BuilderHooksRunAfterItReturnsInCreationOrder) {
    Templates::Register("Pair", [](GameObject* parent) {
        auto* root = GameObject::Create("root", parent);
        auto* a = AddProbe(root, "a");
        auto* b = AddProbe(GameObject::Create("child", root), "b");
        a->peer = b;  // set after both exist: visible in a's Awake
        Log().push_back("built");
        return root;
    });
    Templates::Instantiate("Pair");
    // Awake and OnEnable run as a pair for each component: a is already enabled before b awakes.
    EXPECT_EQ(Log(), (std::vector<std::string>{"built", "a.Awake(peer)", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Log().clear();
    eng->RunFrame();
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Start", "b.Start"}));
}

TEST_F(Lifecycle, OutsideABuilderHooksRunInsideAddComponent) {
    auto* g = GameObject::Create("g");
    AddProbe(g, "p");  // tag is set after Awake here: that is what BuildScope is for
    EXPECT_EQ(Log(), (std::vector<std::string>{".Awake", ".OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectsAwakeButEnableAndStartOnlyWhenActivated) {
    GameObject* g;
    {
        // Holds the hooks back until the brace closes, so g is inactive and the tag is set before
        // Awake runs.
        BuildScope scope;
        g = GameObject::Create("g");
        g->SetActive(false);
        AddProbe(g, "p");
    }
    eng->RunFrame();
    EXPECT_EQ(Log(), (std::vector<std::string>{"p.Awake"}));
    g->SetActive(true);
    eng->RunFrame();
    g->SetActive(false);
    // Activation brings OnEnable and then the first Start; OnDisable is logged without another
    // frame.
    EXPECT_EQ(Log(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable"}));
}

TEST_F(Lifecycle, DestructionIsDeferredChildrenFirstAndHandlesThenReadNull) {
    GameObject* root;
    // A handle can be asked after the object is freed; the raw root pointer must not be used after
    // the second RunFrame.
    Handle<Probe> childProbe;
    {
        BuildScope scope;
        root = GameObject::Create("root");
        AddProbe(root, "root1");
        AddProbe(root, "root2");
        childProbe = AddProbe(GameObject::Create("child", root), "child");
    }
    eng->RunFrame();
    Log().clear();
    Destroy(root);
    EXPECT_TRUE(root->IsDestroyed());
    EXPECT_TRUE(childProbe) << "memory stays until the end of the frame";
    EXPECT_TRUE(Log().empty());
    eng->RunFrame();
    EXPECT_FALSE(childProbe);
    // Within one object the components go in reverse order of adding, root2 before root1, and each
    // is disabled and destroyed before the next is touched.
    EXPECT_EQ(Log(), (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "root2.OnDisable",
                                               "root2.OnDestroy", "root1.OnDisable", "root1.OnDestroy"}));
}

TEST_F(Lifecycle, SceneLoadHappensAtTheFrameBoundaryAndKeepsPersistentObjects) {
    Scenes::Register("A", [] { GameObject::Create("fromA"); });
    Scenes::Register("B", [] { GameObject::Create("fromB"); });
    ASSERT_TRUE(Scenes::Load("A"));
    // Load has only accepted the request here; the builder of A runs within the next frame.
    EXPECT_EQ(Scenes::ActiveName(), "");
    eng->RunFrame();
    EXPECT_EQ(Scenes::ActiveName(), "A");
    Handle<GameObject> keeper = GameObject::Create("keeper");
    keeper->MarkPersistent();
    Handle<GameObject> temp = GameObject::Create("temp");
    Scenes::Load("B");
    eng->RunFrame();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(temp);
    // A name that was never registered is refused at the call, not at the frame boundary.
    EXPECT_FALSE(Scenes::Load("Nowhere"));
}

TEST_F(Lifecycle, AsyncSceneLoadReportsDoneOnceBuilt) {
    bool built = false;
    Scenes::Register("A", [&] { built = true; });
    AsyncOperation op = Scenes::LoadAsync("A");
    EXPECT_FALSE(op.IsDone());
    EXPECT_TRUE(eng->UpdateUntil(5, [&] { return op.IsDone(); }));
    EXPECT_TRUE(built);
    EXPECT_EQ(Scenes::ActiveName(), "A");
}

TEST_F(Lifecycle, WorldTransformComposesParentRotationAndScale) {
    auto* parent = GameObject::Create("p");
    parent->GetTransform().SetLocalPosition({1, 1, 0});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    const Vec3 w = child->GetTransform().Position();
    // Scale, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and moves by (1, 1) to (1, 3).
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    // Sets a world position, so the parent has to be undone: (5, 5) corresponds to a local
    // position of (2, -2).
    child->GetTransform().SetPosition({5, 5, 0});
    EXPECT_NEAR(child->GetTransform().Position().x, 5, 1e-5);
    EXPECT_NEAR(child->GetTransform().Position().y, 5, 1e-5);
}

}  // namespace
