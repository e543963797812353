// The host on desktop and headless runs: it answers the game's advertising and video requests
// natively. It records each request with the game time (the scripted runner prints them as
// "[T] host NAME") and tells an observer, through which the desktop runner draws a labelled
// placeholder where a phone's host would show its banner, box ad, interstitial or video. The
// record keeps the latest kept_requests, so that a run of any length stops growing.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/host_channel.h"

namespace host {

struct HostRequest {
    double time;             // game time in seconds
    std::string class_path;  // "com/brightpost/brightpostsdk" or the main activity class
    std::string method;      // e.g. "Show_Banner_Top"
};

class DesktopHost : public HostChannel {
public:
    static constexpr std::size_t kept_requests = 1024;

    // clock gives the game time stamped on each request.
    explicit DesktopHost(std::function<double()> clock) : clock_(std::move(clock)) {}

    void call_static_void(const std::string& class_path, const std::string& method) override;

    // The latest requests, oldest first.
    const std::deque<HostRequest>& requests() const { return requests_; }
    // Their method names in order.
    std::vector<std::string> methods() const;
    void clear() { requests_.clear(); }
    // Called after each request is recorded.
    void set_observer(std::function<void(const HostRequest&)> observer) { observer_ = std::move(observer); }

private:
    std::function<double()> clock_;
    std::deque<HostRequest> requests_;
    std::function<void(const HostRequest&)> observer_;
};

}  // namespace host
