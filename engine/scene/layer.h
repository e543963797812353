// A full-window node that screens derive from. It can take key releases, and carries the
// built-in touch flag.
#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "engine/scene/node.h"

namespace tiara {

class Layer : public Node {
public:
    // class_name names the screen in scene dumps ("Layer:<class_name>").
    explicit Layer(std::string class_name = "Layer");

    // Layer-base initialisation: sizes the layer to the window. Returns false on failure.
    virtual bool init();

    // The built-in touch flag. It only records whether the layer's own all-at-once touch
    // handling is on; it does not affect single-touch listeners registered on the layer or its
    // children (those are separate registrations).
    void set_touch_enabled(bool enabled) { touch_enabled_ = enabled; }
    bool touch_enabled() const { return touch_enabled_; }

    // When enabled, on_key_released is called for every key release while the layer runs.
    void set_keyboard_enabled(bool enabled) { keyboard_enabled_ = enabled; }
    bool keyboard_enabled() const { return keyboard_enabled_; }
    // Default: no handler. Key releases are delivered to every enabled layer, topmost first.
    virtual void on_key_released(KeyCode code);

    const std::string& class_name() const { return class_name_; }
    std::string kind() const override { return "Layer:" + class_name_; }

private:
    std::string class_name_;
    bool touch_enabled_ = false;
    bool keyboard_enabled_ = false;
};

}  // namespace tiara
