// The rewarded-video request, made on the host's main activity class.
#pragma once

class VideoBridge {
public:
    static void Show_Video();
};
