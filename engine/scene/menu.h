// Image buttons. A MenuItem shows its normal image, or its selected image while pressed, and
// calls its callback once when a finger that went down on it lifts inside it. A Menu holds items
// and takes touches for them: it claims a touch down only on an enabled, visible item of an
// enabled, visible menu whose box holds the point, and swallows what it claims. A disabled item
// stays drawn and lets the touch through to whatever lies beneath.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tiara {

class Texture;
struct Touch;

class MenuItem : public Node {
public:
    static std::unique_ptr<MenuItem> create(const std::string& normal_image,
                                            const std::string& selected_image,
                                            std::function<void()> callback);

    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    // Replace the images; the content size follows the normal image.
    void set_normal_image(const std::string& image);
    void set_selected_image(const std::string& image);
    const std::string& normal_image() const;
    const std::string& selected_image() const;
    // True while a finger that went down on the item is held.
    bool selected() const { return selected_; }
    // Runs the callback (what a tap does).
    void activate();

    std::string kind() const override { return "MenuItem"; }
    std::string image_name() const override { return normal_image(); }
    void draw(RenderTarget& target, const Affine& world) const override;

private:
    friend class Menu;
    MenuItem(const std::string& normal_image, const std::string& selected_image,
             std::function<void()> callback);

    const Texture* normal_ = nullptr;
    const Texture* selected_image_ = nullptr;
    std::function<void()> callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Node {
public:
    // A menu at the origin holding the items, each centred on the menu's position.
    static std::unique_ptr<Menu> create(std::unique_ptr<MenuItem> item);
    static std::unique_ptr<Menu> create(std::vector<std::unique_ptr<MenuItem>> items);

    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    std::string kind() const override { return "Menu"; }

protected:
    void on_enter() override;
    void on_exit() override;

private:
    Menu() = default;
    bool touch_began(const Touch& touch);
    void touch_moved(const Touch& touch);
    void touch_ended(const Touch& touch);
    void touch_cancelled();
    MenuItem* item_at(Vec2 world) const;

    bool enabled_ = true;
    MenuItem* pressed_ = nullptr;
};

}  // namespace tiara
