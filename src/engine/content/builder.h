#pragma once

namespace hk {

class Node;
struct Data;

// Both build on the scene graph's shelf, where no hook runs, and leave nothing behind when they throw.

/// The tree of an expanded description, with every field set.
Node& BuildNode(const Data& description);

/// A holder whose children are the root nodes of a scene file.
Node& BuildScene(const Data& scene);

} // namespace hk
