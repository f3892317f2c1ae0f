#pragma once
// The outline of the piece in hand, shown on the board where it would land.
#include "engine/Component.h"

namespace play {

class BlockClue : public engine::Component {
public:
    int id = 0;          // BlockId
    int angleIndex = 0;  // clue orientation
};

}  // namespace play
