/*
 * Checks that a sound effect reaches the platform only when the stored sound preference lets it,
 * and that the sound switch on screen agrees with what can be heard. The fixture builds an engine
 * over a headless platform and adds an AudioManager; its tests call Play on a sound and then read
 * the platform's list of played sounds. The switch test builds a fresh engine for each case
 * instead, because the presence of a sound device is an option fixed when the platform is
 * constructed. There the preference must be stored before ShowSoundSwitch runs, since the shown
 * state is compared with it.
 */
#include <gtest/gtest.h>

#include "core/PlayerPreferences.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/headless/HeadlessPlatform.h"
#include "core/AudioData.h"
#include "core/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/ToggleButton.h"

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::HeadlessPlatform>();
        // The raw pointer has to be taken before the move. From then on the engine owns the
        // platform, so the pointer is good only while eng lives.
        platform = owned.get();
        eng = std::make_unique<engine::Engine>(std::move(owned));
        engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
    }
    std::unique_ptr<engine::Engine> eng;
    engine::HeadlessPlatform* platform = nullptr;
    const core::AudioData click{"sounds/click.wav", 0.8f};
    const core::AudioData pop{"sounds/bubble_pop.wav", 1.0f};
};

TEST_F(AudioTest, PlaysWhenNothingIsStored) {
    ASSERT_FALSE(engine::Prefs::HasKey(core::PlayerPreferences::SOUND));
    click.Play();
    ASSERT_EQ(platform->PlayedSounds().size(), 1u);
    EXPECT_EQ(platform->PlayedSounds()[0].path, "sounds/click.wav");
    EXPECT_FLOAT_EQ(platform->PlayedSounds()[0].volume, 0.8f);
}

TEST_F(AudioTest, ThePreferenceIsReadAtEveryPlay) {
    engine::Prefs::SetInt(core::PlayerPreferences::SOUND, 0);
    click.Play();
    EXPECT_TRUE(platform->PlayedSounds().empty());
    engine::Prefs::SetInt(core::PlayerPreferences::SOUND, 1);
    click.Play();
    EXPECT_EQ(platform->PlayedSounds().size(), 1u) << "switching back on is heard at the next play";
}

TEST_F(AudioTest, EffectsOfOneFrameAllPlay) {
    click.Play();
    // No frame runs between the two plays, so neither may replace the other.
    pop.Play();
    eng->RunFrame();
    ASSERT_EQ(platform->PlayedSounds().size(), 2u);
    EXPECT_TRUE(platform->WasPlayed("sounds/click.wav"));
    EXPECT_TRUE(platform->WasPlayed("sounds/bubble_pop.wav"));
}

// The sound switch tells the truth: with no sound device it shows sound off,
// greyed, and takes no press, whatever was stored; with one, the stored choice.
TEST(SoundSwitchTest, ShowsNoSoundWithoutADeviceAndTheStoredChoiceWithOne) {
    struct Case {
        bool device;
        int stored;
        bool shownOn;
        bool pressable;
    };
    for (const Case c : {Case{true, 1, true, true}, Case{true, 0, false, true}, Case{false, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "device " << c.device << ", stored " << c.stored);
        engine::HeadlessPlatform::Options options;
        options.soundDevice = c.device;
        engine::Engine eng(std::make_unique<engine::HeadlessPlatform>(options));
        engine::Prefs::SetInt(core::PlayerPreferences::SOUND, c.stored);
        engine::GameObject* object = engine::GameObject::Create("SoundButton");
        auto* face = object->AddComponent<engine::Image>();
        auto* toggle = object->AddComponent<ui::ToggleButton>();
        toggle->image = engine::GameObject::Create("Icon", object)->AddComponent<engine::Image>();
        toggle->on.path = "sprites/ui/sound_on.svg";
        toggle->off.path = "sprites/ui/sound_off.svg";
        int presses = 0;
        toggle->onButtonPressed.Subscribe([&] { ++presses; });
        ui::ShowSoundSwitch(toggle);
        EXPECT_EQ(toggle->IsOn(), c.shownOn);
        EXPECT_EQ(toggle->image->sprite.path, c.shownOn ? "sprites/ui/sound_on.svg" : "sprites/ui/sound_off.svg");
        // Both sides are booleans: a pressable switch needs a face alpha of at least 1, an
        // unpressable one needs less.
        EXPECT_EQ(face->color.a < 1, !c.pressable) << "greyed";
        toggle->Press();
        EXPECT_EQ(presses, c.pressable ? 1 : 0);
        // The default of -1 tells a lost key apart from a stored 0.
        EXPECT_EQ(engine::Prefs::GetInt(core::PlayerPreferences::SOUND, -1), c.stored) << "the choice is kept";
    }
}

}  // namespace
