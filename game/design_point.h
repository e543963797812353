// A point of the 768 x 1024 portrait design in design units (origin bottom left), kept in double
// precision like every design value of the screens; ScreenLayer::design maps it to the screen.
#pragma once

namespace game {

struct DesignPoint {
    double x;
    double y;
};

}  // namespace game
