package com.brightpost;

import org.tiara.test.HostLog;

/** Stand-in for the advertising component: each request is only recorded. */
public final class brightpostsdk {
    public static void Show_Banner_Top() { HostLog.record("Show_Banner_Top"); }
    public static void Show_Banner_Bottom() { HostLog.record("Show_Banner_Bottom"); }
    public static void hide_Banner() { HostLog.record("hide_Banner"); }
    public static void Show_Banner() { HostLog.record("Show_Banner"); }
    public static void Show_More_Games() { HostLog.record("Show_More_Games"); }
    public static void Show_Interstitial_AD() { HostLog.record("Show_Interstitial_AD"); }
    public static void Show_Box_Landscape_Right() { HostLog.record("Show_Box_Landscape_Right"); }
    public static void Show_Box_Landscape_Left() { HostLog.record("Show_Box_Landscape_Left"); }
    public static void Hide_Box() { HostLog.record("Hide_Box"); }
    public static void Show_Box_portrait_Top() { HostLog.record("Show_Box_portrait_Top"); }
    public static void Show_Box_portrait_Center() { HostLog.record("Show_Box_portrait_Center"); }
    public static void Show_Box_portrait_Bottom() { HostLog.record("Show_Box_portrait_Bottom"); }
    public static void Show_Cross_Full_AD() { HostLog.record("Show_Cross_Full_AD"); }
    public static void Coppa_Active() { HostLog.record("Coppa_Active"); }
}
