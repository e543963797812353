#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/touch_listener.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "tests/engine/engine_fixture.h"

namespace tiara::test {
namespace {

class Input : public EngineTest {
protected:
    // A listener on `node` that logs its events under `name` and claims touch downs if `claim`.
    TouchListener* listen(Node& node, const std::string& name, bool claim, bool swallow) {
        auto l = std::make_unique<TouchListener>();
        l->on_began = [this, name, claim](const Touch&) {
            log.push_back(name + ".began");
            return claim;
        };
        l->on_moved = [this, name](const Touch&) { log.push_back(name + ".moved"); };
        l->on_ended = [this, name](const Touch&) { log.push_back(name + ".ended"); };
        l->set_swallow_touches(swallow);
        return director().events().add_touch_listener(std::move(l), node);
    }
    Menu* add_menu(Node& parent, const std::string& name, Vec2 at, int z) {
        auto item = MenuItem::create("button.png", "button.png", [this, name] { log.push_back(name + ".tapped"); });
        auto menu = Menu::create(std::move(item));
        menu->set_position(at);
        return parent.add_child(std::move(menu), z);
    }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    std::vector<std::string> log;
};

TEST_F(Input, TopmostIsAskedFirstAndASwallowingClaimStopsTheOffer) {
    add_image("button.png", 100, 100);
    add_image("dot.png", 20, 20);
    Layer* layer = run_layer_scene();
    listen(*layer, "layer", true, false);
    for (int z = 1; z <= 3; ++z) add_menu(*layer, "menu" + std::to_string(z), {100.0f * static_cast<float>(z), 100}, z);

    // A child layer at z 2000 whose swallowing listener is bound to one of its sprites.
    auto popup = std::make_unique<Layer>("Popup");
    popup->init();
    Sprite* no_button = popup->add_child(Sprite::create("dot.png"), 2);
    no_button->set_position(700, 900);
    Layer* popup_raw = layer->add_child(std::move(popup), 2000);
    TouchListener* popup_listener = listen(*no_button, "popup", true, true);

    tap(200, 100);  // over menu2, but the pop-up ranks above everything
    EXPECT_EQ(log, (std::vector<std::string>{"popup.began", "popup.ended"}));

    // Swallowing off: the pop-up still claims first, then the menu under the finger takes it.
    log.clear();
    popup_listener->set_swallow_touches(false);
    tap(200, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"popup.began", "popup.ended", "menu2.tapped"}));

    // Menus rank above their layer: a tap on menu3 is swallowed by it.
    log.clear();
    popup_raw->set_visible(false);  // visibility does not silence a listener
    tap(300, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"popup.began", "popup.ended", "menu3.tapped"}));

    // Off every button the layer gets the touch.
    log.clear();
    tap(500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"popup.began", "layer.began", "popup.ended", "layer.ended"}));
}

TEST_F(Input, NonSwallowingClaimersBothReceiveTheTouch) {
    add_image("dot.png", 20, 20);
    Layer* layer = run_layer_scene();
    Sprite* sprite = layer->add_child(Sprite::create("dot.png"), 5);
    listen(*layer, "layer", true, false);
    listen(*sprite, "sprite", true, false);
    down(1, 1);
    move(2, 2);
    up(3, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"sprite.began", "layer.began", "sprite.moved", "layer.moved",
                                              "sprite.ended", "layer.ended"}));
}

TEST_F(Input, AListenerThatDoesNotClaimGetsNoMovesAndASecondFingerIsIgnored) {
    Layer* layer = run_layer_scene();
    listen(*layer, "layer", false, false);
    down(1, 1);
    down(5, 5);  // second finger while one is down
    move(2, 2);
    up(2, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"layer.began"}));
}

TEST_F(Input, ATouchBegunInTheBordersReachesNothingButADragMayLeaveTheDesignArea) {
    // 1600 x 1024 pixels show the 768 x 1024 design at scale 1 between 416-pixel bars.
    director().view()->set_frame_size({1600, 1024});
    Layer* layer = run_layer_scene();
    listen(*layer, "layer", true, false);
    for (const Vec2 border : {Vec2{-1, 500}, Vec2{769, 500}, Vec2{900, 10}}) {
        down(border.x, border.y);
        move(100, 100);
        up(100, 100);
    }
    EXPECT_TRUE(log.empty());

    down(768, 500);  // the design area's edge is inside it
    move(900, 500);
    up(900, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"layer.began", "layer.moved", "layer.ended"}));
}

// The observer (a session's recording) hears exactly what reaches the game, before the
// listeners do; deliver() routes each kind of event to its call.
TEST_F(Input, TheObserverHearsWhatTheGameReceivesAndNothingElse) {
    director().view()->set_frame_size({1600, 1024});  // design at scale 1 between 416-pixel bars
    Layer* layer = run_layer_scene();
    listen(*layer, "layer", true, false);
    std::vector<std::string> heard;
    director().events().set_observer([&](const InputEvent& e) {
        heard.push_back(std::to_string(static_cast<int>(e.kind)) + "@" + std::to_string(std::lround(e.view_point.x)) +
                        "," + std::to_string(std::lround(e.view_point.y)) + ":" + std::to_string(static_cast<int>(e.key)));
        log.push_back("observer");
    });
    using Kind = InputEvent::Kind;
    const std::vector<InputEvent> events = {
        {Kind::touch_moved, {500, 500}},      // no touch down: nobody hears it
        {Kind::touch_began, {10, 500}},       // in a bar: nor this
        {Kind::touch_ended, {500, 500}},
        {Kind::touch_began, {500, 400}},
        {Kind::touch_began, {600, 400}},      // a second finger
        {Kind::touch_moved, {1500, 20}},      // followed out of the design area
        {Kind::touch_cancelled, {1500, 30}},
        {Kind::touch_ended, {1500, 30}},      // already over
        {Kind::key_released, {}, KeyCode::menu},
    };
    for (const InputEvent& e : events) director().events().deliver(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"0@500,400:0", "1@1500,20:0", "3@1500,30:0", "4@0,0:15"}));
    EXPECT_EQ(log, (std::vector<std::string>{"observer", "layer.began", "observer", "layer.moved", "observer", "observer"}));
}

TEST_F(Input, DisabledItemPassesTheTouchToTheLayerAndCallbacksFireOncePerTapInside) {
    add_image("button.png", 100, 100);
    Layer* layer = run_layer_scene();
    listen(*layer, "layer", true, false);
    Menu* menu = add_menu(*layer, "button", {400, 400}, 1);
    auto* item = static_cast<MenuItem*>(menu->children_in_order()[0]);

    tap(410, 410);
    EXPECT_EQ(log, (std::vector<std::string>{"button.tapped"}));

    // Released outside the item: no callback.
    log.clear();
    down(410, 410);
    EXPECT_TRUE(item->selected());
    move(700, 700);
    EXPECT_FALSE(item->selected());
    up(700, 700);
    EXPECT_TRUE(log.empty());

    // Disabled: stays drawn, the layer below gets the touch.
    item->set_enabled(false);
    tap(410, 410);
    EXPECT_EQ(log, (std::vector<std::string>{"layer.began", "layer.ended"}));

    // Neither does a hidden menu, a disabled one, a hidden item or a menu under a hidden node.
    item->set_enabled(true);
    const std::vector<std::function<void(bool)>> silencers = {
        [&](bool on) { menu->set_visible(!on); }, [&](bool on) { menu->set_enabled(!on); },
        [&](bool on) { item->set_visible(!on); }, [&](bool on) { layer->set_visible(!on); }};
    for (std::size_t i = 0; i < silencers.size(); ++i) {
        SCOPED_TRACE(i);
        log.clear();
        silencers[i](true);
        tap(410, 410);
        EXPECT_EQ(log, (std::vector<std::string>{"layer.began", "layer.ended"}));
        log.clear();
        silencers[i](false);
        tap(410, 410);
        EXPECT_EQ(log, (std::vector<std::string>{"button.tapped"}));
    }
}

TEST_F(Input, AnItemShrunkToNothingHoldsNoPoint) {
    // A button that grows in from scale 0, or whose menu or parent is still at 0, covers nothing.
    add_image("button.png", 100, 100);
    Layer* layer = run_layer_scene();
    listen(*layer, "layer", true, false);
    Menu* menu = add_menu(*layer, "button", {400, 400}, 1);
    auto* item = static_cast<MenuItem*>(menu->children_in_order()[0]);
    Node* parent = layer;
    const std::vector<std::function<void(float)>> shrinkers = {
        [&](float s) { item->set_scale(s); }, [&](float s) { item->set_scale_x(s); },
        [&](float s) { menu->set_scale(1, s); }, [&](float s) { parent->set_scale(s); }};
    for (std::size_t i = 0; i < shrinkers.size(); ++i) {
        SCOPED_TRACE(i);
        shrinkers[i](0);
        for (const Vec2 p : {Vec2{10, 1000}, Vec2{700, 50}, Vec2{0, 0}}) {
            log.clear();
            tap(p.x, p.y);
            EXPECT_EQ(log, (std::vector<std::string>{"layer.began", "layer.ended"})) << p.x << "," << p.y;
        }
        shrinkers[i](1);
        log.clear();
        tap(410, 410);
        EXPECT_EQ(log, (std::vector<std::string>{"button.tapped"}));
    }
}

TEST_F(Input, ListenersLiveOnlyWhileTheirNodeRunsAndDieWithIt) {
    add_image("dot.png", 20, 20);
    auto detached = Sprite::create("dot.png");
    listen(*detached, "detached", true, true);
    Layer* layer = run_layer_scene();
    listen(*layer, "layer", true, false);
    tap(1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"layer.began", "layer.ended"}));
    const std::size_t before = director().events().listener_count();
    detached.reset();
    EXPECT_EQ(director().events().listener_count(), before - 1);
}

TEST_F(Input, AHandlerMayRemoveListenersWhileTheTouchIsDelivered) {
    // Each listener names itself from its own captures after the removal: those must still be
    // alive while the handler runs.
    add_image("dot.png", 20, 20);
    Layer* layer = run_layer_scene();
    Sprite* top = layer->add_child(Sprite::create("dot.png"), 2);
    Sprite* middle = layer->add_child(Sprite::create("dot.png"), 1);
    EventDispatcher& events = director().events();
    const auto add = [&](Node& node, std::string name, bool swallow, std::function<void(const std::string&)> on) {
        auto l = std::make_unique<TouchListener>();
        l->on_began = [this, name, on](const Touch&) {
            if (on) on("began");
            log.push_back(name + ".began");
            return true;
        };
        l->on_moved = [this, name, on](const Touch&) {
            if (on) on("moved");
            log.push_back(name + ".moved");
        };
        l->on_ended = [this, name](const Touch&) { log.push_back(name + ".ended"); };
        l->set_swallow_touches(swallow);
        events.add_touch_listener(std::move(l), node);
    };
    // Removed in its own touch down: it claims nothing and swallows nothing.
    add(*top, "top", true, [&](const std::string& event) {
        if (event == "began") events.remove_listeners(top);
    });
    // Removes itself on the first move and the layer's listener with it.
    add(*middle, "middle", false, [&](const std::string& event) {
        if (event == "moved") {
            events.remove_listeners(middle);
            events.remove_listeners(layer);
        }
    });
    listen(*layer, "layer", true, false);

    down(1, 1);
    move(2, 2);
    move(3, 3);
    up(3, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"top.began", "middle.began", "layer.began", "middle.moved"}));
    EXPECT_EQ(events.listener_count(), 0u);
}

TEST_F(Input, ATouchWhoseSceneIsReplacedWhileItIsDownEndsWithNoCall) {
    // A screen that leaves on touch down: its listener is released before the finger lifts.
    Layer* old_layer = run_layer_scene();
    listen(*old_layer, "old", true, true);
    down(10, 10);
    Layer* new_layer = run_layer_scene();
    listen(*new_layer, "new", true, false);
    move(20, 20);
    up(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"old.began"}));
    // The lifted finger was the tracked one: the next touch is taken.
    down(30, 30);
    EXPECT_EQ(log.back(), "new.began");
}

class KeyLayer : public Layer {
public:
    KeyLayer(std::string name, std::vector<std::string>& log) : Layer(name), log_(log) {}
    void on_key_released(KeyCode code) override { log_.push_back(class_name() + ":" + std::to_string(static_cast<int>(code))); }

private:
    std::vector<std::string>& log_;
};

TEST_F(Input, KeyReleasesReachEveryEnabledLayerTopmostFirst) {
    auto scene = Scene::create();
    KeyLayer* bottom = scene->add_child(std::make_unique<KeyLayer>("bottom", log));
    KeyLayer* top = bottom->add_child(std::make_unique<KeyLayer>("top", log), 2000);
    KeyLayer* deaf = bottom->add_child(std::make_unique<KeyLayer>("deaf", log), 10);
    bottom->set_keyboard_enabled(true);
    top->set_keyboard_enabled(true);
    (void)deaf;
    director().replace_scene(std::move(scene));
    director().events().key_released(KeyCode::back);  // not running yet: nobody hears it
    EXPECT_TRUE(log.empty());
    step();
    director().events().key_released(KeyCode::back);
    EXPECT_EQ(log, (std::vector<std::string>{"top:6", "bottom:6"}));
}

}  // namespace
}  // namespace tiara::test
