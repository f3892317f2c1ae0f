#pragma once
// The five stars under one place of the board selection: the first `count`
// are lit, the rest show their empty slots.
#include <vector>

#include "engine/GameObject.h"

namespace menus {

struct StarSet {
    std::vector<engine::GameObject*> stars;

    void Show(int count) const {
        for (size_t k = 0; k < stars.size(); ++k)
            if (stars[k]) stars[k]->SetActive(static_cast<int>(k) < count);
    }
};

}  // namespace menus
