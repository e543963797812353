package org.tiara.test;

import java.util.ArrayList;
import java.util.List;

/** What the test host classes were asked to do, in order, from whichever thread. */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();
    private static Thread lastCaller;

    public static synchronized void record(String call) {
        calls.add(call);
        lastCaller = Thread.currentThread();
    }

    /** The calls so far, joined with spaces. */
    public static synchronized String joined() { return String.join(" ", calls); }

    public static synchronized void clear() { calls.clear(); }

    /** Whether the thread of the latest call is still alive (for a native thread: still attached). */
    public static synchronized boolean lastCallerAlive() { return lastCaller != null && lastCaller.isAlive(); }
}
