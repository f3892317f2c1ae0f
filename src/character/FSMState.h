#pragma once
// One mood of a picture character, a component beside the picture. Its table
// says which state a transition leads to; a transition without an entry
// leads nowhere, so a scene chooses which moods may follow which.
#include <map>

#include "engine/Component.h"

namespace character {

enum class Transition { NullTransition = 0, Idle = 1, LookAtTarget = 2, Dizzy = 3 };
enum class StateID { NullStateID = 0, Idle = 1, LookAtTarget = 2, Dizziness = 3 };

using TransitionDictionary = std::map<Transition, StateID>;

class FSMState : public engine::Component {
public:
    TransitionDictionary transitions;  // configured per state
    StateID stateID = StateID::NullStateID;

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    virtual void DoUpdate() {}
    virtual bool CanExecuteState() { return true; }

    StateID ID() const { return stateID; }
    void AddTransition(Transition t, StateID id);
    void DeleteTransition(Transition t);
    // NullStateID when t has no entry.
    StateID GetOutputState(Transition t) const;
};

}  // namespace character
