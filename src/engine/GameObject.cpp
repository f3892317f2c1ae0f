/*
 * Keeps the scene tree: a parent, or the engine's root list, holds the owning pointer to each
 * object, while the parent link is a plain pointer back. Create and Attach put new objects and
 * components into that tree and report components to the engine state. Activity is cached per
 * object, so changes to a flag or a parent go through RefreshActive, which updates the subtree and
 * fires the enable and disable hooks. Destruction is only requested here; the engine state carries
 * it out.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/EngineState.h"

namespace engine {

// An object made under an inactive parent starts inactive in the hierarchy even though its own
// flag is true.
GameObject::GameObject(std::string name_, GameObject* parent_) : name(std::move(name_)), parent(parent_) {
    activeInHierarchy = parent ? parent->activeInHierarchy : true;
}

GameObject::~GameObject() {
    // Children before components, both in reverse, mirroring the hook order.
    while (!children.empty()) children.pop_back();
    while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    EngineState& s = State();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), parent));
    GameObject* g = owned.get();
    if (parent)
        parent->children.push_back(std::move(owned));
    else
        s.roots.push_back(std::move(owned));
    return g;
}

// The owner and flags are set and the component is in the list before Attached() runs, so that
// hook can already reach its object and siblings. ComponentAdded comes last, once the component is
// fully wired.
void GameObject::Attach(std::unique_ptr<Component> c, uint32_t engineFlags) {
    EngineState& s = State();
    Component* raw = c.get();
    EngineAccess::SetGameObject(*raw, this);
    EngineAccess::EngineFlags(*raw) = engineFlags;
    components.push_back(std::move(c));
    raw->Attached();
    if (engineFlags & (Component::HAS_ENGINE_UPDATE | Component::HAS_ENGINE_LATE_UPDATE)) s.updatables.push_back(raw);
    s.ComponentAdded(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // Under an inactive parent only the own flag changes; no hooks run until the parent becomes
    // active.
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf;
    // An unchanged result ends the walk here. When a parent is enabled, a child with activeSelf
    // false gets true && false = false, as before, so its whole subtree is left alone.
    if (now == activeInHierarchy) return;
    EngineState& s = State();
    // Set before the hooks, so they read the new state.
    activeInHierarchy = now;
    if (now) {
        // Enabling: parents first.
        for (size_t i = 0; i < components.size(); ++i) s.EnableHooks(components[i].get());
        for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive(true);
    } else {
        // Disabling: children first, then this object's components.
        for (size_t i = children.size(); i-- > 0;) children[i]->RefreshActive(false);
        for (size_t i = components.size(); i-- > 0;) {
            s.DisableHooks(components[i].get());
            // Comes after the disable hooks, so routines started by them are cancelled too.
            s.CancelRoutines(components[i].get());
        }
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a loop
    EngineState& s = State();
    // World values must be read before the parent changes, because they depend on it.
    const Vec3 pos = transform.Position();
    const float rot = transform.Rotation();
    const Vec3 scale = transform.LossyScale();
    auto& from = parent ? parent->children : s.roots;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is taken out before the slot is erased; erasing first would delete this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    parent = newParent;
    (newParent ? newParent->children : s.roots).push_back(std::move(owned));
    if (worldPositionStays) {
        transform.SetPosition(pos);
        transform.SetRotation(rot);
        const Vec3 ps = newParent ? newParent->transform.LossyScale() : Vec3{1, 1, 1};
        // Local scale is world scale divided by the parent's: world 6 under a parent of 2 gives 3.
        // A zero parent axis gives 0 instead of a division by zero.
        transform.SetLocalScale({ps.x ? scale.x / ps.x : 0, ps.y ? scale.y / ps.y : 0, ps.z ? scale.z / ps.z : 0});
    }
    if (newParent) persistent = false;  // persistence belongs to roots
    RefreshActive(newParent ? newParent->activeInHierarchy : true);
}

// A child's whole subtree is searched before the next child, so a match deeper under the first
// child wins over a later direct child. Inactive objects are included, this object is not.
GameObject* GameObject::Find(const std::string& childName) const {
    for (auto& c : children) {
        if (c->name == childName) return c.get();
        if (GameObject* g = c->Find(childName)) return g;
    }
    return nullptr;
}

namespace {
std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject* g) {
    return g->Parent() ? EngineAccess::Children(*g->Parent()) : State().roots;
}
}  // namespace

int GameObject::SiblingIndex() const {
    auto& list = Siblings(const_cast<GameObject*>(this));
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& list = Siblings(this);
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    // Rotating moves one entry and keeps the order of the rest: moving B in A B C D gives A C D B.
    std::rotate(it, it + 1, list.end());
}

void GameObject::SetAsFirstSibling() {
    auto& list = Siblings(this);
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    // The mirror case: moving C in A B C D gives C A B D.
    std::rotate(list.begin(), it, it + 1);
}

void GameObject::MarkPersistent() {
    GameObject* root = this;
    while (root->parent) root = root->parent;
    root->persistent = true;
}

bool GameObject::IsPersistent() const {
    const GameObject* root = this;
    while (root->parent) root = root->parent;
    return root->persistent;
}

void Destroy(GameObject* object) {
    // Null is tested before State(), which aborts when there is no engine.
    if (object) State().RequestDestroy(object);
}
void Destroy(Component* component) {
    if (component) State().RequestDestroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) object->MarkPersistent();
}

}  // namespace engine
