#include "engine/core/message_text.h"

#include <cstdint>

namespace tiara {
namespace {

// The character at the start of a text: its length in bytes (0 where the bytes there are not a
// well-formed UTF-8 character) and its code point.
struct Character {
    std::size_t length = 0;
    std::uint32_t code = 0;
};

Character first_character(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    Character c;
    if (lead < 0x80) return {1, lead};
    if (lead >= 0xC2 && lead <= 0xDF) c = {2, lead & 0x1Fu};
    else if (lead >= 0xE0 && lead <= 0xEF) c = {3, lead & 0x0Fu};
    else if (lead >= 0xF0 && lead <= 0xF4) c = {4, lead & 0x07u};
    else return {};
    if (text.size() < c.length) return {};
    for (std::size_t i = 1; i < c.length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        c.code = (c.code << 6) | (byte(i) & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c.code < least[c.length] || (c.code >= 0xD800 && c.code <= 0xDFFF) || c.code > 0x10FFFF) return {};
    return c;
}

// Whether the character would act on a terminal or be invisible rather than show.
bool hidden(std::uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xFEFF; }

void append_escape(std::uint8_t byte, std::string& out) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// Appends the characters of `text` to `out`, escaped, stopping before the first one that would
// take the input read past `most` bytes. Returns the bytes of `text` read.
std::size_t append_escaped(std::string_view text, std::size_t most, std::string& out) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Character c = first_character(text.substr(at));
        const std::size_t step = c.length == 0 ? 1 : c.length;
        if (at + step > most) break;
        const std::string_view bytes = text.substr(at, step);
        if (c.length == 0 || hidden(c.code)) {
            for (char b : bytes) append_escape(static_cast<std::uint8_t>(b), out);
        } else {
            out += bytes;
        }
        at += step;
    }
    return at;
}

// The bytes the character at `at` takes: a byte that starts no character counts as one.
std::size_t character_length(std::string_view text, std::size_t at) {
    const std::size_t length = first_character(text.substr(at)).length;
    return length == 0 ? 1 : length;
}

}  // namespace

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    append_escaped(text, text.size(), out);
    return out;
}

std::string quote_token(std::string_view text) {
    std::string out = "'";
    const std::size_t read = append_escaped(text, token_bytes_shown, out);
    if (read == text.size()) return out + "'";
    return out + "...' (" + std::to_string(text.size()) + " bytes)";
}

std::string shortened_path(std::string_view path) {
    if (path.size() <= path_bytes_shown) return escaped(path);
    std::string out;
    std::size_t at = append_escaped(path, path_head_bytes, out);
    out += "...";
    while (at < path.size() - path_tail_bytes) at += character_length(path, at);
    append_escaped(path.substr(at), path.size() - at, out);
    return out;
}

std::string quote_path(std::string_view path) { return "'" + shortened_path(path) + "'"; }

}  // namespace tiara
