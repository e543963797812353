#include "engine/platform/scene_dump.h"

#include <cstdio>

#include "engine/scene/node.h"

namespace tiara {
namespace {

void dump_node(const Node& node, int depth, std::string& out) {
    const Vec2 p = node.position();
    const Rect box = node.world_box();
    char line[512];
    std::snprintf(line, sizeof line,
                  " pos=(%.3f,%.3f) scale=(%.3f,%.3f) rot=%.3f opacity=%d visible=%d z=%d box=(%.3f,%.3f,%.3f,%.3f)\n",
                  p.x, p.y, node.scale_x(), node.scale_y(), node.rotation(), node.opacity(), node.visible() ? 1 : 0,
                  node.z_order(), box.x, box.y, box.width, box.height);
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node.kind();
    out += ' ';
    out += node.image_name();
    out += line;
    for (const Node* child : node.children_in_order()) dump_node(*child, depth + 1, out);
}

}  // namespace

std::string dump_tree(const Node& root) {
    std::string out;
    dump_node(root, 0, out);
    return out;
}

}  // namespace tiara
