#pragma once
// A fresh headless engine with the frame dispatcher, and eyes built by hand
// from pupils at given rest points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "character/Eyes.h"
#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

class CharacterTest : public ::testing::Test {
protected:
    explicit CharacterTest(engine::HeadlessPlatform::Options options = {}) {
        auto platform = std::make_unique<engine::HeadlessPlatform>(std::move(options));
        fake = platform.get();
        eng = std::make_unique<engine::Engine>(std::move(platform));
        engine::Random::Seed(12345);
        engine::GameObject::Create("Dispatcher")->AddComponent<core::FrameDispatcher>();
    }

    // Eyes on an object at `at`, one pupil per rest point (local), and lids.
    character::UnitedEyes* MakeEyes(const std::vector<engine::Vec3>& rests, engine::Vec3 at = {}) {
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("Eyes");
        root->GetTransform().SetPosition(at);
        auto* eyes = root->AddComponent<character::UnitedEyes>();
        for (size_t i = 0; i < rests.size(); ++i) {
            engine::GameObject* pupil = engine::GameObject::Create("Pupil", root);
            pupil->GetTransform().SetLocalPosition(rests[i]);
            eyes->pupils.push_back(&pupil->GetTransform());
        }
        eyes->lids = engine::GameObject::Create("Lids", root);
        eyes->lids->SetActive(false);
        return eyes;
    }

    static float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Magnitude(); }

    engine::HeadlessPlatform* fake = nullptr;
    std::unique_ptr<engine::Engine> eng;
};
