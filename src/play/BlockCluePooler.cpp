/*
 * Makes clue objects on demand and keeps them in a map by shape and orientation.
 */
#include "play/BlockCluePooler.h"

#include "engine/Templates.h"
#include "play/BlockClue.h"

namespace play {

void BlockCluePooler::Start() {
    poolDictionary.clear();
    for (const ClueTemplate& t : poolArray) poolDictionary.emplace(GetKey(t.id, t.angleIndex), nullptr);
}

BlockClue* BlockCluePooler::Dequeue(int id, engine::Vec3 position, int angleIndex) {
    // Id 3 with angle 2 gives 32; angles must stay below 10 or keys collide.
    const int key = GetKey(id, angleIndex);
    // A reference into the map, so assigning it below stores the new clue.
    BlockClue*& stored = poolDictionary[key];
    if (!stored) {
        for (const ClueTemplate& t : poolArray) {
            if (t.id != id || t.angleIndex != angleIndex) continue;
            stored = engine::Templates::Instantiate<BlockClue>(t.path, GetGameObject());
            if (stored) stored->GetGameObject()->SetActive(false);
            break;
        }
        if (!stored) return nullptr;
    }
    stored->GetTransform().SetPosition(position);
    return stored;
}

}  // namespace play
