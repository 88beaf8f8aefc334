/*
 * Defines the static node whose address linkSentinel holds.
 */
#include "core/trees/TreeNode.h"

namespace kinvela {

namespace {
const TreeNode kSentinelNode;
}  // namespace

const TreeNode* const linkSentinel = &kSentinelNode;

}  // namespace kinvela
