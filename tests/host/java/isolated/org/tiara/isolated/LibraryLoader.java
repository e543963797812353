package org.tiara.isolated;

/** Loads a native library from a class of this jar, so that its JNI_OnLoad sees this jar's classes. */
public final class LibraryLoader {
    public static void load(String path) { System.load(path); }
}
