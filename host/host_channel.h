// How the game's advertising and video requests reach the host application. Every request is a
// static, argument-less host method named by class path and method name; it returns at once and
// the game never learns its outcome. The JNI host calls Java; the desktop host logs and shows
// placeholders. Until a host is installed, requests go nowhere.
#pragma once

#include <string>

namespace host {

class HostChannel {
public:
    virtual ~HostChannel() = default;
    // Calls the static "()V" method; a missing class or method is silently ignored.
    virtual void call_static_void(const std::string& class_path, const std::string& method) = 0;
};

// The channel requests go to; null means none. Not owned.
void install_host_channel(HostChannel* channel);
HostChannel* installed_host_channel();

// Installs a channel for its own lifetime and puts back the one installed before. Declare it after
// what the game may still call while it shuts down, so that those calls still reach the channel.
class ScopedHostChannel {
public:
    explicit ScopedHostChannel(HostChannel& channel) : previous_(installed_host_channel()) {
        install_host_channel(&channel);
    }
    ~ScopedHostChannel() { install_host_channel(previous_); }
    ScopedHostChannel(const ScopedHostChannel&) = delete;
    ScopedHostChannel& operator=(const ScopedHostChannel&) = delete;

private:
    HostChannel* previous_;
};

// The class path of the host's main activity, which carries "Show_Video". The host glue sets it
// at start-up; the default is "org/tiara/app/AppActivity".
void set_main_activity_class(const std::string& class_path);
const std::string& main_activity_class();

}  // namespace host
