/*
 * Keeps a list of objects per template id and lends them out by their active state. An id has to
 * pass through AddTemplate before Spawn accepts it. Spawn then places a free or newly made object
 * and returns it inactive.
 */
#include "effects/ObjectPooler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace effects {

void ObjectPooler::AddTemplate(const PoolTemplate& pooled) {
    // The first registration wins, even if the path differs.
    if (GetTemplate(pooled.Id)) return;
    templates.push_back(pooled);
    // Creates the empty list that Spawn looks up.
    poolDictionary[pooled.Id];
}

const PoolTemplate* ObjectPooler::GetTemplate(int id) const {
    const auto at = std::find_if(templates.begin(), templates.end(), [id](const PoolTemplate& t) { return t.Id == id; });
    // Points into the vector, so adding a template can invalidate it.
    return at == templates.end() ? nullptr : &*at;
}

PooledObject* ObjectPooler::Spawn(int id, engine::Vec3 position, float rotation) {
    const auto list = poolDictionary.find(id);
    const PoolTemplate* pooled = GetTemplate(id);
    if (list == poolDictionary.end() || !pooled) {
        lastError = "no effect template is registered for pool id " + std::to_string(id);
        return nullptr;
    }
    PooledObject* object = nullptr;
    // Being free is judged by activity alone: two calls without activating the first result return
    // the same object.
    for (const auto& handle : list->second)
        if (handle && !handle->GetGameObject()->ActiveInHierarchy()) {
            object = handle.Get();
            break;
        }
    if (!object) {
        engine::GameObject* root = engine::Templates::Instantiate(pooled->path, GetGameObject());
        object = root ? root->GetComponent<PooledObject>() : nullptr;
        if (!object) {
            lastError = "the effect template " + pooled->path + " has no pooled object";
            if (root) engine::Destroy(root);
            return nullptr;
        }
        // Switched off so that new and reused objects reach the caller in the same state.
        root->SetActive(false);
        list->second.push_back(object);
    }
    engine::Transform& t = object->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    object->ForgetView();
    return object;
}

int ObjectPooler::PooledCount(int id) const {
    const auto list = poolDictionary.find(id);
    if (list == poolDictionary.end()) return 0;
    return static_cast<int>(std::count_if(list->second.begin(), list->second.end(), [](const auto& h) { return bool(h); }));
}

}  // namespace effects
