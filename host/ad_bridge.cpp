/*
 * Forwards advertising requests to whichever host channel is installed, as calls on the
 * advertising class. Each public method passes its own HostMethod to call_sdk(), and the name sent
 * comes from the host method table, so it can differ from the C++ name: Show_MoreGames() sends
 * "Show_More_Games".
 */
#include "host/ad_bridge.h"

#include "host/host_channel.h"
#include "host/host_methods.h"

namespace {

using host::HostMethod;

// Looks the channel up on every call, so a newly installed one serves the next request; with none,
// the request is dropped, not queued. show_video must not go through here, since it belongs to the
// main activity class.
void call_sdk(HostMethod method) {
    if (host::HostChannel* channel = host::installed_host_channel())
        channel->call_static_void(host::advertising_class, host::method_name(method));
}

}  // namespace

void AdBridge::Show_Banner_Top() { call_sdk(HostMethod::show_banner_top); }
void AdBridge::Show_Banner_Bottom() { call_sdk(HostMethod::show_banner_bottom); }
void AdBridge::Hide_Banner() { call_sdk(HostMethod::hide_banner); }
void AdBridge::Show_Banner() { call_sdk(HostMethod::show_banner); }
void AdBridge::Show_MoreGames() { call_sdk(HostMethod::show_more_games); }
void AdBridge::Show_InterstitialAD() { call_sdk(HostMethod::show_interstitial); }
void AdBridge::Show_BoxAD_Landscape_Right() { call_sdk(HostMethod::show_box_landscape_right); }
void AdBridge::Show_BoxAD_Landscape_Left() { call_sdk(HostMethod::show_box_landscape_left); }
void AdBridge::Hide_BoxAD() { call_sdk(HostMethod::hide_box); }
void AdBridge::Show_BoxAD_portrait_Top() { call_sdk(HostMethod::show_box_portrait_top); }
void AdBridge::Show_BoxAD_portrait_Center() { call_sdk(HostMethod::show_box_portrait_center); }
void AdBridge::Show_BoxAD_portrait_Bottom() { call_sdk(HostMethod::show_box_portrait_bottom); }
void AdBridge::Show_interstitial_Cross_Promotion() { call_sdk(HostMethod::show_cross_promotion); }
void AdBridge::Coppa_Active() { call_sdk(HostMethod::coppa_active); }
