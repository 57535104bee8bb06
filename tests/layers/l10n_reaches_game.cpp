// Texts sit below the rules: the language layer cannot see them.
#include "game/upgrades.h"
