/*
 * Runs a set of states through SetState: PerformTransition asks the current state's table for a
 * target and passes it on, and NullStateID, an unlisted id or a refusing state changes nothing. A
 * state added to an empty list is entered at once, so Initialize may leave it again straight away.
 */
#include "character/FSMSystem.h"

#include <algorithm>

namespace character {

void FSMSystem::Initialize(const std::vector<FSMState*>& list, StateID initState) {
    for (FSMState* s : list) AddState(s);
    SetState(initState);
}

void FSMSystem::AddState(FSMState* s) {
    if (!s) return;
    if (states.empty()) {
        states.push_back(s);
        currentState = s;
        currentStateID = s->ID();
        s->DoBeforeEntering();
        return;
    }
    if (std::any_of(states.begin(), states.end(), [s](const FSMState* o) { return o->ID() == s->ID(); })) return;
    states.push_back(s);
}

void FSMSystem::DeleteState(StateID id) {
    if (id == StateID::NullStateID) return;
    for (auto it = states.rbegin(); it != states.rend(); ++it)
        if ((*it)->ID() == id) {
            // The base of a reverse iterator lies one element further on, so stepping by next
            // first makes it point at the match.
            states.erase(std::next(it).base());
            return;
        }
}

void FSMSystem::SetState(StateID id) {
    if (id == StateID::NullStateID) return;
    const auto at = std::find_if(states.begin(), states.end(), [id](const FSMState* s) { return s->ID() == id; });
    if (at == states.end() || !(*at)->CanExecuteState()) return;
    previousStateID = currentStateID;
    nextStateID = id;
    // Here previousStateID and nextStateID are already set, while currentStateID still names the
    // state being left.
    if (currentState) currentState->DoBeforeLeaving();
    currentState = *at;
    currentStateID = id;
    currentState->DoBeforeEntering();
}

StateID FSMSystem::GetTransitionState(Transition t) const {
    if (t == Transition::NullTransition || !currentState) return StateID::NullStateID;
    return currentState->GetOutputState(t);
}

void FSMSystem::PerformTransition(Transition t) {
    if (currentState) SetState(currentState->GetOutputState(t));
}

}  // namespace character
