package com.tallowbright.nubbo;

import java.util.Arrays;
import java.util.Random;
import java.util.stream.Collectors;

/** Runs the part of the shell that the variable PROBE names, and prints what happens for a test to read. */
final class Probe {
    private static final long SECOND = 1_000_000_000L;

    private Probe() {}

    /** Puts up a scene that prints its input, in place of the game's own. */
    private static native void showScene();

    private static native void post();

    private static native void callEverything();

    public static void main(String[] arguments) throws Exception {
        String probe = System.getenv("PROBE");
        if (probe.equals("pacer")) {
            for (double hertz : new double[] {59.94, 60, 60.05, 30, 75, 144}) pace(hertz);
            System.out.println("stall " + new FramePacer(0).takeSteps(10 * SECOND));
            return;
        }
        MainLoop.later(Probe::showScene);
        if (probe.equals("post")) MainLoop.later(() -> MainLoop.later(Probe::post));
        if (probe.equals("calls")) {
            MainLoop.later(() -> System.out.println("store " + NativeAgent.getStoreType()));
            MainLoop.later(Probe::callEverything);
        }
        Main.main(arguments);
    }

    /** Ten minutes on a display that holds each frame until its next refresh, with up to 3 ms of jitter. */
    private static void pace(double hertz) {
        Random random = new Random(1);
        double period = SECOND / hertz;
        FramePacer pacer = new FramePacer(0);
        long steps = 0;
        long unevenFrames = 0;
        long refresh = 0;
        for (long now = 0; now < 600 * SECOND;) {
            now += pacer.timeToWait(now);
            int taken = pacer.takeSteps(now);
            long shownAt = (long) ((now + SECOND / 250) / period) + 1;
            if (taken != 1 || shownAt != refresh + 1) unevenFrames++;
            steps += taken;
            refresh = shownAt;
            now = (long) (refresh * period) + random.nextInt(3_000_000);
        }
        System.out.println(hertz + " " + steps / 600.0 + " " + unevenFrames);
    }

    // For the library to call.

    static String echo(String text) {
        return text;
    }

    static String describe(String text, int number, float fraction, boolean flag, byte[] bytes) {
        String codePoints = text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(","));
        return codePoints + " " + number + " " + fraction + " " + flag + " " + Arrays.toString(bytes);
    }

    static String giveNull() {
        return null;
    }

    static void fail() {
        throw new IllegalStateException("on purpose");
    }
}
