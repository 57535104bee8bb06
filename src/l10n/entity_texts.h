#pragma once

#include "l10n/catalog.h"

namespace qm {

// The shipped entity texts; both languages name the same ids in the same order.
[[nodiscard]] const EntityCatalog& englishEntityCatalog();
[[nodiscard]] const EntityCatalog& polishEntityCatalog();

} // namespace qm
