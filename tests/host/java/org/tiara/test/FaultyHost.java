package org.tiara.test;

/** Methods that a static "()V" lookup must not reach, and one that throws when called. */
public final class FaultyHost {
    public static void Throws() {
        HostLog.record("Throws");
        throw new IllegalStateException("thrown by the host");
    }

    public static void Takes_Argument(int n) { HostLog.record("Takes_Argument"); }

    public static int Returns_Int() { HostLog.record("Returns_Int"); return 1; }

    public void Instance_Only() { HostLog.record("Instance_Only"); }
}
