#pragma once
// One clue object per shape and clue orientation, made on the first pick-up
// that needs it and reused for the whole scene.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Math.h"

namespace play {

class BlockClue;

class BlockCluePooler : public core::Singleton<BlockCluePooler> {
public:
    static constexpr int IdMultiplier = 10;

    struct ClueTemplate {
        int id = 0;
        int angleIndex = 0;
        std::string path;  // template path
    };
    std::vector<ClueTemplate> poolArray;

    static int GetKey(int blockId, int angleIndex) { return angleIndex + blockId * IdMultiplier; }

    void Start() override;
    // The clue of that shape and orientation, moved to position; none when the
    // pool has no template for it.
    BlockClue* Dequeue(int id, engine::Vec3 position, int angleIndex);

private:
    std::map<int, BlockClue*> poolDictionary;
};

}  // namespace play
