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
// The most bytes of a path that shortened_path() shows whole; of a longer one it shows the first
// path_head_bytes and the last path_tail_bytes (where the file's own name is), "..." between.
inline constexpr std::size_t path_bytes_shown = 96;
inline constexpr std::size_t path_head_bytes = 32;
inline constexpr std::size_t path_tail_bytes = 60;

// `text` with every control character (C0, DEL, C1), byte-order mark and byte that does not belong
// to a well-formed UTF-8 character written as \xNN, one escape per byte; the rest as it is.
std::string escaped(std::string_view text);

// escaped(text) between single quotes; beyond token_bytes_shown bytes it is cut at a character
// boundary and the full length follows: 'aaaa...' (100000 bytes).
std::string quote_token(std::string_view text);

// escaped(path), its middle cut at character boundaries when it is longer than path_bytes_shown:
// "/home/ann/a/very/long/way/down/...deeper/still/the/folder/shot.png". For a path at the start
// of a message ("run.txt:7: ...").
std::string shortened_path(std::string_view path);
// shortened_path(path) between single quotes: how every message names a file or folder the user
// gave or the program made ("cannot write '/tmp/out/first.png': No space left on device").
std::string quote_path(std::string_view path);

}  // namespace tiara
