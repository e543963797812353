package org.tiara.app;

import org.tiara.test.HostLog;

/** Stand-in for the main activity at the default class path. */
public final class AppActivity {
    public static void Show_Video() { HostLog.record("Show_Video"); }
}
