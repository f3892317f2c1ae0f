#pragma once
// The one pool of effect objects in a scene. Spawn hands out the first free
// object of an id and makes a new one only when all are in use; an object
// goes back simply by becoming inactive. Objects are never removed.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "effects/PooledObject.h"
#include "engine/Object.h"

namespace effects {

// A template the pool may copy: its pool id and its template path ("VFX/Balloon").
struct PoolTemplate {
    int Id = -1;
    std::string path;
};

class ObjectPooler : public core::Singleton<ObjectPooler> {
public:
    std::vector<PoolTemplate> templates;
    std::map<int, std::vector<engine::Handle<PooledObject>>> poolDictionary;

    // Ignored when a template of the same id is registered already.
    void AddTemplate(const PoolTemplate& pooled);
    // The first registered template of that id, or null.
    const PoolTemplate* GetTemplate(int id) const;
    // An inactive object of that id at the position, turned to rotation; the
    // caller sets it up (OnSpawned) and activates it. Null, with LastError()
    // saying why, for an id that was never registered or a template that
    // cannot be made.
    PooledObject* Spawn(int id, engine::Vec3 position, float rotation);
    const std::string& LastError() const { return lastError; }

    // Objects of the id made so far (in use or free).
    int PooledCount(int id) const;

private:
    std::string lastError;
};

}  // namespace effects
