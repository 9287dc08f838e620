package com.tallowbright.nubbo;

/** Decides when the game steps, so that it does so 60 times a second on any display. Times are in nanoseconds. */
final class FramePacer {
    static final long STEP = 1_000_000_000L / 60;
    /** After a longer stall the lost time is given up, since the player could not react to it anyway. */
    static final int MAX_STEPS_A_FRAME = 4;
    /** How far a display's rate may be from 60 Hz for the game to follow it. */
    private static final long MAX_DRIFT_A_FRAME = STEP / 50;

    private long due;
    private boolean early;

    FramePacer(long now) {
        restart(now);
    }

    void restart(long now) {
        due = now;
    }

    /** How long to sleep before the next frame. */
    long timeToWait(long now) {
        early = due - now > 0;
        return early ? due - now : 0;
    }

    /** How many steps the frame that starts now takes. */
    int takeSteps(long now) {
        long late = Math.max(0, now - due);
        if (late >= MAX_STEPS_A_FRAME * STEP) {
            due = now + STEP;
            return MAX_STEPS_A_FRAME;
        }
        int steps = 1 + (int) (late / STEP);
        due += steps * STEP;
        // A frame that had no time to sleep was held back by the display. Keeping its refreshes half a step away
        // from the deadlines gives each of them exactly one step, whatever the jitter.
        if (!early) due += Math.max(-MAX_DRIFT_A_FRAME, Math.min(MAX_DRIFT_A_FRAME, late % STEP - STEP / 2));
        return steps;
    }
}
