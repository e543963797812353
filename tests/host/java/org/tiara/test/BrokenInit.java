package org.tiara.test;

/** A class that can never be initialised: its static initializer throws. */
public final class BrokenInit {
    static {
        if (true) throw new IllegalStateException("thrown by the static initializer");
    }

    public static void Run() { HostLog.record("BrokenInit.Run"); }
}
