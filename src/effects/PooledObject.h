#pragma once
// An effect object that the pool hands out and takes back: free while
// inactive, in use while active. Id is the pool id of its template.
#include "core/BaseComponent.h"
#include "engine/SpriteRenderer.h"

namespace effects {

class PooledObject : public core::BaseComponent {
public:
    // Celebrations float over the rays backdrop behind the result dialog.
    static constexpr int CELEBRATION_ORDER = 31000;

    int Id = -1;  // configured on the template (core::Constants::ObjectToSpawn)

    virtual void OnSpawned() {}

    // True from the frame the sprite, once seen, is wholly outside the main
    // camera's view. Objects start below the view, so unseen is not gone.
    bool LeftView(const engine::SpriteRenderer* sprite);
    void ForgetView() { seenInView = false; }

private:
    bool seenInView = false;
};

}  // namespace effects
