package com.tallowbright.nubbo;

import java.util.ArrayDeque;
import java.util.Queue;
import java.util.concurrent.locks.LockSupport;

/** Reads input, steps the game and shows it, all on the thread that owns the drawing surface. */
final class MainLoop {
    private static final int BACKGROUND_WAIT_MILLISECONDS = 200;
    private static final Queue<Runnable> laterTasks = new ArrayDeque<>();

    private final int width;
    private final int height;
    private final Input input;
    private final FramePacer pacer = new FramePacer(System.nanoTime());
    private final int[] event = new int[Window.EVENT_FIELDS];
    private boolean inBackground;
    private volatile boolean quitRequested;

    MainLoop(int width, int height) {
        this.width = width;
        this.height = height;
        input = new Input(width, height);
    }

    /** Runs a task before the next step. The game expects no answer while its own call is still under way. */
    static void later(Runnable task) {
        laterTasks.add(task);
    }

    /** Safe on any thread. */
    void requestQuit() {
        quitRequested = true;
    }

    /** Returns when the game has ended, with the error that ended it or "". */
    String run() {
        Renderer.nativeInit(width, height);
        pacer.restart(System.nanoTime());
        while (!quitRequested) {
            if (inBackground) {
                Window.waitForEvent(BACKGROUND_WAIT_MILLISECONDS);
                if (readEvents()) show();
            } else if (stepWhatIsDue()) {
                show();
            } else {
                break;
            }
        }
        return Renderer.nativeQuit();
    }

    /** False once the game has ended itself. */
    private boolean stepWhatIsDue() {
        LockSupport.parkNanos(pacer.timeToWait(System.nanoTime()));
        for (int steps = pacer.takeSteps(System.nanoTime()); steps > 0; steps--) {
            readEvents();
            if (inBackground) break;
            for (int tasks = laterTasks.size(); tasks > 0; tasks--) laterTasks.remove().run();
            if (!Renderer.nativeStep()) return false;
        }
        return true;
    }

    private void show() {
        Window.beginFrame();
        Renderer.nativeRender();
        Window.endFrame();
    }

    /** Returns whether anything happened. */
    private boolean readEvents() {
        boolean any = false;
        while (Window.pollEvent(event)) {
            any = true;
            switch (event[Window.FIELD_KIND]) {
                case Window.EVENT_CLOSE -> requestQuit();
                case Window.EVENT_FOCUS_LOST -> setInBackground(true);
                case Window.EVENT_FOCUS_GAINED -> setInBackground(false);
                case Window.EVENT_EXPOSED -> {}
                default -> {
                    if (!inBackground) input.handle(event);
                }
            }
        }
        return any;
    }

    private void setInBackground(boolean background) {
        if (background == inBackground) return;
        inBackground = background;
        if (background) {
            input.forgetAll();
            Renderer.nativeOnPause();
        } else {
            Renderer.nativeOnResume();
            pacer.restart(System.nanoTime());
        }
    }
}
