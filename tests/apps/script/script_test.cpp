/*
 * Pins down the script language: which lines are accepted, what command each becomes, and how
 * faults are worded. Script::parse takes the text and a name for its messages, while Script::load
 * reads a file and uses its path as that name. Parsing is all or nothing, so one bad line gives an
 * error with its line number in place of the commands before it. script_line goes the other way,
 * from a command to text, and must agree with the parser so that a written line reads back as the
 * same command.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/script/script.h"
#include "engine/core/message_text.h"

using tiara::KeyCode;
using tiara::Result;
using tiara::app::Script;
using tiara::app::ScriptCommand;
using Kind = ScriptCommand::Kind;

namespace {

// One line of script and the command expected from it. The rows fill the fields by position, so a
// row that sets the key or the name must also spell out the numbers before it. Fields left out
// keep their defaults, which are checked as well: "dump" must carry zero points and zero seconds.
struct GoodLine {
    const char* text;
    Kind kind;
    float x = 0, y = 0, to_x = 0, to_y = 0;
    double seconds = 0;
    // Two rules in one default: "key" without a code means back, and commands that take no key
    // carry back too.
    KeyCode key = KeyCode::back;
    const char* name = "";
};

TEST(ScriptParse, GoodLinesGiveTheirCommand) {
    // Some rows mark edges of the grammar. Spaces and tabs around a line are ignored, and so is a
    // "#" with what follows it. Coordinates may lie far outside the window, as in "move -200
    // 20000". A key can be given by name or by number, so 35 is enter.
    const GoodLine cases[] = {
        {"wait 1.5", Kind::wait, 0, 0, 0, 0, 1.5},
        {"wait 0", Kind::wait},
        {"wait 2e-1", Kind::wait, 0, 0, 0, 0, 0.2},
        {"  tap 657 405  ", Kind::tap, 657, 405},
        {"\tdown 1.25 2\r", Kind::down, 1.25f, 2},
        {"move -200 20000", Kind::move, -200, 20000},
        {"up 0 0", Kind::up},
        {"cancel 3 4", Kind::cancel, 3, 4},
        {"drag 10 20 30 40 0.25", Kind::drag, 10, 20, 30, 40, 0.25},
        {"tap 1 2 # the play button", Kind::tap, 1, 2},
        {"key", Kind::key},
        {"key menu", Kind::key, 0, 0, 0, 0, 0, KeyCode::menu},
        {"key 35", Kind::key, 0, 0, 0, 0, 0, KeyCode::enter},
        {"dump", Kind::dump},
        {"state", Kind::state},
        {"shot title-screen_2", Kind::shot, 0, 0, 0, 0, 0, KeyCode::back, "title-screen_2"},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.text);
        const Result<Script> script = Script::parse(c.text, "s.txt");
        ASSERT_TRUE(script.ok()) << script.error().message();
        ASSERT_EQ(script->commands().size(), 1u);
        const ScriptCommand& command = script->commands()[0];
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.line, 1);
        // Coordinates are compared as float and seconds as double, which allows for the rounding
        // of values such as 0.2.
        EXPECT_FLOAT_EQ(command.point.x, c.x);
        EXPECT_FLOAT_EQ(command.point.y, c.y);
        EXPECT_FLOAT_EQ(command.to.x, c.to_x);
        EXPECT_FLOAT_EQ(command.to.y, c.to_y);
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds);
        EXPECT_EQ(command.key, c.key);
        EXPECT_EQ(command.name, c.name);
    }
}

TEST(ScriptLine, ACommandWrittenAsALineReadsBackTheSame) {
    // Several values are picked because careless printing would spoil them. 0.016666666666666666,
    // about one frame at 60 a second, has 17 significant digits; -3.4028234e+38 is at the edge of
    // float; 1e-45 becomes the smallest positive float.
    const char* const lines[] = {
        "wait 1.5", "wait 0", "wait 0.016666666666666666", "tap 657 405", "down -0.25 1e+30", "move 0.1 -3.4028234e+38",
        "up 1e-45 7", "drag 10 20 30.5 40 0.25", "key", "key menu", "key 35", "key 7", "dump", "state", "shot title_2",
    };
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        const Result<Script> first = Script::parse(text, "s.txt");
        ASSERT_TRUE(first.ok()) << first.error().message();
        // Read, write, read again. The two commands are compared rather than the two texts,
        // because the same command can be spelled in more than one way.
        const std::string written = tiara::app::script_line(first->commands()[0]);
        const Result<Script> again = Script::parse(written, "s.txt");
        ASSERT_TRUE(again.ok()) << written << ": " << again.error().message();
        const ScriptCommand &a = first->commands()[0], &b = again->commands()[0];
        EXPECT_EQ(a.kind, b.kind);
        // Exact comparison from here on, unlike in the test above: a number that comes back
        // changed in its last bit is a failure.
        EXPECT_EQ(a.point, b.point) << written;
        EXPECT_EQ(a.to, b.to) << written;
        EXPECT_EQ(a.seconds, b.seconds) << written;
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.name, b.name);
    }
    // Short where the value allows it.
    EXPECT_EQ(tiara::app::script_line(Script::parse("drag 10 20 30.5 40 0.25", "s")->commands()[0]),
              "drag 10 20 30.5 40 0.25");
    // A number that has a name is written by that name, so "key 6" comes back as "key back".
    EXPECT_EQ(tiara::app::script_line(Script::parse("key 6", "s")->commands()[0]), "key back");
}

TEST(ScriptParse, CommentsAndBlankLinesAreSkippedButCounted) {
    const Result<Script> script = Script::parse("# a run\n\n   \nwait 1\r\n\t# indented comment\ntap 5 6\n", "s.txt");
    ASSERT_TRUE(script.ok()) << script.error().message();
    ASSERT_EQ(script->commands().size(), 2u);
    EXPECT_EQ(script->commands()[0].line, 4);
    EXPECT_EQ(script->commands()[1].line, 6);
}

// Lines end with a line feed, a carriage return and line feed, or a carriage return alone.
TEST(ScriptParse, EveryKindOfLineEndEndsALine) {
    const Result<Script> script = Script::parse("wait 1\rtap 5 6\r\n\rkey\nwait 86400", "s.txt");
    ASSERT_TRUE(script.ok()) << script.error().message();
    ASSERT_EQ(script->commands().size(), 4u);
    EXPECT_EQ(script->commands()[1].kind, Kind::tap);
    EXPECT_EQ(script->commands()[2].line, 4);
    EXPECT_EQ(script->commands()[3].seconds, 86400);
}

struct BadLine {
    const char* text;
    const char* fault;  // expected in the message after "s.txt:3: "
};

TEST(ScriptParse, BadLineStopsTheWholeScriptWithItsLineNumber) {
    // The rows separate faults that look alike. "1e999" and "1e-400" do not fit a double and are
    // out of range, while "1e39" fits a double but not the float of a coordinate. "inf" and "nan"
    // are told apart from plain non-numbers such as "x". Control characters are shown escaped in
    // the message, so quoting a bad line cannot send them to a terminal.
    const BadLine cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"TAP 1 2", "unknown command 'TAP'"},
        {"tap 100", "'tap' needs X and Y"},
        {"tap 1 2 3", "'tap' needs X and Y"},
        {"down", "'down' needs X and Y"},
        {"move 1", "'move' needs X and Y"},
        {"up 1 2 3", "'up' needs X and Y"},
        {"cancel 1", "'cancel' needs X and Y"},
        {"tap x 2", "'tap': 'x' is not a number"},
        {"tap 1 2px", "'tap': '2px' is not a number"},
        {"tap inf 2", "'tap': 'inf' is not a finite number"},
        {"tap 1e999 2", "'tap': '1e999' is out of range"},
        {"tap 1e-400 2", "'tap': '1e-400' is out of range"},
        {"wait 1e-400", "'wait': '1e-400' is out of range"},
        {"tap 1 -1e39", "'tap': '-1e39' is too large for a coordinate"},
        {"drag 1 2 1e39 4 1", "'drag': '1e39' is too large for a coordinate"},
        {"wait", "'wait' needs SECONDS"},
        {"wait 1 2", "'wait' needs SECONDS"},
        {"wait 1s", "'wait': '1s' is not a number"},
        {"wait -1", "'wait': SECONDS must not be negative, not '-1'"},
        {"wait nan", "'wait': 'nan' is not a finite number"},
        {"drag 1 2 3 4", "'drag' needs X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 4 -0.5", "'drag': SECONDS must not be negative"},
        {"drag 1 2 3 four 1", "'drag': 'four' is not a number"},
        {"key back menu", "'key' takes at most one CODE"},
        {"key esc", "'key': unknown key 'esc'"},
        {"key -3", "'key': unknown key '-3'"},
        {"dump all", "'dump' takes no arguments"},
        {"state 1", "'state' takes no arguments"},
        {"shot", "'shot' needs one NAME"},
        {"shot a b", "'shot' needs one NAME"},
        {"shot ../title", "'shot': NAME must be a plain file name"},
        {"shot red\x1b[31m", "a control character (\\x1b) in the line"},
        {"\xef\xbb\xbfwait 1", "unknown command '\\xef\\xbb\\xbfwait'"},  // a mark inside the file is shown
        {"wa\x07it 1", "a control character (\\x07) in the line"},
        // Only spaces and tabs separate words.
        {"wait\v1", "a control character (\\x0b) in the line: words hold none and are separated by spaces or tabs"},
        {"tap 1 2 \f", "a control character (\\x0c) in the line"},
        // Nothing that would keep a run going for more than a simulated day.
        {"wait 86400.5", "'wait': SECONDS must be at most 86400 (a day of game time), not '86400.5'"},
        {"wait 1e9", "'wait': SECONDS must be at most 86400"},
        {"wait 3.4e38", "'wait': SECONDS must be at most 86400"},
        {"drag 1 1 700 700 1e9", "'drag': SECONDS must be at most 86400"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        // The bad line is always the third, after a command and a comment and before another good
        // command. So the comment has to be counted, and the good lines around the fault must not
        // save the script.
        const Result<Script> script =
            Script::parse(std::string("wait 1\n# fine so far\n") + c.text + "\ntap 1 2\n", "s.txt");
        ASSERT_FALSE(script.ok()) << "a bad script must run nothing";
        // The position must be at the very start, so that the message opens with the name and
        // line.
        EXPECT_EQ(script.error().message().rfind("s.txt:3: ", 0), 0u) << script.error().message();
        EXPECT_NE(script.error().message().find(c.fault), std::string::npos) << script.error().message();
    }
}

TEST(ScriptParse, MessagesQuoteALongTokenCut) {
    // The message shows the first token_bytes_shown bytes and then the full length, so a huge
    // token does not make a huge message.
    const std::string token(100000, 'x');
    const Result<Script> script = Script::parse("tap " + token + " 1\n", "s.txt");
    ASSERT_FALSE(script.ok());
    EXPECT_EQ(script.error().message(), "s.txt:1: 'tap': '" + std::string(tiara::token_bytes_shown, 'x') +
                                            "...' (100000 bytes) is not a number");
}

TEST(ScriptParse, AByteOrderMarkAtTheStartIsSkipped) {
    // These three bytes are the UTF-8 byte order mark. They are skipped at the start of the text
    // only; further down they become part of the word, as a row in the table of bad lines shows.
    // Skipping them leaves the line numbers as they were.
    const Result<Script> script = Script::parse("\xEF\xBB\xBFwait 1\ntap 2 3\n", "s.txt");
    ASSERT_TRUE(script.ok()) << script.error().message();
    ASSERT_EQ(script->commands().size(), 2u);
    EXPECT_EQ(script->commands()[0].kind, Kind::wait);
    EXPECT_EQ(script->commands()[0].line, 1);
}

TEST(ScriptLoad, MissingFileIsAnErrorNamingIt) {
    const Result<Script> script = Script::load("/nonexistent/run.txt");
    ASSERT_FALSE(script.ok());
    EXPECT_NE(script.error().message().find("'/nonexistent/run.txt'"), std::string::npos) << script.error().message();
}

TEST(ScriptLoad, ReadsAFileAndNamesItInMessages) {
    // The macro is joined to the file name by the compiler, so the build has to define it as a
    // string literal.
    const Result<Script> good = Script::load(TIARA_SCRIPT_FIXTURES "/launch.txt");
    ASSERT_TRUE(good.ok()) << good.error().message();
    EXPECT_FALSE(good->commands().empty());

    const Result<Script> bad = Script::load(TIARA_SCRIPT_FIXTURES "/bad_line.txt");
    ASSERT_FALSE(bad.ok());
    // The message shortens long paths, so the expected text goes through shortened_path too.
    // Otherwise the test would depend on how deep the fixtures folder lies.
    EXPECT_EQ(bad.error().message().rfind(tiara::shortened_path(TIARA_SCRIPT_FIXTURES "/bad_line.txt") + ":", 0), 0u)
        << bad.error().message();
    // A long path keeps its start and its end.
    const std::string deep = "/nonexistent/" + std::string(300, 'd') + "/run.txt";
    // The path is 321 characters long, so a message under 150 shows that its middle was cut.
    const Result<Script> missing = Script::load(deep);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message(), "the script " + tiara::quote_path(deep) + " does not exist");
    EXPECT_LT(missing.error().message().size(), 150u);
}

}  // namespace
