/*
 * Plays the game one frame at a time through the process-wide Director, which the constructor
 * makes current and the destructor destroys. The constructor also puts a relay in place as the
 * engine's audio, so sounds land in the driver's recorder stamped with game time. start() must
 * come before input or stepping can reach a game. step() is where frames advance; run_for(), tap()
 * and drag() are built on it and stop stepping once the game has ended. Touches are given in scene
 * points and converted to view points on delivery.
 */
#include "engine/backends/headless/headless_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/application.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene_dump.h"
#include "engine/scene/scene.h"
#include "engine/textures/asset_source.h"

namespace tiara {
namespace {

// The engine's audio in a headless run: every call goes to the driver's recorder. The engine owns
// the relay and may replace it; the recorder belongs to the driver.
class AudioRelay : public AudioEngine {
public:
    explicit AudioRelay(AudioEngine& to) : to_(to) {}
    void play_music(const std::string& file, bool loop) override { to_.play_music(file, loop); }
    void set_music_volume(float volume) override { to_.set_music_volume(volume); }
    unsigned play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        // The id is the recorder's own, so a later stop_effect() with it names the same effect
        // there.
        return to_.play_effect(file, loop, pitch, pan, gain);
    }
    void stop_effect(unsigned id) override { to_.stop_effect(id); }
    void stop_all_effects() override { to_.stop_all_effects(); }
    void set_effects_volume(float volume) override { to_.set_effects_volume(volume); }

private:
    AudioEngine& to_;
};

}  // namespace

// The clock looks the director up at each call, because none is current until the body has run.
HeadlessDriver::HeadlessDriver(Options options)
    : options_(std::move(options)),
      assets_(std::make_unique<FolderAssetSource>(options_.asset_dir)),
      recording_([] { return Director::instance().time(); }) {
    Director::make_current(*assets_).set_audio(std::make_unique<AudioRelay>(recording_));
}

// The director goes first, while the assets and the recorder it refers to are still alive as
// members.
HeadlessDriver::~HeadlessDriver() { Director::destroy_current(); }

Director& HeadlessDriver::director() const { return Director::instance(); }

Result<void> HeadlessDriver::start() {
    Result<void> launched = launch_application(options_.start);
    // The view the game made (or found) takes the driver's window size.
    if (View* view = director().view()) view->set_frame_size(options_.window);
    return launched;
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames && !ended(); ++i) {
        director().step_frame();
        // Drawn after the step, so the target shows the state this frame produced.
        if (render_target_) director().draw(*render_target_);
    }
}

long long frames_in(double seconds, double interval) {
    // At 1/60 s, 0.51 s is 30.6 frames and gives 31; an excess under a millionth of a frame is
    // rounding error and adds none.
    const double frames = std::ceil(seconds / interval - 1e-6);
    // Written as a negation so that NaN (0 / 0) also gives 0.
    if (!(frames > 0)) return 0;
    constexpr long long most = std::numeric_limits<long long>::max();
    // As a double, the limit rounds up to 2^63, which no longer fits, hence >= before the cast.
    return frames >= static_cast<double>(most) ? most : static_cast<long long>(frames);
}

void HeadlessDriver::run_for(double seconds) {
    const long long frames = frames_in(seconds, director().animation_interval());
    // Stepped singly because the count may exceed the int that step() takes.
    for (long long i = 0; i < frames && !ended(); ++i) step(1);
}

void HeadlessDriver::touch_down(Vec2 p) { director().events().touch_began(director().scene_to_view(p)); }
void HeadlessDriver::touch_move(Vec2 p) { director().events().touch_moved(director().scene_to_view(p)); }
void HeadlessDriver::touch_up(Vec2 p) { director().events().touch_ended(director().scene_to_view(p)); }
void HeadlessDriver::touch_cancel(Vec2 p) { director().events().touch_cancelled(director().scene_to_view(p)); }

void HeadlessDriver::tap(Vec2 p) {
    touch_down(p);
    step(1);
    touch_up(p);
    step(1);
}

void HeadlessDriver::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so a drag of zero seconds still reaches its end point.
    const long long moves = std::max(1LL, frames_in(seconds, director().animation_interval()));
    touch_down(from);
    step(1);
    for (long long i = 1; i <= moves && !ended(); ++i) {
        // Starts at 1 / moves and ends at exactly 1: four moves from x = 0 to 100 give 25, 50, 75,
        // 100.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        touch_move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        step(1);
    }
    // Delivered even if the game ended during the moves, so the touch is not left down.
    touch_up(to);
    step(1);
}

void HeadlessDriver::key_release(KeyCode code) { director().events().key_released(code); }

void HeadlessDriver::enter_background() {
    if (Application* app = Application::instance()) app->on_enter_background();
}

void HeadlessDriver::enter_foreground() {
    if (Application* app = Application::instance()) app->on_enter_foreground();
}

double HeadlessDriver::time() const { return director().time(); }
bool HeadlessDriver::ended() const { return director().ended(); }
Scene* HeadlessDriver::scene() const { return director().running_scene(); }

Layer* HeadlessDriver::screen() const {
    const Scene* s = scene();
    return s ? s->screen() : nullptr;
}

std::string HeadlessDriver::dump() const { return scene() ? dump_tree(*scene()) : std::string(); }

namespace {

// Depth first, a node before its descendants; the walk goes on below a match, so nested matches
// are found too.
void collect(Node& node, const std::string& image, std::vector<Node*>& out) {
    if (node.image_name() == image) out.push_back(&node);
    for (Node* child : node.children_in_order()) collect(*child, image, out);
}

}  // namespace

std::vector<Node*> find_by_image(Node& root, const std::string& image) {
    std::vector<Node*> out;
    collect(root, image, out);
    return out;
}

}  // namespace tiara
