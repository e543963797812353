// The root of a screen's node tree. The Director runs one scene at a time.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace tiara {

class Layer;

class Scene : public Node {
public:
    // An empty scene the size of the window.
    static std::unique_ptr<Scene> create();
    std::string kind() const override { return "Scene"; }

    // The screen the scene shows: its first layer child in draw order, or null.
    Layer* screen() const;

protected:
    Scene();
};

}  // namespace tiara
