// The host's method names: every request the game can make of its host, by the name of the
// static "()V" method a phone's host implements. Written once here for the bridges that call
// them, the desktop's placeholders and the page's answers, which read a request's name back with
// method_named().
#pragma once

#include <optional>
#include <string_view>

namespace host {

// The advertising component's class, which carries every method but Show_Video (that one is on
// the main activity class, main_activity_class()).
inline constexpr const char* advertising_class = "com/brightpost/brightpostsdk";

enum class HostMethod {
    show_banner_top,
    show_banner_bottom,
    hide_banner,
    show_banner,
    show_more_games,
    show_interstitial,
    show_box_landscape_right,
    show_box_landscape_left,
    hide_box,
    show_box_portrait_top,
    show_box_portrait_center,
    show_box_portrait_bottom,
    show_cross_promotion,
    coppa_active,
    show_video,
};

// The host's name for the method: "Show_Banner_Top", "hide_Banner", "Show_Video", ...
const char* method_name(HostMethod method);
// The method of that name; none for a name no host method has.
std::optional<HostMethod> method_named(std::string_view name);

}  // namespace host
