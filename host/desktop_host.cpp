/*
 * Stamps and stores each request, then shows it to the observer; without a clock the time is 0.
 */
#include "host/desktop_host.h"

namespace host {

void DesktopHost::call_static_void(const std::string& class_path, const std::string& method) {
    requests_.push_back({clock_ ? clock_() : 0.0, class_path, method});
    // Request 1025 drops the first; the new one stays at the back for the observer.
    if (requests_.size() > kept_requests) requests_.pop_front();
    if (observer_) observer_(requests_.back());
}

std::vector<std::string> DesktopHost::methods() const {
    std::vector<std::string> names;
    for (const HostRequest& r : requests_) names.push_back(r.method);
    return names;
}

}  // namespace host
