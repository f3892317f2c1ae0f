#pragma once
// The three moods of a picture character: idle (blinks and glances about),
// looking at the piece in hand, and dizzy after a tap. Each sits beside the
// picture and drives its eyes; without eyes a mood does nothing.
#include "character/Eyes.h"
#include "character/FSMState.h"

namespace character {

class DynamicBoardPicture;

enum class LookingState { None = 0, Straight = 1, RandomPosition = 2 };

class IdleBoardPictureState : public FSMState {
public:
    Eyes* eyes = nullptr;
    float minRadius = 1, maxRadius = 10;  // glance target's distance from the eyes' centre
    float changeRateMin = 1, changeRateMax = 10;  // seconds between glances
    float minSpeed = 1.5f, maxSpeed = 3;

    void DoBeforeEntering() override;
    void DoUpdate() override;

    float ChangeRate() const { return changeRate; }
    LookingState CurrentLook() const { return currentLook; }
    engine::Vec3 TargetPosition() const { return targetPositon; }

private:
    float changeRate = 0;
    float time = 0;
    LookingState currentLook = LookingState::Straight;
    engine::Vec3 targetPositon;
};

class LookAtTargetBoardPictureState : public FSMState {
public:
    Eyes* eyes = nullptr;

    void Awake() override;
    void DoBeforeEntering() override;
    void DoUpdate() override;

private:
    DynamicBoardPicture* picture = nullptr;
};

class DizzinessPictureState : public FSMState {
public:
    Eyes* eyes = nullptr;
    float speed = 10;
    float changeRateMin = 3, changeRateMax = 10;  // seconds of dizziness

    void Awake() override;
    void DoBeforeEntering() override;
    void DoUpdate() override;

    float ChangeRate() const { return changeRate; }

private:
    DynamicBoardPicture* picture = nullptr;
    float changeRate = 0;
    float time = 0;
};

}  // namespace character
