// A text dump of a node tree: one line per node, two spaces of indent per depth, in draw order:
//   KIND IMAGE pos=(x,y) scale=(sx,sy) rot=r opacity=o visible=0|1 z=z box=(x,y,w,h)
// Position in the parent's coordinates; box in scene (design) coordinates; three decimals.
#pragma once

#include <string>

namespace tiara {

class Node;

std::string dump_tree(const Node& root);

}  // namespace tiara
