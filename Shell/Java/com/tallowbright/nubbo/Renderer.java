package com.tallowbright.nubbo;

/** The game library's entry points. All of them are called on the thread that owns the drawing surface. */
final class Renderer {
    static final int TOUCH_BEGAN = 0;
    static final int TOUCH_MOVED = 1;
    static final int TOUCH_ENDED = 2;
    static final int TOUCH_CANCELLED = 3;

    private Renderer() {}

    /** Comes before nativeInit, like the two after it. Both folders end in a slash; the language has two letters. */
    static native void nativeConfigure(String packagePath, String writablePath, String language);

    static native void nativeSetSetting(String name, String value);

    /** The address of an engine::AudioDevice that lives until nativeQuit has returned, or 0 for silence. */
    static native void nativeSetAudioDevice(long device);

    /** Starts the game. A later call tells it that its GL context is a new one. */
    static native void nativeInit(int width, int height);

    /** Advances the game by 1/60 s. False once it has ended. */
    static native boolean nativeStep();

    static native void nativeRender();

    /** In the surface's pixels, from its top left corner. A touch that comes from a key presses no button. */
    static native void nativeTouch(int phase, int id, float x, float y, boolean fromKey);

    static native void nativeBackKey();

    static native void nativeOnPause();

    static native void nativeOnResume();

    /** Saves and ends the game, if it has not done so itself. Gives the error that ended it, or "". */
    static native String nativeQuit();
}
