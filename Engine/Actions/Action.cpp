/*
 * Keeps an action's clock and turns elapsed time into the part that update receives.
 */
#include "Actions/Action.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    running_ = true;
    onStart();
}

void Action::stop() {
    // Clears the flag first, so a stop from inside onStop does nothing.
    if (std::exchange(running_, false)) onStop();
}

void Action::advance(float seconds) {
    elapsed_ += seconds;
    const bool over = elapsed_ + kTimeTolerance >= duration_;
    update(over ? 1 : static_cast<float>(elapsed_ / duration_));
    if (over) stop();
}

}  // namespace engine
