/*
 * Adds eyes, lids, a touch area and moods to a board picture. Build makes those parts for a
 * character board and hands the eyes to the moods, while a plain board gets the base picture
 * alone. From then on the events and taps only request transitions, and OnUpdate runs whichever
 * mood is current. Colour changes pass through the overridden SetColor, so the lids keep the
 * picture's colour.
 */
#include "character/DynamicBoardPicture.h"

#include <limits>

#include "character/BoardPictureStates.h"
#include "character/PictureArt.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace character {

void DynamicBoardPicture::Awake() {
    BoardPicture::Awake();
    // The states must be in the list before this object wakes, because the machine is set up from
    // it here.
    FSM.Initialize(states, initState);
}

void DynamicBoardPicture::OnEnable() {
    BoardPicture::OnEnable();
    if (pickUpEvent) pickUpEvent->Subscribe(this, &DynamicBoardPicture::OnPickUp);
    if (putDownEvent) putDownEvent->Subscribe(this, &DynamicBoardPicture::OnPutDown);
}

void DynamicBoardPicture::OnDisable() {
    BoardPicture::OnDisable();
    if (pickUpEvent) pickUpEvent->Unsubscribe(this);
    if (putDownEvent) putDownEvent->Unsubscribe(this);
}

void DynamicBoardPicture::OnUpdate() {
    // Nothing moves the eyes while the machine has no current state.
    if (FSM.currentState) FSM.currentState->DoUpdate();
}

void DynamicBoardPicture::RequestTransition(Transition t) { FSM.PerformTransition(t); }

void DynamicBoardPicture::OnPickUp(engine::Transform* piece) {
    // The target is set before the transition, so the mood already has its piece on its first
    // update.
    SetTargetPiece(piece);
    RequestTransition(Transition::LookAtTarget);
}

void DynamicBoardPicture::OnPutDown(bool) { RequestTransition(Transition::Idle); }

void DynamicBoardPicture::OnSelect(int, engine::Vec3) { RequestTransition(Transition::Dizzy); }

// One above the smallest int, which leaves a single value free below it.
int DynamicBoardPicture::SortingOrder() const { return std::numeric_limits<int>::min() + 1; }

void DynamicBoardPicture::Build(const tessera::generation::BoardTemplate& board, std::string_view boardName) {
    // A character without eye cells is treated like a plain board: eyes stays null and the moods
    // do nothing.
    if (!board.picture.IsCharacter() || board.picture.eyes.empty()) {
        BoardPicture::Build(board, boardName);
        return;
    }
    engine::GameObject* self = GetGameObject();
    {
        // Configured before the eyes wake, so they take the pupils' rest positions.
        engine::BuildScope scope;
        engine::GameObject* eyesObject = engine::GameObject::Create("Eyes", self);
        auto* united = eyesObject->AddComponent<UnitedEyes>();
        // How far a pupil may move from its rest point when it looks or circles.
        united->radius = art::PUPIL_REACH;
        for (size_t i = 0; i < board.picture.eyes.size(); ++i) {
            const auto& cell = board.picture.eyes[i];
            const engine::Vec2 at = art::CellCentre(board, cell.x, cell.y);
            engine::GameObject* white = engine::GameObject::Create("Eye_" + std::to_string(i), eyesObject);
            white->GetTransform().SetLocalPosition({at.x, at.y, 0});
            auto* whiteSprite = white->AddComponent<engine::SpriteRenderer>();
            whiteSprite->image = {"", art::EyeWhiteSvg()};
            whiteSprite->size = {2 * art::EYE_RADIUS, 2 * art::EYE_RADIUS};
            whiteSprite->sortingLayer = engine::SortingLayer::Background;
            whiteSprite->sortingOrder = 3;
            // The pupil is a child of its white, so its local positions are offsets within that
            // eye.
            engine::GameObject* pupil = engine::GameObject::Create("Pupil", white);
            auto* pupilSprite = pupil->AddComponent<engine::SpriteRenderer>();
            pupilSprite->image = {"", art::PupilSvg()};
            pupilSprite->size = {2 * art::PUPIL_RADIUS, 2 * art::PUPIL_RADIUS};
            pupilSprite->sortingLayer = engine::SortingLayer::Background;
            // Pupils draw over the whites at 3. The lids share order 4, but Close hides the pupils
            // whenever it shows the lids, so the two don't compete.
            pupilSprite->sortingOrder = 4;
            united->pupils.push_back(&pupil->GetTransform());
        }
        engine::GameObject* lids = engine::GameObject::Create("Lids", eyesObject);
        lidSpriteRenderer = lids->AddComponent<engine::SpriteRenderer>();
        lidSpriteRenderer->image = {"", art::LidsSvg(board)};
        lidSpriteRenderer->size = art::PictureSize(board);
        lidSpriteRenderer->sortingLayer = engine::SortingLayer::Background;
        lidSpriteRenderer->sortingOrder = 4;
        // Matches the eyes' initial Open state; Blink shows the lids later.
        lids->SetActive(false);
        united->lids = lids;
        eyes = united;
        // A tap anywhere on the picture's cells.
        for (const auto& def : board.slotDefs) {
            // One box per cell, so gaps and notches in the board's outline don't react to a tap.
            auto* box = self->AddComponent<engine::BoxCollider2D>();
            box->offset = art::CellCentre(board, def.x, def.y);
            box->size = {tessera::generation::BoardTemplate::BLOCK_SIZE, tessera::generation::BoardTemplate::BLOCK_SIZE};
        }
    }
    // The moods were configured before the eyes existed, so they receive them here. The casts sort
    // them by type, which lets the list hold them in any order or leave some out.
    for (FSMState* state : states) {
        if (auto* idle = dynamic_cast<IdleBoardPictureState*>(state)) idle->eyes = eyes;
        if (auto* look = dynamic_cast<LookAtTargetBoardPictureState*>(state)) look->eyes = eyes;
        if (auto* dizzy = dynamic_cast<DizzinessPictureState*>(state)) dizzy->eyes = eyes;
    }
    // Comes last because the base Build calls the virtual SetColor, which tints the lids too. Run
    // earlier, it would find no lid renderer, and the lids would stay untinted until the next
    // colour change.
    BoardPicture::Build(board, boardName);
}

void DynamicBoardPicture::SetColor(core::HexColor value) {
    BoardPicture::SetColor(value);
    if (lidSpriteRenderer) lidSpriteRenderer->color = ToColor(value);
}

}  // namespace character
