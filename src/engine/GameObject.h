#pragma once
// A scene object: a name, an active flag, a layer, a place in the hierarchy, a
// transform, and the components that give it behaviour. Created with
// GameObject::Create, destroyed with engine::Destroy (at the end of the frame).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class RectTransform;

class GameObject final : public Object {
public:
    // A new active object at the origin, last child of parent (or a root of the
    // current scene). Its components' Awake/OnEnable run when the builder that made
    // it returns (see Component.h for the exact order).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself and all its parents: the flag the frame loop and the UI read.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Runs OnEnable/OnDisable of the components that change state; deactivating
    // cancels the routines of the components below it.
    void SetActive(bool active);

    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l < 0 ? 0 : (l > 31 ? 31 : l); }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    // The UI rectangle, when this is a UI object (it has a RectTransform component).
    RectTransform* Rect() const { return rect; }

    GameObject* Parent() const { return parent; }
    // Moves the object under newParent (nullptr: to the scene root), as last child.
    // worldPositionStays keeps its world position, rotation and scale.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject* Child(int index) const { return children[static_cast<size_t>(index)].get(); }
    // The first child with that name, searched depth-first; nullptr if none.
    GameObject* Find(const std::string& childName) const;
    int SiblingIndex() const;
    void SetAsLastSibling();   // drawn over its siblings
    void SetAsFirstSibling();  // drawn under its siblings

    // Survives scene changes (applies to the root of this object's hierarchy).
    void MarkPersistent();
    bool IsPersistent() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* c = owned.get();
        uint32_t flags = 0;
        if constexpr (!std::is_same_v<decltype(&T::EngineUpdate), void (Component::*)()>)
            flags |= Component::HAS_ENGINE_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::EngineLateUpdate), void (Component::*)()>)
            flags |= Component::HAS_ENGINE_LATE_UPDATE;
        // Game bases (BaseComponent) describe their own per-frame overrides.
        if constexpr (requires { T::template ClassFlags<T>(); })
            c->classFlags = T::template ClassFlags<T>();
        Attach(std::move(owned), flags);
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    // This object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (includeInactive || child->ActiveSelf())
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component* ComponentAt(int i) const { return components[static_cast<size_t>(i)].get(); }

private:
    friend struct EngineAccess;
    friend class RectTransform;
    GameObject(std::string name_, GameObject* parent_);
    void Attach(std::unique_ptr<Component> c, uint32_t engineFlags);
    void RefreshActive(bool parentActive);

    std::string name;
    Transform transform{this};
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform* rect = nullptr;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool persistent = false;
};

// Asks for the object (with its children and components) or the component to be
// destroyed at the end of this frame. Null and repeated calls are harmless.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Same as object->MarkPersistent().
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

}  // namespace engine
