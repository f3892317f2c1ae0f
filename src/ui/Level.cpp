#include "ui/Level.h"

namespace ui {

std::string Level::BoardName() const { return "Board_" + std::to_string(boardIndex); }

int Level::GetNextBoardIx() const {
    const int next = boardIndex + 1;
    return next >= LEVEL_COUNT ? 0 : next;
}

}  // namespace ui
