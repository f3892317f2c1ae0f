#pragma once
// A fresh engine on the headless platform for every test, with a fixed seed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(engine::HeadlessPlatform::Options options = {}) {
        auto platform = std::make_unique<engine::HeadlessPlatform>(std::move(options));
        fake = platform.get();
        eng = std::make_unique<engine::Engine>(std::move(platform));
        engine::Random::Seed(12345);
    }
    engine::HeadlessPlatform* fake = nullptr;
    std::unique_ptr<engine::Engine> eng;
};

// What the test components did, in order.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
