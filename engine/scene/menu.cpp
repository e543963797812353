/*
 * Turns touches into button presses. While a menu is in the running scene, its listener feeds it
 * touches: a touch down picks an item through item_at and keeps it in pressed_, moves update that
 * item's highlight, and the lift runs its callback if the finger is still on it. Leaving the scene
 * drops both listener and pressed item. Menu writes the item's selected_ flag directly, and
 * MenuItem::draw reads it to choose the image.
 */
#include "engine/scene/menu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/stage.h"
#include "engine/scene/texture_quad.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace tiara {

std::unique_ptr<MenuItem> MenuItem::create(const std::string& normal_image, const std::string& selected_image,
                                           std::function<void()> callback) {
    return std::unique_ptr<MenuItem>(new MenuItem(normal_image, selected_image, std::move(callback)));
}

MenuItem::MenuItem(const std::string& normal_image, const std::string& selected_image,
                   std::function<void()> callback)
    : callback_(std::move(callback)) {
    set_anchor({0.5f, 0.5f});
    set_normal_image(normal_image);
    set_selected_image(selected_image);
}

void MenuItem::set_normal_image(const std::string& image) {
    normal_ = Stage::instance().textures().get(image);
    // The content size is also the box item_at tests, so a new normal image changes the touch
    // area.
    set_content_size(normal_->size());
}

void MenuItem::set_selected_image(const std::string& image) {
    selected_image_ = Stage::instance().textures().get(image);
}

const std::string& MenuItem::normal_image() const { return normal_->name(); }
const std::string& MenuItem::selected_image() const { return selected_image_->name(); }

void MenuItem::activate() {
    if (callback_) callback_();
}

void MenuItem::draw(RenderTarget& target, const Affine& world) const {
    // Both images fill the content size taken from the normal one, so a selected image of another
    // size is stretched.
    const Texture& shown = selected_ ? *selected_image_ : *normal_;
    draw_texture(target, shown, world, content_size(), opacity(), flipped_x(), {0, 0, 1, 1});
}

std::unique_ptr<Menu> Menu::create(std::unique_ptr<MenuItem> item) {
    std::vector<std::unique_ptr<MenuItem>> items;
    items.push_back(std::move(item));
    return create(std::move(items));
}

std::unique_ptr<Menu> Menu::create(std::vector<std::unique_ptr<MenuItem>> items) {
    std::unique_ptr<Menu> menu(new Menu());
    for (auto& item : items) menu->add_child(std::move(item));
    return menu;
}

void Menu::on_enter() {
    // The lambdas hold a plain this pointer, so the listener must not outlast the menu; on_exit
    // removes it.
    auto listener = std::make_unique<TouchListener>();
    listener->on_began = [this](const Touch& t) { return touch_began(t); };
    listener->on_moved = [this](const Touch& t) { touch_moved(t); };
    listener->on_ended = [this](const Touch& t) { touch_ended(t); };
    listener->on_cancelled = [this](const Touch&) { touch_cancelled(); };
    listener->set_swallow_touches(true);
    Stage::instance().events().add_touch_listener(std::move(listener), *this);
}

void Menu::on_exit() {
    Stage::instance().events().remove_listeners(this);
    pressed_ = nullptr;
}

MenuItem* Menu::item_at(Vec2 world) const {
    const auto& items = children_in_order();
    // Topmost item first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->enabled() || !item->visible()) continue;
        // A zero scale on the item or above it leaves it no area, and the inverse of such a
        // transform would map every point onto the item's corner.
        const Affine to_world = item->node_to_world();
        if (to_world.a * to_world.d - to_world.b * to_world.c == 0) continue;
        // Testing in the item's own space covers rotation and scale. An unrotated item 100 wide,
        // centred at x 200 with scale 2, spans 100 to 300; a touch at 250 becomes local 75, which
        // is inside.
        const Vec2 local = to_world.inverse().apply(world);
        const Size s = item->content_size();
        if (Rect{0, 0, s.width, s.height}.contains(local)) return item;
    }
    return nullptr;
}

bool Menu::touch_began(const Touch& touch) {
    if (!enabled_ || !shown_on_screen()) return false;
    pressed_ = item_at(touch.location());
    if (!pressed_) return false;
    pressed_->selected_ = true;
    return true;
}

void Menu::touch_moved(const Touch& touch) {
    // Sliding off clears the highlight but keeps pressed_, so sliding back restores it; other
    // items stay unlit.
    if (pressed_) pressed_->selected_ = item_at(touch.location()) == pressed_;
}

void Menu::touch_ended(const Touch& touch) {
    MenuItem* item = pressed_;
    // Pressed state is cleared before the callback, which therefore sees the item released. The
    // second lookup means an item disabled or hidden while held does not fire.
    pressed_ = nullptr;
    if (!item) return;
    item->selected_ = false;
    if (item_at(touch.location()) == item) item->activate();
}

void Menu::touch_cancelled() {
    if (pressed_) pressed_->selected_ = false;
    pressed_ = nullptr;
}

}  // namespace tiara
