#pragma once
#include <SDL.h>

namespace engine::sdl {

// Adds the seconds of its own life to a sum of a time account.
class Stopwatch {
public:
    explicit Stopwatch(double& sum_) : sum(sum_), start(SDL_GetPerformanceCounter()) {}
    ~Stopwatch() {
        sum += static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    double& sum;
    Uint64 start;
};

}  // namespace engine::sdl
