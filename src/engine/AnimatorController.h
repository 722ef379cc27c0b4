#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"

namespace gb {

// The states of an Animator and the transitions between them, built in code and shared by every animator
// that uses them.
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
    };
    // Taken when every condition it names holds; it needs at least one. Transitions from any state are tried
    // before those of the current state, each group in order; the first that holds is taken, once per frame.
    struct Transition {
        std::string from = {};  // empty: from any state (but never into the current one without a trigger)
        std::string to = {};
        std::string trigger = {};   // the trigger is set; the transition consumes it
        std::string boolName = {};  // the bool parameter equals boolValue
        bool boolValue = true;
        bool atEnd = false;  // the current state's non-looping clip has played to its end
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;  // empty: the first state

    const State* findState(std::string_view name) const;
};

}  // namespace gb
