/*
 * Builds a menu face as a tree of UI rectangles and then animates it. AddDynamicBoardPictureUI
 * stacks the picture, the eyes, the lids and the bubble, adds one idle mood and hands them all to
 * the component it returns. From then on the mood moves the pupils' transforms each frame, and
 * OnUpdate copies the result into their rectangles. World-unit measures from the picture art are
 * multiplied by one factor, k, so the face keeps its proportions at any width.
 */
#include "character/DynamicBoardPictureUI.h"

#include "engine/Language.h"
#include "character/BoardPicture.h"
#include "character/BoardPictureStates.h"
#include "character/PictureArt.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace character {

// The base call registers the component for per-frame updates; without it OnUpdate would not run.
// The states list must be filled before this point, since the machine is initialised from it here.
void DynamicBoardPictureUI::Awake() {
    BaseComponent::Awake();
    FSM.Initialize(states, initState);
}

void DynamicBoardPictureUI::Start() {
    // Replaces the centre that Eyes::Awake took from the pupils, so it has to come after that
    // step.
    if (eyes) eyes->SetCenterPoint({0, 0, 0});
    if (rectTransform) rectTransform->anchoredPosition.y = startY;
    if (letsPlay) letsPlay->SetActive(true);
}

void DynamicBoardPictureUI::OnUpdate() {
    if (FSM.currentState) FSM.currentState->DoUpdate();
    // UI elements are placed by their rectangles: the pupils' rectangles follow
    // where the eyes moved them.
    if (!eyes) return;
    for (engine::Transform* pupil : eyes->pupils)
        if (engine::RectTransform* rect = pupil->GetGameObject()->Rect()) rect->anchoredPosition = pupil->LocalPosition().xy();
}

namespace {

// The centre anchor makes `at` an offset from the middle of the parent, the same origin that
// CellCentre measures from.
engine::Image* AddUiImage(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                          std::string svg, engine::Color color = engine::Color::White()) {
    engine::GameObject* object = engine::AddRect(name, parent, {0.5f, 0.5f}, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = {"", std::move(svg)};
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The bubble's body spans y 8 to 72 and the tail reaches down to 88, so the body's middle (40)
// lies above the drawing's middle (45).
std::string BubbleSvg() {
    return art::SvgOpen(0, 0, 220, 90) +
           "<path d='M20 8 H200 Q214 8 214 22 V58 Q214 72 200 72 H70 L48 88 L52 72 H20 Q6 72 6 58 V22 Q6 8 20 8 Z' "
           "fill='#FFFFFF' stroke='#2B3A67' stroke-width='5'/></svg>";
}

}  // namespace

DynamicBoardPictureUI* AddDynamicBoardPictureUI(engine::GameObject* parent, const tessera::generation::BoardTemplate& board,
                                                core::HexColor color, engine::Vec2 anchor, engine::Vec2 position,
                                                float width) {
    // The eyes' pupils and the face's states are filled in only after AddComponent, yet both Awake
    // methods read them, so the wiring must be complete before those run.
    engine::BuildScope scope;
    const engine::Vec2 world = art::PictureSize(board);
    // A picture 8 world units wide shown 400 wide gives k = 50, and an eye of radius 0.3 becomes
    // 30 canvas units across. The picture's width must not be zero.
    const float k = width / world.x;  // canvas units per world unit
    const engine::Vec2 size{width, world.y * k};
    engine::GameObject* root = engine::AddRect("BoardPictureUI", parent, anchor, position, size);
    // Drawn without eyes, because the whites and pupils are separate images that can move.
    AddUiImage("Picture", root, {}, size, art::PictureSvg(board, color, false));

    engine::GameObject* eyesObject = engine::AddRect("Eyes", root, {0.5f, 0.5f}, {}, size);
    auto* eyes = eyesObject->AddComponent<UnitedEyes>();
    // Pupil radius plus reach is 0.14 + 0.12 = 0.26, below the eye's 0.3, so a pupil at full reach
    // stays within the white.
    eyes->radius = art::PUPIL_REACH * k;
    for (size_t i = 0; i < board.picture.eyes.size(); ++i) {
        const engine::Vec2 at = art::CellCentre(board, board.picture.eyes[i].x, board.picture.eyes[i].y) * k;
        const float eye = 2 * art::EYE_RADIUS * k, pupil = 2 * art::PUPIL_RADIUS * k;
        engine::Image* white = AddUiImage("Eye_" + std::to_string(i), eyesObject, at, {eye, eye}, art::EyeWhiteSvg());
        // As a child of its white, the pupil rests at local zero, the middle of the eye.
        engine::Image* dot = AddUiImage("Pupil", white->GetGameObject(), {}, {pupil, pupil}, art::PupilSvg());
        eyes->pupils.push_back(&dot->GetGameObject()->GetTransform());
    }
    // The lids are drawn in white and tinted with the picture's colour to blend in. They start
    // hidden because the eyes start open.
    engine::Image* lids = AddUiImage("Lids", eyesObject, {}, size, art::LidsSvg(board), BoardPicture::ToColor(color));
    lids->GetGameObject()->SetActive(false);
    eyes->lids = lids->GetGameObject();

    engine::GameObject* letsPlay = engine::AddRect("LetsPlay", root, {0.85f, 1}, {40, 30}, {200, 82});
    auto* bubble = letsPlay->AddComponent<engine::Image>();
    bubble->sprite = {"", BubbleSvg()};
    bubble->raycastTarget = false;
    engine::GameObject* label = engine::AddRect("Text", letsPlay, {0.5f, 0.5f}, {0, 6}, {172, 60});  // inside the bubble's rim
    auto* text = label->AddComponent<engine::Text>();
    text->SetText(engine::Tr("Let's play!"));
    text->fontSize = 30;
    text->bold = true;
    text->color = {0.17f, 0.23f, 0.4f, 1};
    letsPlay->SetActive(false);

    auto* idle = root->AddComponent<IdleBoardPictureState>();
    idle->stateID = StateID::Idle;
    idle->eyes = eyes;
    // The glances and speeds of the game's picture, in canvas units.
    idle->minRadius *= k;
    idle->maxRadius *= k;
    // With k = 50 the slowest glance goes from 1.5 to 75 units per second. The change rates are
    // seconds and stay unscaled.
    idle->minSpeed *= k;
    idle->maxSpeed *= k;
    auto* face = root->AddComponent<DynamicBoardPictureUI>();
    face->rectTransform = root->Rect();
    face->letsPlay = letsPlay;
    face->eyes = eyes;
    face->states = {idle};
    // Start writes startY into the anchored height, so without this line the face would jump to
    // the default 320.
    face->startY = position.y;
    return face;
}

}  // namespace character
