/*
 * Keeps the process-wide channel and activity path that requests read when made.
 */
#include "host/host_channel.h"

namespace host {
namespace {

HostChannel* channel = nullptr;

// Built on first use, so even a call during static initialization finds the default.
std::string& activity_class() {
    static std::string path = "org/tiara/app/AppActivity";
    return path;
}

}  // namespace

void install_host_channel(HostChannel* c) { channel = c; }
HostChannel* installed_host_channel() { return channel; }

void set_main_activity_class(const std::string& class_path) { activity_class() = class_path; }
const std::string& main_activity_class() { return activity_class(); }

}  // namespace host
