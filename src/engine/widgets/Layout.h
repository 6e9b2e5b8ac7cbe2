#pragma once

namespace plinkary {

class Node;

/// Lays out the rows and columns in and around a node now instead of before the next picture, so that sizes and
/// positions can be read straight after a change.
void UpdateLayout(Node& node);

} // namespace plinkary
