/*
 * Translates between host methods and the names the host knows them by. One table serves both
 * directions: method_name() indexes it by enum value, method_named() searches it by text.
 * Compile-time checks tie the row order to the enum, which the indexing depends on.
 */
#include "host/host_methods.h"

#include <cstddef>
#include <iterator>

namespace host {
namespace {

struct Named {
    HostMethod method;
    const char* name;
};

// One row per method, in the enum's order.
constexpr Named names[] = {
    {HostMethod::show_banner_top, "Show_Banner_Top"},
    {HostMethod::show_banner_bottom, "Show_Banner_Bottom"},
    {HostMethod::hide_banner, "hide_Banner"},
    {HostMethod::show_banner, "Show_Banner"},
    {HostMethod::show_more_games, "Show_More_Games"},
    {HostMethod::show_interstitial, "Show_Interstitial_AD"},
    {HostMethod::show_box_landscape_right, "Show_Box_Landscape_Right"},
    {HostMethod::show_box_landscape_left, "Show_Box_Landscape_Left"},
    {HostMethod::hide_box, "Hide_Box"},
    {HostMethod::show_box_portrait_top, "Show_Box_portrait_Top"},
    {HostMethod::show_box_portrait_center, "Show_Box_portrait_Center"},
    {HostMethod::show_box_portrait_bottom, "Show_Box_portrait_Bottom"},
    {HostMethod::show_cross_promotion, "Show_Cross_Full_AD"},
    {HostMethod::coppa_active, "Coppa_Active"},
    {HostMethod::show_video, "Show_Video"},
};

// Swapping the first two rows would put value 1 in row 0 and stop the build.
constexpr bool in_enum_order() {
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (static_cast<std::size_t>(names[i].method) != i) return false;
    return true;
}
// The expected size is show_video's value plus one, 14 + 1 = 15 rows, so show_video has to stay
// the last enumerator and new methods go before it.
static_assert(in_enum_order() && std::size(names) == static_cast<std::size_t>(HostMethod::show_video) + 1,
              "one name per host method, in the enum's order");

}  // namespace

const char* method_name(HostMethod method) { return names[static_cast<std::size_t>(method)].name; }

// The match is exact, case included: "hide_Banner" is found, "Hide_Banner" is not.
std::optional<HostMethod> method_named(std::string_view name) {
    for (const Named& row : names)
        if (name == row.name) return row.method;
    return std::nullopt;
}

}  // namespace host
