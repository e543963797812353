// Applying makeup: items behind the rewarded-video lock, eye lenses at once, applicators brought
// in and stroked over the face, the finishing steps with their looks, sounds and sparkles, and
// the hand-off of the chosen looks to the dress-up section.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "game/game_state.h"
#include "game/numbered.h"
#include "tests/game/makeup_test_support.h"

using namespace makeup_test;
using tiara::Vec2;

namespace {

// Names are compared as strings, so the match is on content and not on the pointer. A name that no
// category has throws, so a mistyped row or call ends the test at once with that name in the
// message.
const CategoryView& view_of(const char* name) {
    for (const CategoryView& c : category_views())
        if (std::string(c.name) == name) return c;
    throw std::runtime_error(std::string("no category ") + name);
}

// One row of the table below, filled by position, so the order of the fields matters. A null
// tool_at_build marks a category whose look changes on the tap itself; the test then returns early
// and the path, the frame count and the finishing sounds go unread.
struct Application {
    const char* category;
    int item;
    std::int32_t* freed_before;  // a category already freed on an earlier visit, or null
    const char* look;            // the face layer afterwards
    const char* tool_at_build;   // null for eye lens
    const char* tool_brought_in;
    // Where the tool must stand at each half second after the tap that starts the stroke. The last
    // point is where the stroke ends and is checked only after the finishing step.
    std::vector<Vec2> path;
    // Frames from that tap to the finishing step, at 60 a second: 30 for each point of the path,
    // so 5 points give 150 and the 7 of blush give 210.
    int stroke_frames;
    // The whole sound log in order, not just the effects: a row with "stopall" expects the running
    // sounds to be stopped before its own effect plays, and the eye shadow row expects no such
    // stop.
    std::vector<std::string> finishing_sounds;
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as
// Application. A failing row is then reported as, say, "lips item 4" and not as raw bytes.
void PrintTo(const Application& a, std::ostream* os) { *os << a.category << " item " << a.item; }

// Even items are locked until their category is freed, so the two even rows, lips 4 and eyebrow
// 10, name the counter to set first; the odd rows need none. Blush and eyebrow have one tool
// picture for all items, so their two tool names are the same.
const Application applications[] = {
    {"eye lens", 5, nullptr, "Eye_Lance_Use (5).png", nullptr, nullptr, {}, 0, {}},
    {"eyelash", 3, nullptr, "Eye_Lash_Use (3).png", "Eye_Lash_Move_Button_(1).png", "Eye_Lash_Move_Button_(3).png",
     {{218, 462}, {327, 444}, {393, 455}, {498, 461}, {900, 461}}, 150, {"stopall", "effect cool.mp3"}},
    {"eye shadow", 9, nullptr, "Eye_Shadow_Use (9).png", "Eye_Shadow_Use_Button_(1).png",
     "Eye_Shadow_Use_Button_(9).png", {{308, 496}, {408, 484}, {473, 473}, {569, 500}, {900, 500}}, 150,
     {"effect perfect.mp3"}},
    {"lips", 4, &GetFree_lips, "Lips_Use (4).png", "Lips_Button_use (1).png", "Lips_Button_use (4).png",
     {{409, 303}, {313, 296}, {397, 308}, {320, 305}, {900, 305}}, 150, {"stopall", "effect cool.mp3"}},
    {"blush", 7, nullptr, "Blush_Use (7).png", "Blush_Move_Brush_Button.png", "Blush_Move_Brush_Button.png",
     {{266, 454}, {283, 376}, {263, 449}, {439, 446}, {439, 391}, {438, 449}, {900, 449}}, 210,
     {"stopall", "effect wow.mp3"}},
    {"eyebrow", 10, &GetFree_Eyebrow, "Eye_Brow_Use_(10).png", "Eye_Brow_Use_Button.png", "Eye_Brow_Use_Button.png",
     {{235, 515}, {336, 512}, {418, 518}, {519, 534}, {900, 534}}, 150, {"stopall", "effect wow.mp3"}},
};

class MakeupApplyTest : public MakeupTest, public ::testing::WithParamInterface<Application> {
protected:
    // The positions come out of timed moves in floating point, hence the tolerance of 0.01 and no
    // exact comparison.
    void expect_at(const tiara::Node& n, Vec2 p, const char* what) {
        EXPECT_NEAR(n.position().x, p.x, 0.01) << what;
        EXPECT_NEAR(n.position().y, p.y, 0.01) << what;
    }
    // A node that carries the sparkle file but is no particle system is kept as a null entry. It
    // still counts towards the size, and the caller's null check then reports it.
    std::vector<tiara::ParticleSystem*> bursts() const {
        std::vector<tiara::ParticleSystem*> out;
        for (tiara::Node* n : nodes_with("giftPurchased.plist"))
            out.push_back(dynamic_cast<tiara::ParticleSystem*>(n));
        return out;
    }
};

TEST_P(MakeupApplyTest, AppliesAnItemEndToEnd) {
    const Application& a = GetParam();
    const CategoryView& c = view_of(a.category);
    // The value 2 means freed. It is set before the screen opens, as an earlier visit would have
    // left it.
    if (a.freed_before) *a.freed_before = 2;
    ASSERT_NE(open(), nullptr);
    tiara::Node* look = face(c);
    ASSERT_NE(look, nullptr);
    show_item(c, a.item);
    // The tool has to be found before the tap, because the tap may change its picture: the
    // lipstick is built with (1) and shows (4) once item 4 is chosen. The pointer stays good for
    // the checks that follow.
    tiara::Node* tool = a.tool_at_build ? &only(a.tool_at_build) : nullptr;

    instant_tap(item_point(a.item));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Change_Sound.mp3"}));
    EXPECT_TRUE(host_calls().empty());
    if (!tool) {
        EXPECT_EQ(look->image_name(), a.look);
        EXPECT_TRUE(bursts().empty());
        return;
    }
    // With a tool, the tap only picks the item and brings the tool in; the face keeps its built
    // picture until the stroke has ended.
    EXPECT_EQ(look->image_name(), c.face_at_build);
    EXPECT_EQ(tool->image_name(), a.tool_brought_in);
    expect_at(*tool, {900, 417}, "brought in");
    // The slide takes 30 frames. After 29 of them the tool must still be short of its place: at an
    // even pace it would have covered 29/30 of the 310 units and stand near x 600.3. One more
    // frame brings it to 590.
    driver().run_for(0.5 - 1.0 / 60);
    EXPECT_GT(tool->position().x, 590.5);
    driver().step(1);
    expect_at(*tool, {590, 417}, "waiting");

    clear_logs();
    instant_tap(waiting_tool_point);
    // Stops one short of the path's end, since the last point falls together with the finishing
    // step and is checked after it.
    for (std::size_t i = 0; i + 1 < a.path.size(); ++i) {
        driver().run_for(0.5);
        expect_at(*tool, a.path[i], ("point " + std::to_string(i + 1)).c_str());
    }
    // Leaves the stroke one frame before its end. For lips 4 points have taken 120 frames, so 150
    // - 120 - 1 = 29 remain; for blush 210 - 180 - 1 = 29. The look and the sound must be
    // untouched here and change on the very next frame.
    driver().step(a.stroke_frames - 30 * static_cast<int>(a.path.size() - 1) - 1);
    EXPECT_EQ(look->image_name(), c.face_at_build);
    EXPECT_TRUE(sounds().empty());
    driver().step(1);
    EXPECT_EQ(look->image_name(), a.look);
    expect_at(*tool, a.path.back(), "end of the stroke");
    EXPECT_EQ(sounds(), a.finishing_sounds);

    // Exactly one burst is expected, and it belongs to the screen itself and not to the tool,
    // which by now stands out at x 900.
    const auto burst = bursts();
    ASSERT_EQ(burst.size(), 1u);
    ASSERT_NE(burst[0], nullptr);
    EXPECT_FLOAT_EQ(burst[0]->duration(), 0.4f);
    expect_at(*burst[0], {384, 512}, "burst");
    EXPECT_FLOAT_EQ(burst[0]->scale_x(), 1);
    EXPECT_FLOAT_EQ(burst[0]->scale_y(), 1);
    EXPECT_EQ(burst[0]->parent(), screen_);
    EXPECT_EQ(burst[0]->z_order(), 0);

    // Idle again: another item of the category can be chosen.
    clear_logs();
    tap_item(a.item);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Change_Sound.mp3"}));
}

// Turns each row of the table into a test of its own, so a failure in one category does not keep
// the others from running.
INSTANTIATE_TEST_SUITE_P(EachCategory, MakeupApplyTest, ::testing::ValuesIn(applications));

class MakeupItemTest : public MakeupTest {
protected:
    // A category choice parks a tool at (20000, 20000). That is not where tools stand when built,
    // which is (59000, 417), so this check cannot pass for a tool that was never moved.
    static void expect_parked(const tiara::Node& tool) {
        EXPECT_FLOAT_EQ(tool.position().x, 20000);
        EXPECT_FLOAT_EQ(tool.position().y, 20000);
    }
    static void expect_waiting(const tiara::Node& tool) {
        EXPECT_NEAR(tool.position().x, waiting_tool_point.x, 0.01);
        EXPECT_NEAR(tool.position().y, waiting_tool_point.y, 0.01);
    }
    // Lips item 3 chosen on the opened screen: its lipstick comes sliding in. Returns the lipstick.
    tiara::Node& choose_lips_item_3() {
        show_item(view_of("lips"), 3);
        // Looked up before the tap, while the lipstick still has its built picture; afterwards it
        // shows (3) and this name would no longer find it.
        tiara::Node& lipstick = only("Lips_Button_use (1).png");
        tap_item(3);
        return lipstick;
    }
};

TEST_F(MakeupItemTest, ALockedEvenItemAsksForOneVideoAndFreesTheCategory) {
    int i = 0;
    for (const CategoryView& c : category_views()) {
        // Takes item 2 and item 8 in turn, so that both halves of the item list are covered
        // without trying every even item in every category.
        const int item = i++ % 2 == 0 ? 2 : 8;
        SCOPED_TRACE(std::string(c.name) + " item " + std::to_string(item));
        ASSERT_NE(open(), nullptr);
        const std::string look_before = face(c)->image_name();
        show_item(c, item);
        // The panel shows five items at a time. Items 1 to 5 hold the even numbers 2 and 4, so two
        // badges; items 6 to 10 hold 6, 8 and 10, so three.
        ASSERT_EQ(visible_badges().size(), item == 2 ? 2u : 3u);

        tap_item(item);
        EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_Video"}));
        // The tap that asks for the video already frees the category, but it does not choose the
        // item: no sound is played and the face stays as it was.
        EXPECT_EQ(*c.unlock, 2);
        EXPECT_TRUE(effects().empty());
        EXPECT_EQ(face(c)->image_name(), look_before);
        // The badges are not hidden by the tap but by a check that runs every 0.1 seconds, so that
        // much time has to pass first.
        driver().run_for(0.1);
        EXPECT_TRUE(visible_badges().empty());

        tap_item(item);
        EXPECT_EQ(effects(), (std::vector<std::string>{"Change_Sound.mp3"}));
        // The log still holds the call from the first tap, so a size of 1 means that the second
        // tap asked for nothing.
        EXPECT_EQ(host_calls().size(), 1u);
    }
}

TEST_F(MakeupItemTest, OddItemsAreNeverLocked) {
    ASSERT_NE(open(), nullptr);
    for (const CategoryView& c : category_views()) {
        for (int n : {1, 3, 5, 7, 9}) {
            SCOPED_TRACE(std::string(c.name) + " item " + std::to_string(n));
            show_item(c, n);  // choosing the category again puts its tool away
            tap_item(n);
            EXPECT_EQ(effects(), (std::vector<std::string>{"Change_Sound.mp3"}));
            EXPECT_TRUE(host_calls().empty());
            EXPECT_EQ(*c.unlock, 1);
        }
    }
}

// Halfway through a Down slide items k and k + 5 stand on one another: one touch reaches both,
// item k first, unless item k is locked.
TEST_F(MakeupItemTest, ATouchOnTwoItemsHandlesBothUnlessTheFirstIsLocked) {
    struct Case {
        int slot;
        bool free;
        const char* look;
        std::vector<std::string> effects;
        std::vector<std::string> host_calls;
    };
    // Slot 1 free: items 1 and 6 are both chosen and the later one, 6, is worn. Slot 3 locked:
    // item 3 is odd and gets chosen, then 8 asks for the video. Slot 2 locked: item 2 asks for the
    // video and 7 is not reached, so lens 1 stays on.
    const Case cases[] = {
        {1, true, "Eye_Lance_Use (6).png", {"Change_Sound.mp3", "Change_Sound.mp3"}, {}},
        {3, false, "Eye_Lance_Use (3).png", {"Change_Sound.mp3"}, {"Show_Video"}},
        {2, false, "Eye_Lance_Use (1).png", {}, {"Show_Video"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        // Has to be set anew for each case, since the locked slot 3 case frees the category and
        // would leave the slot 2 case nothing locked to test.
        GetFree_Eyelance = c.free ? 2 : 1;
        ASSERT_NE(open(), nullptr);
        driver().run_for(1.0);
        driver().touch_down(down_point);
        driver().touch_up(down_point);
        // Stops the slide after 24 frames, while the leaving and the arriving items overlap. The
        // loop below confirms that the point lies in both, so a change of the slide's timing fails
        // there and not in a puzzling later check.
        driver().step(24);
        const Vec2 p{766, game::nth(slot_y, c.slot)};  // just inside the window's right edge
        for (int n : {c.slot, c.slot + 5})
            ASSERT_TRUE(only(numbered("Panel_Eye_Lance_Button (%d).png", n)).world_box().contains(p)) << n;
        clear_logs();
        instant_tap(p);
        EXPECT_EQ(face(category_views()[0])->image_name(), c.look);
        EXPECT_EQ(effects(), c.effects);
        EXPECT_EQ(host_calls(), c.host_calls);
    }
}

TEST_F(MakeupItemTest, AWaitingOrStrokingToolIgnoresItsItemsAndASecondTap) {
    ASSERT_NE(open(), nullptr);
    const CategoryView& lips = view_of("lips");
    tiara::Node& lipstick = choose_lips_item_3();
    clear_logs();
    // The lipstick is still on its way in here, and even so item 5 must neither sound nor change
    // its picture.
    tap_item(5);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(lipstick.image_name(), "Lips_Button_use (3).png");

    driver().run_for(0.5);
    instant_tap(waiting_tool_point);
    driver().run_for(1.0);
    driver().tap(centre_of(lipstick));  // stroking: restarts neither the stroke nor its step
    tap_item(5);
    EXPECT_TRUE(effects().empty());
    // Counts to one frame before the end of the 150 frame stroke: 60 frames were run above, the
    // two taps took 2 frames each, and one is held back, which leaves 85. The instant tap takes no
    // frames.
    driver().step(150 - 60 - 4 - 1);
    EXPECT_EQ(face(lips)->image_name(), "Lips_Use (1).png");
    driver().step(1);
    EXPECT_EQ(face(lips)->image_name(), "Lips_Use (3).png");
    EXPECT_EQ(effects(), (std::vector<std::string>{"cool.mp3"}));

    tap_item(5);
    EXPECT_EQ(lipstick.image_name(), "Lips_Button_use (5).png");
}

TEST_F(MakeupItemTest, AStrokeCutShortByACategoryChoiceStillFinishes) {
    ASSERT_NE(open(), nullptr);
    const CategoryView& blush = view_of("blush");
    show_item(blush, 5);
    tap_item(5);
    driver().run_for(0.5);
    clear_logs();
    instant_tap(waiting_tool_point);
    driver().run_for(1.0);
    driver().touch_down(centre_of(only("Lips_Button.png")));
    // Checked between touch and release, because the tool is put away as soon as the category
    // button is touched.
    EXPECT_FLOAT_EQ(only("Blush_Move_Brush_Button.png").position().x, 20000);
    driver().touch_up(centre_of(only("Lips_Button.png")));
    // The blush stroke lasts 210 frames, or 3.5 seconds. One second had run before the touch, so
    // 2.5 more reach the finishing step, which still sets the look although its tool is parked.
    driver().run_for(2.5);
    EXPECT_EQ(face(blush)->image_name(), "Blush_Use (5).png");
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3", "wow.mp3"}));
    EXPECT_EQ(nodes_with("giftPurchased.plist").size(), 1u);
}

// A tool still sliding in when a category is chosen stays parked: left to finish, the slide would
// leave it on view with its state back at 0, answering no tap.
TEST_F(MakeupItemTest, ACategoryChoiceParksASlidingToolForGood) {
    // One round moves to another category and one chooses lips again, as both must put the
    // lipstick away.
    for (const char* next : {"eyelash", "lips"}) {
        SCOPED_TRACE(std::string("then ") + next);
        ASSERT_NE(open(), nullptr);
        tiara::Node& lipstick = choose_lips_item_3();
        // Well inside the half second slide, so the move is still running when the category is
        // chosen.
        driver().run_for(0.2);
        choose(view_of(next));
        expect_parked(lipstick);
        clear_logs();
        instant_tap(waiting_tool_point);
        // Long enough for the rest of the slide and for a whole 2.5 second lips stroke, so either
        // of them going on would show in the position or in the sounds.
        driver().run_for(3.0);
        expect_parked(lipstick);
        EXPECT_TRUE(sounds().empty());
    }
}

// The lips category is chosen again while its stroke runs, item 5 is picked and its lipstick
// comes in; the first stroke's finishing step still comes at its time, with the newer number,
// and leaves the newer lipstick's state alone.
TEST_F(MakeupItemTest, AFinishingStepComesAtItsTimeWhateverTheCategoryDoesMeanwhile) {
    for (bool stroke_again : {false, true}) {
        SCOPED_TRACE(stroke_again ? "second stroke" : "new tool left waiting");
        ASSERT_NE(open(), nullptr);
        const CategoryView& lips = view_of("lips");
        tiara::Node& lipstick = choose_lips_item_3();
        driver().run_for(0.5);
        instant_tap(waiting_tool_point);
        // Frames since the tap that began the first stroke. Ordinary taps take 2 frames and are
        // added by hand, while instant taps take none; a miscount here would shift the exact frame
        // checks below.
        int frames = 0;
        auto step = [&](int n) {
            driver().step(n);
            frames += n;
        };
        step(12);
        driver().tap(centre_of(only(lips.button)));
        frames += 2;
        step(48);
        tap_item(5);
        frames += 2;
        step(30);
        if (stroke_again) instant_tap(centre_of(lipstick));
        // By now 12 + 2 + 48 + 2 + 30 = 94 frames have gone. The last 30 are the new lipstick's
        // slide, so it has arrived and can be tapped.
        const int second_stroke = frames;
        clear_logs();

        step(150 - frames - 1);
        EXPECT_EQ(face(lips)->image_name(), "Lips_Use (1).png");
        step(1);
        // The first stroke began with item 3, yet the look is 5: the finishing step takes the
        // number chosen at the time it runs, not the one its stroke started with.
        EXPECT_EQ(face(lips)->image_name(), "Lips_Use (5).png");
        EXPECT_EQ(effects(), (std::vector<std::string>{"cool.mp3"}));
        EXPECT_EQ(nodes_with("giftPurchased.plist").size(), 1u);

        // The newer lipstick, waiting or stroking, keeps its state: the items do not answer yet.
        clear_logs();
        tap_item(1);
        frames += 2;
        EXPECT_TRUE(effects().empty());
        if (!stroke_again) continue;

        // The second stroke began at frame 94 and ends at 244. The first one ended at 150 and the
        // tap took 2 more, so 92 frames are left.
        step(second_stroke + 150 - frames);
        EXPECT_EQ(effects(), (std::vector<std::string>{"cool.mp3"}));
        EXPECT_EQ(nodes_with("giftPurchased.plist").size(), 2u);
        clear_logs();
        tap_item(1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"Change_Sound.mp3"}));
    }
}

// A stroke cut short by a category choice runs on to its end; a tool of the category brought in
// meanwhile must still wait where it stands and answer its tap, neither carried off along the
// earlier path nor put back to idle by the earlier stroke's finishing step.
TEST_F(MakeupItemTest, AToolBroughtInDuringAnEarlierStrokeWaitsForItsTap) {
    ASSERT_NE(open(), nullptr);
    const CategoryView& lips = view_of("lips");
    tiara::Node& lipstick = choose_lips_item_3();
    driver().run_for(0.5);
    instant_tap(waiting_tool_point);
    driver().run_for(0.2);
    choose(lips);
    tap_item(5);
    // A little more than the half second slide, so the new lipstick has come to rest while the
    // earlier stroke is still running.
    driver().run_for(0.6);
    expect_waiting(lipstick);

    clear_logs();
    driver().run_for(1.0);  // past the earlier stroke's end and its finishing step
    EXPECT_EQ(effects(), (std::vector<std::string>{"cool.mp3"}));
    expect_waiting(lipstick);

    clear_logs();
    instant_tap(waiting_tool_point);
    driver().run_for(0.5);
    // The first point of the lips path, half a second after the tap, shows that the stroke starts
    // from its beginning.
    EXPECT_NEAR(lipstick.position().x, 409, 0.01);
    EXPECT_NEAR(lipstick.position().y, 303, 0.01);
    driver().run_for(2.1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"cool.mp3"}));
    EXPECT_EQ(face(lips)->image_name(), "Lips_Use (5).png");
    EXPECT_EQ(nodes_with("giftPurchased.plist").size(), 2u);
}

TEST_F(MakeupItemTest, ALockedBlushItemDoesNotChangeTheBlushHandedOn) {
    ASSERT_NE(open(), nullptr);
    const CategoryView& blush = view_of("blush");
    show_item(blush, 4);
    tap_item(4);
    ASSERT_EQ(host_calls(), (std::vector<std::string>{"Show_Video"}));
    ASSERT_TRUE(leaves_for_dressup());
    EXPECT_EQ(pass_blush_count, 11);

    // The tap on item 4 above freed the category, so it has to be locked again for the second
    // visit.
    GetFree_blush = 1;
    ASSERT_NE(open(), nullptr);
    show_item(blush, 3);
    tap_item(3);
    // Item 3 has brought the brush in, and items do not answer while a tool is out. Choosing the
    // category again puts it away, so that the tap on item 4 gets through to the lock.
    choose(blush);
    tap_item(4);
    ASSERT_EQ(host_calls(), (std::vector<std::string>{"Show_Video"}));
    ASSERT_TRUE(leaves_for_dressup());
    EXPECT_EQ(pass_blush_count, 3);
}

class MakeupHandOffTest : public MakeupTest {
protected:
    // The order is eyebrow, lips, eye lens, eyelash, eye shadow, blush. Two names are easily mixed
    // up: pass_eyelansh_count carries the eye lens and pass_eyelash_count the eyelash.
    std::vector<int> handed() const {
        return {pass_eyebrow_count, pass_lipstic_count,  pass_eyelansh_count,
                pass_eyelash_count, pass_eyeshadow_count, pass_blush_count};
    }
    // In the order of handed(). The 11 of the last three lies above the ten items on offer, so it
    // can only mean that nothing was chosen.
    const std::vector<int> reset_looks = {10, 1, 1, 11, 11, 11};
};

TEST_F(MakeupHandOffTest, NothingChosenHandsOnTheResetLooksWhateverAnEarlierVisitChose) {
    ASSERT_NE(open(), nullptr);
    show_item(view_of("lips"), 3);
    tap_item(3);
    ASSERT_TRUE(leaves_for_dressup());
    ASSERT_EQ(pass_lipstic_count, 3);

    ASSERT_NE(open(), nullptr);
    // A plain tap, so that the values can be read while the makeup screen is still up; the change
    // to the next screen comes with the step below.
    driver().tap(dressup_point);
    ASSERT_FALSE(effects().empty());
    EXPECT_EQ(effects().front(), "Button_Click.mp3");
    EXPECT_EQ(handed(), reset_looks);
    driver().step(1);
    ASSERT_NE(driver().screen(), nullptr);
    EXPECT_EQ(driver().screen()->class_name(), "dressup_section");
}

TEST_F(MakeupHandOffTest, ALipsItemChosenButNeverStrokedIsHandedOn) {
    ASSERT_NE(open(), nullptr);
    show_item(view_of("lips"), 5);
    tap_item(5);
    driver().run_for(0.5);
    // The lipstick is waiting and the face is unchanged, but the value handed on is already 5, as
    // it follows the choice and not the stroke.
    EXPECT_EQ(face(view_of("lips"))->image_name(), "Lips_Use (1).png");
    ASSERT_TRUE(leaves_for_dressup());
    EXPECT_EQ(handed(), (std::vector<int>{10, 5, 1, 11, 11, 11}));
    EXPECT_EQ(nodes_with("Lips_Use (5).png").size(), 1u);  // worn by the dress-up character
}

TEST_F(MakeupHandOffTest, SeveralCategoriesHandOnTheirLastChoiceEvenDuringAStroke) {
    ASSERT_NE(open(), nullptr);
    show_item(view_of("eye lens"), 1);
    tap_item(1);
    // The eye lens has no tool to wait for, so a second item can be tapped straight away; blush
    // below needs its category shown again between its two choices.
    tap_item(3);
    show_item(view_of("eyelash"), 7);
    tap_item(7);
    show_item(view_of("blush"), 1);
    tap_item(1);
    show_item(view_of("blush"), 9);
    tap_item(9);
    driver().run_for(0.5);
    instant_tap(waiting_tool_point);
    driver().run_for(1.0);
    ASSERT_TRUE(leaves_for_dressup());
    // Lens 3 and blush 9 replace the earlier choices of 1, eyelash is 7, and the untouched
    // eyebrow, lips and eye shadow keep their reset values.
    EXPECT_EQ(handed(), (std::vector<int>{10, 1, 3, 7, 11, 9}));
}

TEST_F(MakeupHandOffTest, AFreedCategoryStaysFreeAfterLeavingAndComingBack) {
    ASSERT_NE(open(), nullptr);
    show_item(view_of("eyelash"), 2);
    tap_item(2);
    ASSERT_EQ(GetFree_Eyelash, 2);
    ASSERT_TRUE(leaves_for_dressup());

    // Opening the screen resets the looks to hand on but leaves the freed categories alone, so the
    // even item is chosen at the first tap with no video.
    ASSERT_NE(open(), nullptr);
    show_item(view_of("eyelash"), 2);
    EXPECT_TRUE(visible_badges().empty());
    tap_item(2);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Change_Sound.mp3"}));
    EXPECT_TRUE(host_calls().empty());
    EXPECT_EQ(GetFree_Eyelash, 2);
}

}  // namespace
