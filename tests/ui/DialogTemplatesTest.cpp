// Every shared dialog template: it makes the class it is loaded as with all
// its parts filled, its buttons are big enough for a small finger, and every
// picture it draws is a file of the game.
#include <functional>
#include <string>
#include <vector>

#include "../ReadingWays.h"
#include "UiTestScene.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "ui/BaseUI.h"
#include "ui/CoinOfferDialogs.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogTemplates.h"
#include "ui/MessageDialog.h"
#include "ui/UiKit.h"

namespace {

class DialogTemplatesTest : public uitest::UiScene {
protected:
    // The templates must be registered before a test can instantiate one by its path.
    DialogTemplatesTest() { ui::RegisterDialogTemplates(); }

    // Visits the object itself first and then everything below it, depth first, so a root that is
    // itself a button or a picture is checked too.
    static void Walk(engine::GameObject* object, const std::function<void(engine::GameObject*)>& visit) {
        visit(object);
        for (int i = 0; i < object->ChildCount(); ++i) Walk(object->Child(i), visit);
    }
};

TEST_F(DialogTemplatesTest, EachTemplateIsItsClassWithItsPartsFilled) {
    struct Case {
        const char* name;
        std::function<bool(engine::GameObject*)> filled;
    };
    const Case cases[] = {
        {"MessageDialog",
         [](engine::GameObject* r) {
             // A missing component makes the result false before any of its parts is read, so a
             // template of the wrong class fails with its name instead of crashing.
             auto* d = r->GetComponent<ui::MessageDialog>();
             return d && d->title && d->message && d->closeButton;
         }},
        {"FreeCoinsDialog",
         [](engine::GameObject* r) {
             auto* d = r->GetComponent<ui::FreeCoinsDialog>();
             return d && d->coinsText && d->watchAdButton && d->closeButton;
         }},
        {"StoreDialog",
         [](engine::GameObject* r) {
             auto* d = r->GetComponent<ui::StoreDialog>();
             return d && d->coinsText && d->freeCoinsButton && d->closeButton;
         }},
        {"ExitDialog",
         [](engine::GameObject* r) {
             auto* d = r->GetComponent<ui::ConfirmDialog>();
             return d && d->confirmButton && d->closeButton;
         }},
        {"MoveTipDialog", [](engine::GameObject* r) { return static_cast<bool>(r->GetComponent<ui::BaseDialog>()->closeButton); }},
        {"MoveRotateTipDialog",
         [](engine::GameObject* r) { return static_cast<bool>(r->GetComponent<ui::BaseDialog>()->closeButton); }},
    };
    for (const Case& c : cases) {
        // The short name is turned into a template path by the same function the other tests here
        // use. The null check must stop the test, because the steps below dereference the root.
        engine::GameObject* root = engine::Templates::Instantiate(ui::BaseUI::DialogPath(c.name), canvas);
        ASSERT_NE(root, nullptr) << c.name;
        EXPECT_TRUE(c.filled(root)) << c.name;

        std::vector<std::string> missing;
        Walk(root, [&](engine::GameObject* object) {
            if (auto* button = object->GetComponent<ui::Button>()) {
                // The smaller side decides: a button of 200 by 40 would be judged by its 40.
                const engine::Vec2 size = button->Rect()->Size();
                EXPECT_GE(std::min(size.x, size.y), ui::UiKit::MIN_TOUCH_SIZE) << c.name << " " << object->Name();
            }
            // An image without a path names no file and is passed over. Only a path that does not
            // resolve is collected.
            if (auto* image = object->GetComponent<engine::Image>();
                image && !image->sprite.path.empty() && !engine::Resources::Resolve(image->sprite.path))
                missing.push_back(image->sprite.path);
        });
        // Just the first missing picture is named. Calling front() on an empty vector is
        // undefined, hence the test before it.
        EXPECT_TRUE(missing.empty()) << c.name << " draws " << (missing.empty() ? "" : missing.front());
    }
}

TEST_F(DialogTemplatesTest, TheFreeCoinsOfferShowsItsRewardByItself) {
    auto* offer = engine::Templates::Instantiate<ui::FreeCoinsDialog>(ui::BaseUI::DialogPath("FreeCoinsDialog"), canvas);
    ASSERT_NE(offer, nullptr);
    // Nothing is set and no frame runs after the dialog is made, so the text has to be in place as
    // soon as Instantiate returns.
    EXPECT_EQ(offer->coinsText->GetText(), "+50");
}

// Read right to left, what is read first stands on the right: a question's
// yes, the coins before their number, and the tip's first step (dragging)
// before its second (turning).
TEST_F(DialogTemplatesTest, QuestionsAndTipsReadTheLanguagesWay) {
    tessera::test::ForEachReadingWay(TESSERA_LOCALE_DIR, [&](const tessera::test::ReadingWay& c) {
        // Compares positions relative to the anchors, which is meaningful for objects placed from
        // the same anchor.
        const auto x = [](engine::GameObject* object) { return object->Rect()->anchoredPosition.x; };
        // The dialogs are made anew in each pass, so that their layout is built under the reading
        // direction being tested.
        auto* question = engine::Templates::Instantiate<ui::ConfirmDialog>(ui::BaseUI::DialogPath("ExitDialog"), canvas);
        ASSERT_NE(question, nullptr);
        // Multiplying by the direction lets one inequality serve both. With yes at -100 and close
        // at 100, the difference is 200 and a way of 1 keeps it positive; mirrored, the difference
        // is -200 and a way of -1 makes it 200 again.
        EXPECT_GT((x(question->closeButton->GetGameObject()) - x(question->confirmButton->GetGameObject())) * c.way, 0);
        engine::GameObject* tip = engine::Templates::Instantiate(ui::BaseUI::DialogPath("MoveRotateTipDialog"), canvas);
        ASSERT_NE(tip, nullptr);
        EXPECT_GT((x(tip->Find("TurnPicture")) - x(tip->Find("DragPicture"))) * c.way, 0);
        auto* offer = engine::Templates::Instantiate<ui::FreeCoinsDialog>(ui::BaseUI::DialogPath("FreeCoinsDialog"), canvas);
        ASSERT_NE(offer, nullptr);
        EXPECT_GT((x(offer->coinsText->GetGameObject()) - x(offer->GetGameObject()->Find("Coins"))) * c.way, 0);
    });
}

}  // namespace
