/*
 * Forwards each advertising request by name to whichever host channel is installed at the moment
 * of the call, so a channel installed or replaced later takes effect at once; with none, the
 * request is dropped.
 */
#include "host/ad_bridge.h"

#include "host/host_channel.h"

namespace {

constexpr const char* sdk_class = "com/brightpost/brightpostsdk";

void call_sdk(const char* method) {
    if (host::HostChannel* channel = host::installed_host_channel()) channel->call_static_void(sdk_class, method);
}

}  // namespace

void AdBridge::Show_Banner_Top() { call_sdk("Show_Banner_Top"); }
void AdBridge::Show_Banner_Bottom() { call_sdk("Show_Banner_Bottom"); }
// The string, not the C++ name, selects the host method, and the two differ here in the case of
// the h. JNI matches names exactly, so a changed letter would make the request silently do
// nothing.
void AdBridge::Hide_Banner() { call_sdk("hide_Banner"); }
void AdBridge::Show_Banner() { call_sdk("Show_Banner"); }
void AdBridge::Show_MoreGames() { call_sdk("Show_More_Games"); }
void AdBridge::Show_InterstitialAD() { call_sdk("Show_Interstitial_AD"); }
void AdBridge::Show_BoxAD_Landscape_Right() { call_sdk("Show_Box_Landscape_Right"); }
void AdBridge::Show_BoxAD_Landscape_Left() { call_sdk("Show_Box_Landscape_Left"); }
void AdBridge::Hide_BoxAD() { call_sdk("Hide_Box"); }
void AdBridge::Show_BoxAD_portrait_Top() { call_sdk("Show_Box_portrait_Top"); }
void AdBridge::Show_BoxAD_portrait_Center() { call_sdk("Show_Box_portrait_Center"); }
void AdBridge::Show_BoxAD_portrait_Bottom() { call_sdk("Show_Box_portrait_Bottom"); }
void AdBridge::Show_interstitial_Cross_Promotion() { call_sdk("Show_Cross_Full_AD"); }
void AdBridge::Coppa_Active() { call_sdk("Coppa_Active"); }
