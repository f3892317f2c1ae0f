#pragma once
// The mood machine of a picture: a list of states, the current one, and the
// ids before and after the last change. Setting a state leaves the current
// one and enters the new one, even when they are the same.
#include <vector>

#include "character/FSMState.h"

namespace character {

class FSMSystem {
public:
    std::vector<FSMState*> states;
    StateID currentStateID = StateID::NullStateID;
    StateID previousStateID = StateID::NullStateID;
    StateID nextStateID = StateID::NullStateID;
    FSMState* currentState = nullptr;

    void Initialize(const std::vector<FSMState*>& list, StateID initState);
    void AddState(FSMState* state);
    void DeleteState(StateID id);
    void SetState(StateID id);
    StateID GetTransitionState(Transition t) const;
    // The current state's answer to t, then SetState of it.
    void PerformTransition(Transition t);
};

}  // namespace character
