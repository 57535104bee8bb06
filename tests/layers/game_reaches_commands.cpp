// Rules know nothing of the typed command language above them.
#include "commands/command_context.h"
