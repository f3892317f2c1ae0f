#pragma once
// A board picture that is a character: eyes at the cells its template names,
// and three moods run by a small state machine (idle, looking at the piece in
// hand, dizzy after a tap). On a plain board it has no eyes and no touch area,
// so it only changes colour.
#include <vector>

#include "character/BoardPicture.h"
#include "character/Eyes.h"
#include "character/FSMSystem.h"
#include "engine/Object.h"
#include "core/ISelectable.h"

namespace character {

class DynamicBoardPicture : public BoardPicture, public core::ISelectable {
public:
    engine::SpriteRenderer* lidSpriteRenderer = nullptr;  // made with the eyes
    StateID initState = StateID::Idle;
    std::vector<FSMState*> states;  // configured: the mood components beside the picture
    FSMSystem FSM;
    // The pieces' pick-up and put-down announcements, configured by the game scene.
    engine::Event<engine::Transform*>* pickUpEvent = nullptr;
    engine::Event<bool>* putDownEvent = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The picture, then (characters) the eyes, the lids and a touch area over the cells.
    void Build(const tessera::generation::BoardTemplate& board, std::string_view boardName) override;
    void SetColor(core::HexColor value) override;

    Eyes* GetEyes() const { return eyes; }
    const engine::Transform* TargetPiece() const { return targetPiece ? &targetPiece->GetTransform() : nullptr; }
    void SetTargetPiece(engine::Transform* target) { targetPiece = target ? target->GetGameObject() : nullptr; }
    void RequestTransition(Transition t);

    void OnPickUp(engine::Transform* piece);
    void OnPutDown(bool checkBoard);

    // ISelectable: a tap makes the character dizzy.
    int TouchId() const override { return touchId; }
    void SetTouchId(int id) override { touchId = id; }
    // Below every piece, landed ones included, so the picture is only picked
    // where no piece lies.
    int SortingOrder() const override;
    void SetSortingOrder(int) override {}
    bool Selected() const override { return false; }
    void OnSelect(int touchId, engine::Vec3 worldPosition) override;
    void OnMove(engine::Vec2) override {}
    void OnDeselect(bool) override {}

private:
    Eyes* eyes = nullptr;
    engine::Handle<engine::GameObject> targetPiece;
    int touchId = 0;
};

}  // namespace character
