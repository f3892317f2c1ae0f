/*
 * Runs the painting screen and builds its scene. BuildPainterScene creates the widgets and stores
 * pointers to them in PainterUI, whose Start then wires the buttons. Touches travel from
 * PaintCanvas through the stroke methods into the grid, and nothing is redrawn there: OnUpdate
 * notices that the grid's version has moved, redraws the cells and gets a new verdict, either at
 * once or from the worker thread. Save depends on that verdict, while Leave compares the grid's
 * version with the one noted at the start. The flags leaving and leaveCard hold back input once
 * the screen is closing or asking.
 */
#include "menus/PainterUI.h"

#include "engine/Language.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "menus/HoldButton.h"
#include "menus/MyPictures.h"
#include "menus/PaintCanvas.h"
#include "menus/PictureFolder.h"
#include "menus/PictureMaker.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/ScreenTransition.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"
#include "play/SceneStart.h"

namespace menus {

namespace gen = tessera::generation;

namespace {

// Side of one cell in canvas units; a grid of 15 by 12 cells comes out 510 wide and 408 high.
constexpr float CELL = 34;
constexpr engine::Vec2 GRID_CENTER{-60, 6};
// Mostly transparent, so an unpainted cell still shows as a faint square over what lies behind.
const engine::Color EMPTY_CELL{1, 1, 1, 0.35f};
const engine::Color READY{0.24f, 0.77f, 0.36f, 1};
const engine::Color NOT_YET{1.0f, 0.62f, 0.2f, 1};
const engine::Color THINKING{0.55f, 0.6f, 0.72f, 1};


}  // namespace

// Needs the widgets of BuildPainterScene in place, since it subscribes to the buttons and moves
// both markers. The picture is loaded before the colour and the saved version are read from the
// grid.
void PainterUI::Start() {
    const std::string& editing = MyPictures::Editing();
    if (!editing.empty()) {
        std::string why;
        // A picture that cannot be loaded leaves the grid as it was constructed; the reason in why
        // is not shown.
        if (const auto picture = PictureFolder(MyPictures::DataDir()).Load(editing, why)) grid.Load(picture->board);
    }
    worker = std::make_unique<TileWorker>();
    // The same order as toolButtons, the builder's icons and the Tool enum; a new tool must take
    // the same place in all four.
    const Tool tools[] = {Tool::Paint, Tool::Erase, Tool::Eyes};
    for (std::size_t i = 0; i < toolButtons.size(); ++i)
        toolButtons[i]->onButtonPressed.Subscribe([this, t = tools[i], i] {
            ui::Utils::ButtonPressed(toolButtons[i]->Rect(), toolButtons[i]->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE);
            SetTool(t);
        });
    for (std::size_t i = 0; i < colorButtons.size(); ++i)
        colorButtons[i]->onButtonPressed.Subscribe([this, i] {
            ui::Utils::ButtonPressed(colorButtons[i]->Rect(), colorButtons[i]->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE);
            SetColor(i);
        });
    undoButton->onButtonPressed.Subscribe([this] {
        if (IsDialogShowing()) return;
        ui::Utils::ButtonPressed(undoButton->Rect(), undoButton->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE);
        grid.Undo();
    });
    saveButton->onButtonPressed.Subscribe([this] { Save(); });
    backButton->onButtonPressed.Subscribe([this] { Leave(); });
    SetTool(Tool::Paint);
    // The grid may have come with a loaded picture's colour, so the swatch is found by name.
    // SetColor then puts the marker on it.
    const auto& names = gen::PictureColorNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == grid.Color()) SetColor(i);
    Refresh();
    // Read after loading and choosing the colour, so that none of this set-up counts as unsaved
    // paint in Leave.
    savedVersion = grid.Version();
    Uncover();
}

// The enum's value serves as the index into toolButtons: Eyes is 2 and lands on the third button.
void PainterUI::SetTool(Tool t) {
    tool = t;
    toolMarker->anchoredPosition = toolButtons[static_cast<std::size_t>(t)]->Rect()->anchoredPosition;
}

// Swatch i stands for name i because the builder adds the buttons in the order of
// PictureColorNames. An index past the names changes nothing.
void PainterUI::SetColor(std::size_t index) {
    const auto& names = gen::PictureColorNames();
    if (index >= names.size()) return;
    grid.SetColor(std::string(names[index]));
    colorMarker->anchoredPosition = colorButtons[index]->Rect()->anchoredPosition;
}

void PainterUI::BeginStroke() {
    if (IsDialogShowing() || leaving || leaveCard) return;
    grid.BeginStroke();
    // Each stroke may toggle one eye again; TouchCell sets the flag once that has happened.
    eyePlaced = false;
}

void PainterUI::TouchCell(int x, int y) {
    // Checked for each cell as well as at the start of the stroke, because a dialog or the leave
    // card can open while the finger is still down.
    if (IsDialogShowing() || leaving || leaveCard) return;
    switch (tool) {
        case Tool::Paint: grid.Paint(x, y); break;
        case Tool::Erase: grid.Erase(x, y); break;
        case Tool::Eyes:
            // An eye goes where the finger taps, not along its path.
            if (!eyePlaced) eyePlaced = grid.ToggleEye(x, y);
            break;
    }
}

// Not guarded like the other two: a stroke that began before a dialog opened must still be closed
// in the grid.
void PainterUI::EndStroke() { grid.EndStroke(); }

void PainterUI::ClearPicture() {
    if (IsDialogShowing() || leaving) return;
    grid.Clear();
}

// Compares versions rather than being told of changes, so painting, undoing, clearing and
// recolouring share one path. Several cells touched between two frames cost one redraw and one
// search. askedVersion starts at -1, which makes the first frame ask about the picture as loaded.
void PainterUI::OnUpdate() {
    if (engine::Input::TakeBack()) Leave();
    if (grid.Version() != askedVersion) {
        // Noted before the search starts, because this number is what a worker's answer is matched
        // against later.
        askedVersion = grid.Version();
        Refresh();
        // A picture of 60 cells is checked here and has its badge in this frame; one of 61 goes to
        // the worker.
        if (grid.Cells().Count() <= SAME_FRAME_CELLS) {
            worker->Cancel();  // an older, larger picture's search
            badge = gen::TileSearch::Check(grid.Cells());
        } else {
            // The old verdict belongs to another picture. With none set, ShowBadge shows the
            // hourglass and Save refuses until the answer is in.
            badge.reset();
            worker->Ask(grid.Cells(), askedVersion);
        }
        ShowBadge();
    }
    // An answer counts only for the version last asked about. If version 7 was asked and then
    // version 8, a late answer for 7 is dropped and the hourglass stays.
    if (auto answer = worker->Take(); answer && answer->version == askedVersion && !badge) {
        badge = std::move(answer->answer);
        ShowBadge();
    }
}

// Returns at once if a verdict is there, or if the grid has changed since OnUpdate last asked.
// After a change OnUpdate must therefore run first, or there is no search to wait for.
void PainterUI::WaitForBadge() {
    if (badge || askedVersion != grid.Version()) return;
    TileWorker::Answer answer = worker->Wait();
    if (answer.version != askedVersion) return;
    badge = std::move(answer.answer);
    ShowBadge();
}

// Redraws the whole grid from the model, with cells and eyes indexed row by row: at a width of 15,
// cell (3, 2) is number 33.
void PainterUI::Refresh() {
    const engine::Color color = PictureColor(grid.Color());
    for (int y = 0; y < PaintGrid::HEIGHT; ++y)
        for (int x = 0; x < PaintGrid::WIDTH; ++x) {
            const std::size_t i = static_cast<std::size_t>(x + y * PaintGrid::WIDTH);
            cells[i]->color = grid.Has(x, y) ? color : EMPTY_CELL;
            // All eyes are hidden first and the grid's own shown afterwards, so an eye that was
            // taken away or undone disappears without being tracked.
            eyes[i]->GetGameObject()->SetActive(false);
        }
    for (const gen::GridCell& e : grid.Eyes())
        eyes[static_cast<std::size_t>(e.x + e.y * PaintGrid::WIDTH)]->GetGameObject()->SetActive(true);
    undoButton->interactable = grid.CanUndo();
}

// Turns the verdict into one of three looks. No verdict yet and an Unsure one both show the
// hourglass, so a search that ended undecided looks the same as one still running. The piece count
// appears only when the picture is ready.
void PainterUI::ShowBadge() {
    const bool ready = badge && badge->Ready();
    const bool thinking = !badge || badge->verdict == gen::TileAnswer::Verdict::Unsure;
    badgeFace->color = ready ? READY : thinking ? THINKING : NOT_YET;
    badgeIcon->sprite.path = ready ? "sprites/ui/check.svg" : thinking ? "sprites/ui/hourglass.svg" : "sprites/ui/not_yet.svg";
    badgeCount->SetText(ready ? std::to_string(badge->Pieces()) : "");
    // The button only fades and stays pressable, so a press on it reaches Save and gets the
    // refusal sound.
    saveButton->GetGameObject()->GetComponent<engine::Image>()->color = {1, 1, 1, ready ? 1.0f : 0.4f};
}

// Saves only with a Ready verdict. A picture being edited keeps its name and replaces its file,
// while a new one takes a free name from the folder.
void PainterUI::Save() {
    if (IsDialogShowing() || leaving) return;
    if (!badge || !badge->Ready()) {
        core::AudioData{"sounds/refusal.wav", 1}.Play();
        return;
    }
    PictureFolder folder(MyPictures::DataDir());
    const std::string editing = MyPictures::Editing();
    const std::string name = editing.empty() ? folder.FreeName() : editing;
    std::string why;
    const auto picture = PictureMaker::Make(grid, name, why);
    // Starts as a failure, so that when Make returns no picture the code below takes the message
    // path without touching the folder.
    PictureFolder::Result result = PictureFolder::Result::CannotWrite;
    if (picture) result = editing.empty() ? folder.SaveNew(*picture) : folder.Replace(*picture);
    // Three messages: a full folder names its limit, a picture that could not be made adds the
    // reason from why, and other failures get the plain sentence. The screen stays open with the
    // paint intact, so the child can try again.
    if (result != PictureFolder::Result::Saved) {
        ShowShadePanel();
        ShowMessageDialog(engine::Tr("INFORMATION"), result == PictureFolder::Result::Full ? engine::TrN("MY PICTURES ARE FULL: {n} PICTURE.", "MY PICTURES ARE FULL: {n} PICTURES.", PictureFolder::MAX_PICTURES)
                                         : !picture                        ? engine::Tr("THE PICTURE CANNOT BE SAVED.") + " " + why
                                                                           : engine::Tr("THE PICTURE CANNOT BE SAVED."));
        return;
    }
    // Set before the scene change begins, so further strokes and presses during the transition are
    // ignored.
    leaving = true;
    MyPictures::ShowCardOf(name);
    ui::Utils::LoadScene(saveButton->Rect(), saveButton->clickAudio, screenTransition, MyPictures::SCENE,
                         core::Constants::BUTTON_SQUEEZE_SCALE);
}

// Serves both the back button and the system's back key, which OnUpdate polls. An open leave card
// makes it do nothing, so a second press cannot stack another card.
void PainterUI::Leave() {
    if (IsDialogShowing() || leaving || leaveCard) return;
    // An empty grid leaves without a question even if its version has moved: after painting three
    // cells and erasing them there is no paint to lose.
    if (grid.Version() == savedVersion || grid.Cells().Count() == 0) {
        LeaveNow();
        return;
    }
    // Paint not saved: a slip of the finger must not lose it.
    ui::Utils::ButtonPressed(backButton->Rect(), backButton->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE);
    engine::GameObject* face = ui::UiKit::AddPanel("LeaveCard", parentPanel->GetGameObject(), {420, 170})->GetGameObject();
    // Kept as the root because destroying it takes the shadow, the face and both buttons with it.
    // While it is set, strokes are refused.
    leaveCard = face->Parent();  // the panel with its shadow
    ui::Button* stay = ui::UiKit::AddButton("KeepPainting", face, {0.5f, 0.5f}, {-90, 0}, {150, 100}, ui::UiKit::GREEN,
                                            "sprites/ui/brush.svg");
    ui::Button* go = ui::UiKit::AddButton("LeaveAnyway", face, {0.5f, 0.5f}, {90, 0}, {150, 100}, ui::UiKit::RED,
                                          "sprites/ui/home.svg");
    stay->onButtonPressed.Subscribe([this, stay] {
        ui::Utils::ButtonPressed(stay->Rect(), stay->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [this] {
            // Runs from the squeeze's callback, so the pressed button still exists while its press
            // is handled. The pointer is cleared as well, or strokes and Leave would stay blocked.
            engine::Destroy(leaveCard);
            leaveCard = nullptr;
        });
    });
    go->onButtonPressed.Subscribe([this, go] {
        backButton = go;  // the leaving squeeze plays on the pressed button
        LeaveNow();
    });
}

// The one way out without saving. LoadScene gets the rect and sound of whatever backButton points
// to, which is why the card's button puts itself there first.
void PainterUI::LeaveNow() {
    if (leaving) return;
    leaving = true;
    ui::Utils::LoadScene(backButton->Rect(), backButton->clickAudio, screenTransition, MyPictures::SCENE,
                         core::Constants::BUTTON_SQUEEZE_SCALE);
}

// Creates the widgets and fills PainterUI's pointers and lists. The order in which cells, eyes and
// colour buttons are added matters, because PainterUI finds them by index alone.
void BuildPainterScene() {
    engine::GameObject* canvas = play::StartScene();
    auto* screen = canvas->AddComponent<PainterUI>();

    // The grid: one picture of the cells, painted ones in the picture's colour.
    const engine::Vec2 gridSize{CELL * PaintGrid::WIDTH, CELL * PaintGrid::HEIGHT};
    // A panel's root is its shadow: that is what moves.
    ui::UiKit::AddPanel("GridPanel", canvas, gridSize + engine::Vec2{24, 24})->GetGameObject()->Parent()->Rect()->anchoredPosition =
        GRID_CENTER;
    engine::GameObject* gridObject = ui::UiKit::AddRect("Grid", canvas, {0.5f, 0.5f}, GRID_CENTER, gridSize);
    gridObject->AddComponent<engine::Image>()->color = {0.44f, 0.8f, 1.0f, 0.25f};
    // Rows outside and columns inside, which gives the index x + y * WIDTH that Refresh relies on.
    for (int y = 0; y < PaintGrid::HEIGHT; ++y)
        for (int x = 0; x < PaintGrid::WIDTH; ++x) {
            // The half moves the point to the cell's centre: cell (0, 0) sits at (17, 17) from the
            // grid's corner. The square is 3 units smaller than its cell, which leaves a gap
            // between neighbours.
            const engine::Vec2 at{(static_cast<float>(x) + 0.5f) * CELL, (static_cast<float>(y) + 0.5f) * CELL};
            engine::GameObject* cell = ui::UiKit::AddRect("Cell", gridObject, {0, 0}, at, {CELL - 3, CELL - 3});
            auto* image = cell->AddComponent<engine::Image>();
            // Cells and eyes let touches through to the grid object, whose PaintCanvas reports the
            // cells.
            image->raycastTarget = false;
            screen->cells.push_back(image);
            engine::GameObject* eye = ui::UiKit::AddRect("Eye", cell, {0.5f, 0.5f}, {}, {CELL - 8, CELL - 8});
            auto* eyeImage = eye->AddComponent<engine::Image>();
            eyeImage->sprite.svgText = EyeSvg();
            eyeImage->raycastTarget = false;
            screen->eyes.push_back(eyeImage);
        }
    auto* paint = gridObject->AddComponent<PaintCanvas>();
    // The callbacks hold a bare pointer to the screen, so the screen has to live as long as this
    // canvas can call them.
    paint->onStrokeBegin = [screen] { screen->BeginStroke(); };
    paint->onCell = [screen](int x, int y) { screen->TouchCell(x, y); };
    paint->onStrokeEnd = [screen] { screen->EndStroke(); };

    // Tools on the left, under the way back.
    screen->backButton = ui::UiKit::AddButton("BackButton", canvas, {0, 1}, {70, -58}, {100, 84}, ui::UiKit::GREEN,
                                              "sprites/ui/home.svg");
    // Larger than a tool button by 8 units at each side and 7 above and below, so a rim shows
    // around the chosen tool. SetTool gives it its position, and both use the same anchor so the
    // positions can be copied.
    engine::GameObject* marker = ui::UiKit::AddRect("ToolMarker", canvas, {0.5f, 0.5f}, {}, {104, 92});
    marker->AddComponent<engine::Image>()->sprite.svgText =
        ui::UiKit::RoundedRectSvg({104, 92}, 30, {1, 1, 1, 0.9f}, {1, 1, 1, 1}, 2);
    screen->toolMarker = marker->Rect();
    const char* toolIcons[] = {"sprites/ui/brush.svg", "sprites/ui/eraser.svg", "sprites/ui/eyes.svg"};
    const engine::Color toolFaces[] = {ui::UiKit::BLUE, {0.95f, 0.45f, 0.6f, 1}, {0.6f, 0.45f, 0.9f, 1}};
    // The buttons stand 95 units apart, at heights 130, 35 and -60.
    for (std::size_t i = 0; i < 3; ++i)
        screen->toolButtons[i] = ui::UiKit::AddButton("Tool", canvas, {0.5f, 0.5f},
                                                      {-415, 130 - 95 * static_cast<float>(i)}, {88, 78}, toolFaces[i],
                                                      toolIcons[i]);
    screen->undoButton = ui::UiKit::AddButton("UndoButton", canvas, {0.5f, 0.5f}, {-415, -150}, {88, 78},
                                              {1.0f, 0.72f, 0.3f, 1}, "sprites/ui/undo.svg");
    // Clearing asks for a held finger: a brush of the hand does not wipe a picture.
    engine::GameObject* clear = ui::UiKit::AddRect("ClearButton", canvas, {0.5f, 0.5f}, {-415, -235}, {88, 78});
    clear->AddComponent<engine::Image>()->sprite.svgText =
        ui::UiKit::RoundedRectSvg({88, 78}, 27, ui::UiKit::RED, {0.8f, 0.2f, 0.2f, 1}, 6);
    // The fill is the button's own rounded face inside its rim, so it never spills past the corners.
    engine::GameObject* fill = ui::UiKit::AddRect("Fill", clear, {0.5f, 0.5f}, {}, {82, 72});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->sprite.svgText = ui::UiKit::RoundedRectSvg({82, 72}, 24, {1, 1, 1, 1}, {1, 1, 1, 1}, 0.01f);
    fillImage->color = {1, 1, 1, 0.5f};
    fillImage->raycastTarget = false;
    fill->SetActive(false);
    ui::UiKit::AddIcon("Icon", clear, {}, {48, 48}, "sprites/ui/bin.svg")->raycastTarget = false;
    auto* hold = clear->AddComponent<HoldButton>();
    hold->fill = fillImage;
    hold->startAudio = {"sounds/click.wav", 1};
    hold->heldAudio = {"sounds/refusal.wav", 1};
    // Clearing hangs on the completed hold alone; a tap leads to the hint below instead.
    hold->onHeld = [screen] { screen->ClearPicture(); };
    // A tap is answered: the bubble beside it asks for a held finger.
    engine::Image* bubble = ui::UiKit::AddPanel("HoldHint", canvas, {130, 58});
    bubble->GetGameObject()->Parent()->Rect()->anchoredPosition = {-290, -235};
    ui::UiKit::AddLabel("Text", bubble->GetGameObject(), {}, {120, 50}, 30, engine::Tr("HOLD"));
    hold->tapHint = bubble->GetGameObject()->Parent();
    hold->tapHint->SetActive(false);

    // The badge, the colours and saving on the right.
    engine::Image* badge = ui::UiKit::AddPanel("Badge", canvas, {190, 100});
    badge->GetGameObject()->Parent()->Rect()->anchoredPosition = {360, 190};
    screen->badgeFace = ui::UiKit::AddIcon("Face", badge->GetGameObject(), {-45, 0}, {80, 80}, "");
    // Drawn in white so that the colour ShowBadge sets decides what is seen.
    screen->badgeFace->sprite.svgText = ui::UiKit::RoundedRectSvg({80, 80}, 40, {1, 1, 1, 1}, {1, 1, 1, 1}, 1);
    screen->badgeIcon = ui::UiKit::AddIcon("Icon", badge->GetGameObject(), {-45, 0}, {54, 54}, "sprites/ui/not_yet.svg");
    screen->badgeCount = ui::UiKit::AddLabel("Pieces", badge->GetGameObject(), {45, 0}, {90, 80}, 56);

    engine::GameObject* swatchMarker = ui::UiKit::AddRect("ColorMarker", canvas, {0.5f, 0.5f}, {}, {68, 68});
    swatchMarker->AddComponent<engine::Image>()->sprite.svgText =
        ui::UiKit::RoundedRectSvg({68, 68}, 22, {1, 1, 1, 1}, {1, 1, 1, 1}, 2);
    screen->colorMarker = swatchMarker->Rect();
    const auto& names = gen::PictureColorNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three swatches to a row, counted with whole-number division: number 4 is in column 1 of
        // row 1, at (362, 33).
        const engine::Vec2 at{300 + 62 * static_cast<float>(i % 3), 95 - 62 * static_cast<float>(i / 3)};
        engine::GameObject* swatch = ui::UiKit::AddRect("Color", canvas, {0.5f, 0.5f}, at, {56, 56});
        swatch->AddComponent<engine::Image>()->sprite.svgText =
            ui::UiKit::RoundedRectSvg({56, 56}, 18, PictureColor(names[i]), {1, 1, 1, 1}, 4);
        auto* button = swatch->AddComponent<ui::Button>();
        button->clickAudio = {"sounds/click.wav", 1};
        screen->colorButtons.push_back(button);
    }
    screen->saveButton = ui::UiKit::AddButton("SaveButton", canvas, {0.5f, 0.5f}, {362, -210}, {180, 90},
                                              ui::UiKit::GREEN, "sprites/ui/check.svg");
    ui::UiKit::AddDialogLayers(screen, canvas);
}

}  // namespace menus
