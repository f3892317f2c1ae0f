#include <gtest/gtest.h>

#include "core/PlayerPreferences.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/headless/HeadlessPlatform.h"
#include "core/AudioData.h"
#include "core/AudioManager.h"

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::HeadlessPlatform>();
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
    pop.Play();
    eng->RunFrame();
    ASSERT_EQ(platform->PlayedSounds().size(), 2u);
    EXPECT_TRUE(platform->WasPlayed("sounds/click.wav"));
    EXPECT_TRUE(platform->WasPlayed("sounds/bubble_pop.wav"));
}

}  // namespace
