/*
 * Builds the objects of the game scene and registers their builders by path. Register ties each
 * path to a Build function, and the three list functions hand out those same paths with their
 * shape and angle ids, so it has to run before a listed path is looked up. Pictures are SVG text
 * made from a shape's cells, and a piece's colliders and grid offsets come from the same cells, so
 * what is seen and what is touched agree. Every shape gets templates, but the lists leave out the
 * one that InSolverCatalogue rejects.
 */
#include "play/PlayTemplates.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "engine/Collider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "generation/Block.h"
#include "generation/BlockId.h"
#include "generation/BlockShape.h"
#include "play/Board.h"
#include "play/BlockClue.h"
#include "play/BlockHint.h"
#include "play/BlockPiece.h"
#include "play/GameUI.h"
#include "character/BoardPictureStates.h"
#include "character/DynamicBoardPicture.h"
#include "play/PlayArt.h"
#include "play/Slot.h"

namespace play::templates {
namespace {

// Side of one cell as sprites and colliders measure it. Not to be confused with art::CELL, which
// is 80 SVG units: a picture drawn 80 units per cell is shown at this size per cell, so its
// proportions hold.
constexpr float CELL = core::Constants::BLOCK_SIZE;

// Expects cells moved so that the lowest column and row are 0, as ShapeCells leaves them. Extent
// counts from 0, so empty leading columns would widen the picture.
engine::Vec2 SizeOf(const art::Cells& cells) {
    const engine::Vec2i e = art::Extent(cells);
    return {static_cast<float>(e.x) * CELL, static_cast<float>(e.y) * CELL};
}

engine::GameObject* BuildBoard(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Board", parent);
    root->AddComponent<Board>();
    auto* pictureObject = engine::GameObject::Create("Picture", root);
    auto* picture = pictureObject->AddComponent<character::DynamicBoardPicture>();
    // Each call adds one more child sprite under the picture. All share the Background layer with
    // the hints (order 5) and clues (order 6), which therefore lie over the picture.
    auto layer = [pictureObject](const char* name, int order) {
        auto* sprite = engine::GameObject::Create(name, pictureObject)->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayer = engine::SortingLayer::Background;
        sprite->sortingOrder = order;
        return sprite;
    };
    // Colour, then its shades, then the outline; the face goes on top (orders 3 and 4).
    picture->pictureSpriteRenderer = layer("Colour", 1);
    picture->featuresSpriteRenderer = layer("Features", 2);
    picture->outlineSpriteRenderer = layer("Outline", 2);
    picture->changeColorEvent = &GameUI::OnChangeColor;
    picture->pickUpEvent = &BlockPiece::OnPickUpEvent;
    picture->putDownEvent = &BlockPiece::OnPutDownEvent;
    // The moods and which may follow which: a pick-up always looks, a put-down
    // or the end of a dizzy spell calms, a tap makes dizzy unless a piece is held.
    using character::StateID;
    using character::Transition;
    auto* idle = pictureObject->AddComponent<character::IdleBoardPictureState>();
    idle->stateID = StateID::Idle;
    idle->transitions = {{Transition::LookAtTarget, StateID::LookAtTarget}, {Transition::Dizzy, StateID::Dizziness}};
    auto* look = pictureObject->AddComponent<character::LookAtTargetBoardPictureState>();
    look->stateID = StateID::LookAtTarget;
    // Looking leads to itself so that another pick-up still finds an entry. The absent Dizzy entry
    // is what keeps a tap from counting while a piece is held.
    look->transitions = {{Transition::Idle, StateID::Idle}, {Transition::LookAtTarget, StateID::LookAtTarget}};
    auto* dizzy = pictureObject->AddComponent<character::DizzinessPictureState>();
    dizzy->stateID = StateID::Dizziness;
    dizzy->transitions = {{Transition::Idle, StateID::Idle}, {Transition::LookAtTarget, StateID::LookAtTarget}};
    picture->states = {idle, look, dizzy};
    return root;
}

// Makes a blank slot: id and gridPosition keep their defaults until whoever creates the slot fills
// them in.
engine::GameObject* BuildSlot(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Slot", parent);
    root->AddComponent<Slot>();
    return root;
}

engine::GameObject* BuildPiece(int blockId, engine::GameObject* parent) {
    const art::Cells cells = art::ShapeCells(blockId, 0);
    const engine::Vec2i extent = art::Extent(cells);
    auto* root = engine::GameObject::Create("BlockPiece_" + std::to_string(blockId), parent);
    auto* piece = root->AddComponent<BlockPiece>();
    piece->blockId = blockId;
    piece->MaxAngleIndex = MaxAngleIndex(blockId);
    // Centres are measured from the middle of the piece's bounding box, so turning the root turns
    // the piece about that middle: three columns give x = -1, 0, 1 cells, two give -0.5 and 0.5.
    // Each cell has its own box, because one box over the whole extent would also cover the empty
    // squares of an L or U.
    for (const auto c : cells) {
        const engine::Vec2 centre{CELL * (static_cast<float>(c.x) - static_cast<float>(extent.x - 1) / 2),
                                  CELL * (static_cast<float>(c.y) - static_cast<float>(extent.y - 1) / 2)};
        piece->pieces.push_back(centre);
        auto* box = root->AddComponent<engine::BoxCollider2D>();
        box->offset = centre;
        box->size = {CELL, CELL};
    }
    // Each angle's grid offsets are the cells turned as the piece is drawn, so
    // cell i is the same square at every angle.
    for (int k = 0; k < 4; ++k) {
        // All four turns are filled, even for a shape with fewer distinct orientations, where
        // MaxAngleIndex is below 3.
        auto& points = piece->shape[static_cast<size_t>(k)];
        for (const engine::Vec2 centre : piece->pieces) {
            const engine::Vec2 turned = engine::Rotate(centre, BlockPiece::GetAngle(k)) / CELL;
            // An even number of columns or rows puts centres on halves, so they are doubled to fit
            // whole numbers: -0.5 becomes -1. Rounding absorbs the small error of the rotation,
            // where a plain cast could cut 0.9999 down to 0.
            points.push_back({static_cast<int>(std::lround(turned.x * 2)), static_cast<int>(std::lround(turned.y * 2))});
        }
        // Halves became whole numbers above; the cells are one apart, so halve back
        // from the lowest corner.
        int minX = points[0].x, minY = points[0].y;
        for (const auto p : points) minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        // Cells are whole steps apart, so the doubled differences are even and the division is
        // exact: -3, -1, 1, 3 becomes 0, 1, 2, 3.
        for (auto& p : points) p = {(p.x - minX) / 2, (p.y - minY) / 2};
    }
    // The picture sits on a child while the colliders stay on the outer object. The piece's root
    // field refers to this child, not to the object returned.
    auto* visual = engine::GameObject::Create("Root", root);
    auto* sprite = visual->AddComponent<engine::SpriteRenderer>();
    sprite->image = {"", art::PieceSvg(blockId)};
    sprite->size = SizeOf(cells);
    auto* shadowObject = engine::GameObject::Create("Shadow", root);
    auto* shadow = shadowObject->AddComponent<engine::SpriteRenderer>();
    shadow->image = {"", art::SilhouetteSvg(cells)};
    shadow->size = SizeOf(cells);
    shadow->sortingOrder = -1;
    shadowObject->SetActive(false);
    piece->renderer = sprite;
    piece->root = visual;
    piece->shadowRenderer = shadow;
    piece->rotatePieceAudio = {"sounds/turn.wav", 0.8f};
    piece->putDownInPlaceAudio = {"sounds/land.wav", 0.9f};
    piece->putDownAudio = {"sounds/drop.wav", 0.7f};
    return root;
}

engine::GameObject* BuildHint(int blockId, int angleIndex, engine::GameObject* parent) {
    const auto shape = tessera::generation::BlockShape::FromCatalogue(blockId, angleIndex);
    const art::Cells cells = art::ShapeCells(blockId, angleIndex);
    int minX = 0;
    // The same shift that ShapeCells applies, worked out again because the picture needs it as a
    // pivot. Starting from 0 keeps it at 0 or below.
    for (const auto& p : shape.points) minX = std::min(minX, p.x);
    auto* root = engine::GameObject::Create("BlockHint_" + std::to_string(blockId) + "_" + std::to_string(angleIndex), parent);
    auto* hint = root->AddComponent<BlockHint>();
    hint->blockId = blockId;
    hint->angleIndex = angleIndex;
    // These offsets stay relative to the anchor cell, so columns left of it are negative, unlike
    // the shifted cells used for the picture.
    for (const auto& p : shape.points) hint->shape.push_back({p.x, p.y});
    auto* visible = engine::GameObject::Create("Visible", root);
    auto* sprite = visible->AddComponent<engine::SpriteRenderer>();
    sprite->image = {"", art::HintSvg(blockId, cells)};
    sprite->size = SizeOf(cells);
    // The object sits on the lower-left corner of the anchor cell, which lies
    // -minX cells from the picture's left edge.
    const engine::Vec2i extent = art::Extent(cells);
    // With minX = -1 and three columns the pivot is a third of the width, one cell in from the
    // left.
    sprite->pivot = {static_cast<float>(-minX) / static_cast<float>(extent.x), 0};
    sprite->sortingLayer = engine::SortingLayer::Background;
    sprite->sortingOrder = 5;
    hint->visible = visible;
    hint->spriteRenderer = sprite;
    return root;
}

// The cells are already turned to angleIndex, so picture and size fit that orientation without
// rotating the object. Unlike a hint, the sprite sits on the root itself and its pivot is left
// alone.
engine::GameObject* BuildClue(int blockId, int angleIndex, engine::GameObject* parent) {
    const art::Cells cells = art::ShapeCells(blockId, angleIndex);
    auto* root = engine::GameObject::Create("BlockClue_" + std::to_string(blockId) + "_" + std::to_string(angleIndex), parent);
    auto* clue = root->AddComponent<BlockClue>();
    clue->id = blockId;
    clue->angleIndex = angleIndex;
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->image = {"", art::ClueSvg(blockId, cells)};
    sprite->size = SizeOf(cells);
    sprite->sortingLayer = engine::SortingLayer::Background;
    sprite->sortingOrder = 6;
    return root;
}

// Filters the lists only: Register still adds templates for the excluded shape.
bool InSolverCatalogue(int blockId) { return blockId != tessera::generation::BLOCK_W_K5; }

// Calls fn(blockId, angleIndex) for every orientation the solver can place.
template <class Fn>
void ForEachCatalogueOrientation(Fn fn) {
    for (int id = 0; id < tessera::generation::BLOCK_ID_COUNT; ++id)
        if (InSolverCatalogue(id))
            for (int k = 0; k <= MaxAngleIndex(id); ++k) fn(id, k);
}

}  // namespace

std::string PiecePath(int blockId) { return "Play/Pieces/BlockPiece_" + std::to_string(blockId); }
std::string HintPath(int blockId, int angleIndex) {
    return "Play/Hints/BlockHint_" + std::to_string(blockId) + "_" + std::to_string(angleIndex);
}
std::string CluePath(int blockId, int angleIndex) {
    return "Play/Clues/BlockClue_" + std::to_string(blockId) + "_" + std::to_string(angleIndex);
}

// The last valid index, so loops over angles include it. The size becomes an int before 1 is taken
// off, so an empty list would give -1 and no passes rather than a huge unsigned number.
int MaxAngleIndex(int blockId) {
    return static_cast<int>(tessera::generation::Block::GridsOf(blockId).size()) - 1;
}

void Register() {
    engine::Templates::Register(BOARD, BuildBoard);
    engine::Templates::Register(SLOT, BuildSlot);
    for (int id = 0; id < tessera::generation::BLOCK_ID_COUNT; ++id) {
        // The ids are captured by value because the builder can be called long after these loops
        // have ended.
        engine::Templates::Register(PiecePath(id), [id](engine::GameObject* parent) { return BuildPiece(id, parent); });
        for (int k = 0; k <= MaxAngleIndex(id); ++k) {
            engine::Templates::Register(HintPath(id, k), [id, k](engine::GameObject* p) { return BuildHint(id, k, p); });
            engine::Templates::Register(CluePath(id, k), [id, k](engine::GameObject* p) { return BuildClue(id, k, p); });
        }
    }
}

// One entry per shape with no angle, since a single piece carries the offsets of all four turns.
std::vector<BlockPiecesGenerator::PieceTemplate> PieceTemplates() {
    std::vector<BlockPiecesGenerator::PieceTemplate> list;
    for (int id = 0; id < tessera::generation::BLOCK_ID_COUNT; ++id)
        if (InSolverCatalogue(id)) list.push_back({id, PiecePath(id)});
    return list;
}

// One entry per orientation: a shape whose MaxAngleIndex is 1 gives two hints, at angles 0 and 1.
std::vector<BlockPiecesGenerator::HintTemplate> HintTemplates() {
    std::vector<BlockPiecesGenerator::HintTemplate> list;
    ForEachCatalogueOrientation([&](int id, int k) { list.push_back({id, k, HintPath(id, k)}); });
    return list;
}

std::vector<BlockCluePooler::ClueTemplate> ClueTemplates() {
    std::vector<BlockCluePooler::ClueTemplate> list;
    ForEachCatalogueOrientation([&](int id, int k) { list.push_back({id, k, CluePath(id, k)}); });
    return list;
}

}  // namespace play::templates
