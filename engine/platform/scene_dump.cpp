/*
 * Writes a node tree as text, one line per node, with each parent ahead of its children. The
 * helpers append to one string that is passed down the recursion, so no intermediate strings are
 * joined on the way back up.
 */
#include "engine/platform/scene_dump.h"

#include <charconv>
#include <initializer_list>

#include "engine/scene/node.h"

namespace tiara {
namespace {

// Appends `value` with three decimals, as printf's "%.3f" writes it (nan and inf included), at a
// fraction of its cost: the soak dumps the scene after every input.
void append_number(double value, std::string& out) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    out.append(text, ec == std::errc() ? end : text);
}

void append_int(int value, std::string& out) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion fits and ec
    // needs no check.
    char text[16];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    out.append(text, end);
}

// " label(a,b,...)"
void append_numbers(const char* label, std::initializer_list<double> values, std::string& out) {
    // The label brings its own opening bracket; only the closing one is added here.
    out += label;
    const char* separator = "";
    for (double v : values) {
        out += separator;
        append_number(v, out);
        separator = ",";
    }
    out += ')';
}

void dump_node(const Node& node, int depth, std::string& out) {
    const Vec2 p = node.position();
    const Rect box = node.world_box();
    // Two spaces per level: a node at depth 3 starts after six.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node.kind();
    out += ' ';
    out += node.image_name();
    append_numbers(" pos=(", {p.x, p.y}, out);
    append_numbers(" scale=(", {node.scale_x(), node.scale_y()}, out);
    out += " rot=";
    append_number(node.rotation(), out);
    out += " opacity=";
    append_int(node.opacity(), out);
    // A hidden node is still written, and so are its children.
    out += node.visible() ? " visible=1" : " visible=0";
    out += " z=";
    append_int(node.z_order(), out);
    append_numbers(" box=(", {box.x, box.y, box.width, box.height}, out);
    out += '\n';
    for (const Node* child : node.children_in_order()) dump_node(*child, depth + 1, out);
}

}  // namespace

std::string dump_tree(const Node& root) {
    std::string out;
    dump_node(root, 0, out);
    return out;
}

}  // namespace tiara
