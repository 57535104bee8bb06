#pragma once

#include "commands/command_router.h"

namespace qm {

// The kitchen family: open the kitchen, start dishes, take them off the
// burners and serve the counter.

// "kitchen": the overview with burners, waiting customers, cooking skill and
// reputation; "kitchen counter|pantry|customers|sell|s" opens the counter;
// "kitchen cook|c|claim|serve …" runs that command with the rest.
void cmdKitchen(CommandRouter& router, CommandArgs args);
// "cook <dish>": puts the dish on the first idle burner.
void cmdCook(CommandRouter& router, CommandArgs args);
// "claim [burner|all]": takes ready dishes into the pantry, tossing burned ones.
void cmdClaim(CommandRouter& router, CommandArgs args);
// "serve [next|any|<customer number>|<dish>]": serves one customer from the pantry.
void cmdServe(CommandRouter& router, CommandArgs args);

} // namespace qm
