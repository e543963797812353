// Text from a user or a file, made fit for a one-line message: control characters, invisible
// marks and bytes that are not UTF-8 are shown escaped (\x1b), so a message can neither break a
// terminal nor hide what it quotes, and a quoted token is cut so a message stays short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tiara {

// The most bytes of a token that quote_token() shows.
inline constexpr std::size_t token_bytes_shown = 64;

// `text` with every control character (C0, DEL, C1), byte-order mark and byte that does not belong
// to a well-formed UTF-8 character written as \xNN, one escape per byte; the rest as it is.
std::string escaped(std::string_view text);

// escaped(text) between single quotes; beyond token_bytes_shown bytes it is cut at a character
// boundary and the full length follows: 'aaaa...' (100000 bytes).
std::string quote_token(std::string_view text);

}  // namespace tiara
