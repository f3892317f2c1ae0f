/*
 * Numbers objects as they are created and keeps the block through which handles learn that their
 * target is gone.
 */
#include "engine/Object.h"

namespace engine {

namespace {
uint64_t nextSerial = 1;
}

namespace detail {
void Retain(LifeBlock* block) { ++block->refs; }
void Release(LifeBlock* block) {
    if (--block->refs == 0) delete block;
}
}  // namespace detail

Object::Object() : serial(nextSerial++) {}

Object::~Object() {
    if (life) {
        // Cleared before the release, which may free the block.
        life->target = nullptr;
        detail::Release(life);
    }
}

detail::LifeBlock* Object::Life() {
    if (!life) life = new detail::LifeBlock{this, 1};  // the object's own reference
    return life;
}

}  // namespace engine
