#include "apps/web/local_storage_settings.h"

#include <emscripten.h>

#include <array>

namespace tiara::app {
namespace {

// The longest entry read, with room for the terminating NUL.
constexpr int longest_entry = static_cast<int>(PlayerSettings::max_text_bytes) + 1;

// Copies the entry into `out` and returns its length in bytes; -1 when there is none, it does
// not fit, or the storage cannot be read (reading it may throw).
EM_JS(int, read_local_storage, (const char* key, char* out, int size), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null || lengthBytesUTF8(text) >= size) return -1;
        return stringToUTF8(text, out, size);
    } catch (e) {
        return -1;
    }
});

// Returns 1 once the entry is kept; 0 with the browser's reason in `error`.
EM_JS(int, write_local_storage, (const char* key, const char* text, char* error, int size), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        stringToUTF8(String(e && e.message ? e.message : e), error, size);
        return 0;
    }
});

}  // namespace

PlayerSettings LocalStorageSettings::load() const {
    std::array<char, longest_entry> text{};
    const int length = read_local_storage(key_.c_str(), text.data(), longest_entry);
    if (length < 0) return {};
    return PlayerSettings::from_text(std::string(text.data(), static_cast<std::size_t>(length)));
}

Result<void> LocalStorageSettings::save(const PlayerSettings& settings) {
    std::array<char, 256> reason{};
    if (write_local_storage(key_.c_str(), settings.to_text().c_str(), reason.data(), static_cast<int>(reason.size())))
        return {};
    return Error("the browser's local storage refused it (" + std::string(reason.data()) + ")");
}

}  // namespace tiara::app
