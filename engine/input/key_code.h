// Key codes delivered with key releases. The game treats every key as "back"; the codes only
// matter to runners that reserve a few keys for themselves.
#pragma once

namespace tiara {

enum class KeyCode : int {
    none = 0,
    back = 6,  // the Android back key; escape on the desktop
    menu = 15,
    enter = 35,
    space = 59,
};

}  // namespace tiara
