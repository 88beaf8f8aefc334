#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/gedcom/TwoSidedLinks.h"

namespace kinvela {

// Many programs state a link on one side only (a family's CHIL without the child's FAMC,
// or the other way round). Such a link is made on both sides when the side it is missing
// from has room for it: no parent family yet, a free husband or wife, fewer than the most
// marriages or children.
//
// For each claim that is not twoSided, the claim the other side would state, or nullopt
// when it has no room. A marriage makes its person the husband when isMale says so, else
// the wife. Claims are taken in file order, after the two-sided ones.
std::vector<std::optional<LinkClaim>> completedLinks(const std::vector<LinkClaim>& claims,
                                                     const std::vector<bool>& twoSided,
                                                     const std::function<bool(int)>& isMale);

}  // namespace kinvela
