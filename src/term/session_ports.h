#pragma once

#include "state/game_controller.h"
#include "term/loop_dispatcher.h"
#include "term/second_timer.h"

namespace qm {

// What a terminal session drives: the booted game, the work posted to the loop and the world clock.
struct SessionPorts {
    GameController& controller;
    LoopDispatcher& dispatcher;
    SecondTimer& timer;
};

} // namespace qm
