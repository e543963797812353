/*
 * Turns the header's name tables into the labels under which hits and attempts are counted. Each
 * group's list is built on the first call and then kept, so the references handed out stay valid,
 * and an index into a list is the index into its table.
 */
#include "soak/targets.h"

namespace tiara::soak {
namespace {

template <std::size_t N>
std::vector<std::string> labels(const char* prefix, const char* const (&names)[N]) {
    std::vector<std::string> out;
    for (const char* name : names) out.push_back(std::string(prefix) + name);
    return out;
}

}  // namespace

const std::vector<std::string>& spa_labels() {
    static const std::vector<std::string> all = labels("spa tool ", spa_tools);
    return all;
}

const std::vector<std::string>& makeup_labels() {
    static const std::vector<std::string> all = labels("makeup category ", makeup_categories);
    return all;
}

const std::vector<std::string>& dressup_labels() {
    static const std::vector<std::string> all = labels("dress-up category ", dressup_categories);
    return all;
}

std::vector<std::string> all_targets() {
    std::vector<std::string> all;
    for (const Section& s : sections) all.push_back(s.label);
    // Pointers, since a braced list of the vectors themselves would copy all three.
    for (const auto* group : {&spa_labels(), &makeup_labels(), &dressup_labels()})
        all.insert(all.end(), group->begin(), group->end());
    return all;
}

}  // namespace tiara::soak
