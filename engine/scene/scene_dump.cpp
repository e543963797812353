#include "engine/scene/scene_dump.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "engine/scene/node.h"

namespace tiara {
namespace {

// Appends `value` with three decimals exactly as printf's "%.3f" writes it (nan and inf too), at a
// fraction of its cost: the soak dumps the scene after every input. A float times 1000 is exact in
// a double, so rounding that to a whole number (halfway cases to even, as printf does) gives the
// printed digits.
void append_number(float value, std::string& out) {
    const double thousandths = std::nearbyint(static_cast<double>(value) * 1000.0);
    if (!(std::abs(thousandths) < 1e18)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
        out += text;
        return;
    }
    const long long n = static_cast<long long>(std::abs(thousandths));
    if (std::signbit(value)) out += '-';
    out += std::to_string(n / 1000);
    const int fraction = static_cast<int>(n % 1000);
    out += '.';
    out += static_cast<char>('0' + fraction / 100);
    out += static_cast<char>('0' + fraction / 10 % 10);
    out += static_cast<char>('0' + fraction % 10);
}

// " label(a,b,...)"
void append_numbers(const char* label, std::initializer_list<float> values, std::string& out) {
    out += label;
    const char* separator = "";
    for (float v : values) {
        out += separator;
        append_number(v, out);
        separator = ",";
    }
    out += ')';
}

void dump_node(const Node& node, int depth, std::string& out) {
    const Vec2 p = node.position();
    const Rect box = node.world_box();
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node.kind();
    out += ' ';
    out += node.image_name();
    append_numbers(" pos=(", {p.x, p.y}, out);
    append_numbers(" scale=(", {node.scale_x(), node.scale_y()}, out);
    out += " rot=";
    append_number(node.rotation(), out);
    out += " opacity=";
    out += std::to_string(node.opacity());
    out += node.visible() ? " visible=1" : " visible=0";
    out += " z=";
    out += std::to_string(node.z_order());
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
