#include <gtest/gtest.h>

#include <string>

#include "engine/core/message_text.h"

namespace {

using tiara::escaped;
using tiara::quote_path;
using tiara::quote_token;

TEST(MessageText, EscapesWhatWouldActOnATerminalOrHide) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"Blush_Use (1).png", "Blush_Use (1).png"},
        {"caf\xC3\xA9 \xE2\x9C\xBF", "caf\xC3\xA9 \xE2\x9C\xBF"},     // UTF-8 stays readable
        {"red\x1B[31m", "red\\x1b[31m"},                               // an escape sequence
        {"a\nb\tc\rd", "a\\x0ab\\x09c\\x0dd"},                          // one line, whatever the input
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"del\x7F", "del\\x7f"},
        {"csi\xC2\x9B" "2J", "csi\\xc2\\x9b2J"},                        // a C1 control, encoded
        {"\xEF\xBB\xBFwait", "\\xef\\xbb\\xbfwait"},                    // a byte-order mark
        {"bad\xFF\xC3", "bad\\xff\\xc3"},                               // not UTF-8, cut short
        {"\xC0\xAF", "\\xc0\\xaf"},                                     // an overlong '/'
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},                            // a surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(escaped(c.text), c.shown);
        EXPECT_EQ(quote_token(c.text), "'" + c.shown + "'");
    }
}

TEST(MessageText, QuotedCutsALongTokenAtACharacterAndGivesItsLength) {
    EXPECT_EQ(quote_token(std::string(tiara::token_bytes_shown, 'a')), "'" + std::string(tiara::token_bytes_shown, 'a') + "'");
    EXPECT_EQ(quote_token(std::string(100000, 'a')), "'" + std::string(tiara::token_bytes_shown, 'a') + "...' (100000 bytes)");

    // A two-byte character that would straddle the cut is left out whole.
    std::string text(tiara::token_bytes_shown - 1, 'a');
    text += "\xC3\xA9tail";
    EXPECT_EQ(quote_token(text), "'" + std::string(tiara::token_bytes_shown - 1, 'a') + "...' (" +
                                std::to_string(text.size()) + " bytes)");
}

// A long path keeps its start and the end where the file's name is, cut between characters.
TEST(MessageText, QuotedPathKeepsItsStartAndItsEnd) {
    using tiara::path_head_bytes;
    using tiara::path_tail_bytes;
    EXPECT_EQ(quote_path("/tmp/out/first.png"), "'/tmp/out/first.png'");
    EXPECT_EQ(quote_path(std::string(tiara::path_bytes_shown, 'p')), "'" + std::string(tiara::path_bytes_shown, 'p') + "'");

    const std::string folder = "/home/ann/" + std::string(200, 'f');
    EXPECT_EQ(quote_path(folder + "/shot\x1b.png"), "'/home/ann/" + std::string(path_head_bytes - 10, 'f') + "..." +
                                                        std::string(path_tail_bytes - 10, 'f') + "/shot\\x1b.png'");
    // A character that would straddle either cut is left out whole.
    const std::string accented = std::string(path_head_bytes - 1, 'a') + "\xC3\xA9" + std::string(100, 'm') + "\xC3\xA9" +
                                 std::string(path_tail_bytes - 1, 'z');
    EXPECT_EQ(quote_path(accented),
              "'" + std::string(path_head_bytes - 1, 'a') + "..." + std::string(path_tail_bytes - 1, 'z') + "'");
}

}  // namespace
