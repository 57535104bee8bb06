// Panels are pure builders: the controller and the saves are out of their reach.
#include "state/game_controller.h"
