// The game's requests to the host's advertising component (host::advertising_class).
// Each calls one static "()V" host method and returns at once.
#pragma once

class AdBridge {
public:
    static void Show_Banner_Top();
    static void Show_Banner_Bottom();
    static void Hide_Banner();
    static void Show_Banner();
    static void Show_MoreGames();
    static void Show_InterstitialAD();
    static void Show_BoxAD_Landscape_Right();
    static void Show_BoxAD_Landscape_Left();
    static void Hide_BoxAD();
    static void Show_BoxAD_portrait_Top();
    static void Show_BoxAD_portrait_Center();
    static void Show_BoxAD_portrait_Bottom();
    static void Show_interstitial_Cross_Promotion();
    static void Coppa_Active();
};
