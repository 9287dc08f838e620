package com.tallowbright.nubbo;

import java.io.IOException;

/** The window with its GL surface, input and sound. The native side takes its constants from this class. */
final class Window {
    static final int FIELD_KIND = 0;
    /** A key, the mouse, or a finger's number from 0. */
    static final int FIELD_SOURCE = 1;
    /** In the surface's pixels, from its top left corner, however the window scales it. */
    static final int FIELD_X = 2;
    static final int FIELD_Y = 3;
    static final int EVENT_FIELDS = 4;

    static final int EVENT_CLOSE = 0;
    static final int EVENT_FOCUS_LOST = 1;
    static final int EVENT_FOCUS_GAINED = 2;
    static final int EVENT_EXPOSED = 3;
    static final int EVENT_POINTER_DOWN = 4;
    static final int EVENT_POINTER_MOVE = 5;
    static final int EVENT_POINTER_UP = 6;
    static final int EVENT_KEY_DOWN = 7;
    static final int EVENT_KEY_UP = 8;

    static final int MOUSE = -1;
    static final int KEY_SPACE = -2;
    static final int KEY_X = -3;
    static final int KEY_ESCAPE = -4;

    private Window() {}

    /** Makes the surface's GL context current on this thread. */
    static native void open(int width, int height, boolean fullscreen) throws IOException;

    /** The address of the audio device, which lives until close; 0 without a sound card. */
    static native long openAudio();

    static native void close();

    /** Fills in the fields of the next event; false when none is waiting. */
    static native boolean pollEvent(int[] event);

    static native void waitForEvent(int milliseconds);

    static native void beginFrame();

    /** Shows what was drawn since beginFrame, waiting for the display's refresh where it can. */
    static native void endFrame();
}
