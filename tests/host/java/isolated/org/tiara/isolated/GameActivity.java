package org.tiara.isolated;

import org.tiara.test.HostLog;

/**
 * A main activity at a class path the host chose, in a jar outside the class path: only a class
 * loader made for that jar finds it, the way only an Android app's own loader finds its classes.
 */
public final class GameActivity {
    public static void Show_Video() { HostLog.record("GameActivity.Show_Video"); }
}
