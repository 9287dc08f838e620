package com.tallowbright.nubbo;

import java.util.HashMap;
import java.util.Map;

/** Turns the mouse, fingers and keys into touches and the back key. */
final class Input {
    private static final class Touch {
        int id;
        float x;
        float y;
        boolean fromKey;
    }

    private final int width;
    private final int height;
    /** By the window's number for the pointer or key that holds them. */
    private final Map<Integer, Touch> held = new HashMap<>();
    private int nextId;

    Input(int width, int height) {
        this.width = width;
        this.height = height;
    }

    void handle(int[] event) {
        int source = event[Window.FIELD_SOURCE];
        int x = event[Window.FIELD_X];
        int y = event[Window.FIELD_Y];
        switch (event[Window.FIELD_KIND]) {
            case Window.EVENT_POINTER_DOWN -> begin(source, x, y, false);
            case Window.EVENT_POINTER_MOVE -> move(source, x, y);
            case Window.EVENT_POINTER_UP, Window.EVENT_KEY_UP -> end(source);
            case Window.EVENT_KEY_DOWN -> press(source);
            default -> {}
        }
    }

    /** A window without the focus does not hear of releases. The game cancels its touches as it pauses. */
    void forgetAll() {
        held.clear();
    }

    private void press(int key) {
        switch (key) {
            case Window.KEY_SPACE -> begin(key, width * 0.25f, height * 0.5f, true);
            case Window.KEY_X -> begin(key, width * 0.75f, height * 0.5f, true);
            case Window.KEY_ESCAPE -> Renderer.nativeBackKey();
            default -> {}
        }
    }

    private void begin(int source, float x, float y, boolean fromKey) {
        boolean onSurface = x >= 0 && x < width && y >= 0 && y < height;
        if (!onSurface || held.containsKey(source)) return;
        Touch touch = new Touch();
        touch.id = nextId++;
        touch.x = x;
        touch.y = y;
        touch.fromKey = fromKey;
        held.put(source, touch);
        send(Renderer.TOUCH_BEGAN, touch);
    }

    private void move(int source, float x, float y) {
        Touch touch = held.get(source);
        if (touch == null) return;
        touch.x = x;
        touch.y = y;
        send(Renderer.TOUCH_MOVED, touch);
    }

    private void end(int source) {
        Touch touch = held.remove(source);
        if (touch != null) send(Renderer.TOUCH_ENDED, touch);
    }

    private static void send(int phase, Touch touch) {
        Renderer.nativeTouch(phase, touch.id, touch.x, touch.y, touch.fromKey);
    }
}
