// The player's photos of the game: PNG files in one folder, named by the local date and time
// they were taken ("2025-03-14_15-09-26.png"), never written over. A second photo within the
// same second is "2025-03-14_15-09-26-2.png", and so on.
#pragma once

#include <ctime>
#include <string>

#include "engine/core/result.h"
#include "engine/textures/asset_source.h"

namespace tiara::app {

class PhotoAlbum {
public:
    explicit PhotoAlbum(std::string folder) : folder_(std::move(folder)) {}

    // The local date and time a photo taken at `taken` is named by: "2025-03-14_15-09-26".
    static std::string stamp(std::time_t taken);

    const std::string& folder() const { return folder_; }
    // Writes `png` into a new file, making the folder first if need be, and returns its path.
    // The photo takes its name only once it is written whole (FileReplacement): a failure leaves
    // no file behind.
    Result<std::string> add(const Bytes& png, std::time_t taken) const;

private:
    std::string folder_;
};

}  // namespace tiara::app
