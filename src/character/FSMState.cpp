/*
 * Keeps the null values out of the table in AddTransition, so an entry added there never looks
 * like the NullStateID that GetOutputState returns for a missing one.
 */
#include "character/FSMState.h"

namespace character {

void FSMState::AddTransition(Transition t, StateID id) {
    if (t == Transition::NullTransition || id == StateID::NullStateID) return;
    transitions.emplace(t, id);  // an existing entry stays
}

void FSMState::DeleteTransition(Transition t) {
    if (t != Transition::NullTransition) transitions.erase(t);
}

StateID FSMState::GetOutputState(Transition t) const {
    const auto at = transitions.find(t);
    return at == transitions.end() ? StateID::NullStateID : at->second;
}

}  // namespace character
