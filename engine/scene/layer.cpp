/*
 * Base layer: init sizes it to the stage's window, and a key release does nothing by default.
 */
#include "engine/scene/layer.h"

#include "engine/scene/stage.h"

namespace tiara {

Layer::Layer(std::string class_name) : class_name_(std::move(class_name)) {}

bool Layer::init() {
    set_content_size(Stage::instance().window_size());
    return true;
}

void Layer::on_key_released(KeyCode) {}

}  // namespace tiara
