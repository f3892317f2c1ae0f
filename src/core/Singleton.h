#pragma once
// Base of the single-instance components (Level, GameDataManager, AdsManager,
// AudioManager, the pools). Instance() never creates one.
//
// On creation (Awake): with isPersistant set, a second component destroys its own
// object without OnCreated, while the first registers itself, runs OnCreated and
// survives scene changes; without it, the new component replaces any earlier
// registration and runs OnCreated. A destroyed instance reads as none.
#include <mutex>

#include "engine/Component.h"

namespace core {

template <class T>
class Singleton : public engine::Component {
public:
    bool isPersistant = false;

    static T* Instance() {
        std::lock_guard<std::mutex> lock(padlock);
        return instance.Get();
    }

    void Awake() override {
        if (isPersistant) {
            {
                std::lock_guard<std::mutex> lock(padlock);
                if (instance.Get()) {
                    engine::Destroy(GetGameObject());
                    return;
                }
                instance = static_cast<T*>(this);
            }
            OnCreated();
            GetGameObject()->MarkPersistent();
        } else {
            {
                std::lock_guard<std::mutex> lock(padlock);
                instance = static_cast<T*>(this);
            }
            OnCreated();
        }
    }

    virtual void OnCreated() {}

private:
    static inline engine::Handle<T> instance;
    static inline std::mutex padlock;
};

}  // namespace core
