/*
 * Runs the moods that drive a picture character's eyes, one DoUpdate per frame. Idle blinks and
 * picks a new glance whenever its timer runs out, the second mood follows the piece its picture
 * holds, and dizziness circles the pupils until its time is up and then asks the picture for Idle.
 * Entering a mood resets the speed or timers it depends on.
 */
#include "character/BoardPictureStates.h"

#include <cmath>
#include <numbers>

#include "character/DynamicBoardPicture.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace character {

void IdleBoardPictureState::DoBeforeEntering() {
    // The first glance comes within 2 seconds of entering, sooner than the later ones may.
    changeRate = engine::Random::Range(0.2f, 2.0f);
    time = 0;
    currentLook = LookingState::None;
}

void IdleBoardPictureState::DoUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (!eyes) return;
    eyes->Blink(dt);
    if (currentLook == LookingState::RandomPosition)
        eyes->LookAtTarget(targetPositon, dt);
    else if (currentLook == LookingState::Straight)
        eyes->LookStraight(dt);
    if (time > changeRate) {
        if (engine::Random::Value() > 0.65f) {
            currentLook = LookingState::Straight;
        } else {
            currentLook = LookingState::RandomPosition;
            const float a = 2 * std::numbers::pi_v<float> * engine::Random::Value();
            const float d = engine::Random::Range(minRadius, maxRadius);
            // A random angle and distance give a point around the eyes' centre; the pupils turn
            // towards it but stay within their reach.
            targetPositon = eyes->CenterPoint() + engine::Vec3{d * std::cos(a), d * std::sin(a), 0};
        }
        eyes->speed = engine::Random::Range(minSpeed, maxSpeed);
        changeRate = engine::Random::Range(changeRateMin, changeRateMax);
        // The look chosen here takes effect on the next update, as the eyes have already moved in
        // this one.
        time = 0;
    }
    time += dt;
}

void LookAtTargetBoardPictureState::Awake() { picture = GetComponent<DynamicBoardPicture>(); }

void LookAtTargetBoardPictureState::DoBeforeEntering() {
    if (eyes) eyes->speed = 3;
}

void LookAtTargetBoardPictureState::DoUpdate() {
    if (!eyes) return;
    const float dt = engine::Time::DeltaTime();
    eyes->Blink(dt);
    // With no target piece the pupils stay where they are, though blinking goes on.
    if (picture) eyes->LookAtTarget(picture->TargetPiece(), dt);
}

void DizzinessPictureState::Awake() { picture = GetComponent<DynamicBoardPicture>(); }

void DizzinessPictureState::DoBeforeEntering() {
    if (eyes) {
        eyes->speed = speed;
        // Dizziness doesn't blink, so eyes caught closed on entering would stay shut for the whole
        // mood.
        eyes->Open();
    }
    changeRate = engine::Random::Range(changeRateMin, changeRateMax);
    time = 0;
}

void DizzinessPictureState::DoUpdate() {
    if (eyes) eyes->Dizziness(engine::Time::DeltaTime());
    if (time > changeRate && picture) picture->RequestTransition(Transition::Idle);
    time += engine::Time::DeltaTime();
}

}  // namespace character
