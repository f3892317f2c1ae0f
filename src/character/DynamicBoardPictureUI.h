#pragma once
// The face of a picture character on a menu screen: a board's picture with
// eyes that blink and glance about, and its "let's play" element. Menus place
// it with AddDynamicBoardPictureUI; it runs the idle mood only.
#include <vector>

#include "character/Eyes.h"
#include "character/FSMSystem.h"
#include "core/BaseComponent.h"
#include "core/HexColor.h"
#include "engine/ui/RectTransform.h"
#include "generation/BoardTemplate.h"

namespace character {

class DynamicBoardPictureUI : public core::BaseComponent {
public:
    engine::RectTransform* rectTransform = nullptr;
    engine::GameObject* letsPlay = nullptr;  // shown when the screen starts
    UnitedEyes* eyes = nullptr;
    std::vector<FSMState*> states;  // configured: the mood components beside it
    FSMSystem FSM;
    StateID initState = StateID::Idle;
    float startY = 320;  // anchored height on the screen, canvas units

    void Awake() override;
    void Start() override;
    void OnUpdate() override;
};

// A menu face from a board template: the picture in the given colour, its
// eyes, and a "Let's play!" bubble, size canvas units wide (the height follows
// the picture), anchored at `anchor` of the parent and moved by `position`.
// Returns the component; its object is the root to place.
DynamicBoardPictureUI* AddDynamicBoardPictureUI(engine::GameObject* parent, const tessera::generation::BoardTemplate& board,
                                                core::HexColor color, engine::Vec2 anchor, engine::Vec2 position,
                                                float width);

}  // namespace character
