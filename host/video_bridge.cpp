/*
 * Forwards a video request to the installed host channel, or drops it without one.
 */
#include "host/video_bridge.h"

#include "host/host_channel.h"
#include "host/host_methods.h"

void VideoBridge::Show_Video() {
    if (host::HostChannel* channel = host::installed_host_channel())
        channel->call_static_void(host::main_activity_class(), host::method_name(host::HostMethod::show_video));
}
