package com.tallowbright.nubbo;

import java.io.IOException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** The desktop shell: opens a window, loads the game's library and runs it. */
public final class Main {
    private static final int EXIT_FAILURE = 1;
    private static final int EXIT_USAGE = 2;
    private static final int SECONDS_TO_SAVE = 20;

    private Main() {}

    public static void main(String[] arguments) {
        Options options;
        try {
            options = new Options(arguments);
        } catch (IllegalArgumentException error) {
            warn(error.getMessage());
            System.exit(EXIT_USAGE);
            return;
        }
        if (options.help) {
            System.out.println(Options.USAGE);
            return;
        }
        String failure;
        try {
            failure = play(options);
        } catch (IOException | UnsatisfiedLinkError error) {
            failure = error.getMessage();
        }
        if (failure.isEmpty()) return;
        warn(failure);
        System.exit(EXIT_FAILURE);
    }

    /** Tells whoever started the game, in one line. */
    static void warn(String line) {
        System.err.println("nubbo: " + line);
    }

    private static String play(Options options) throws IOException {
        System.loadLibrary("nubbo-desktop");
        System.load(options.library.toString());

        Window.open(options.width, options.height, options.fullscreen);
        CountDownLatch ended = new CountDownLatch(1);
        try {
            PlayerFiles.open(options.dataDir);
            Renderer.nativeConfigure(options.packageDir + "/", options.dataDir + "/", options.language);
            options.settings.forEach(Renderer::nativeSetSetting);
            Renderer.nativeSetAudioDevice(Window.openAudio());

            MainLoop loop = new MainLoop(options.width, options.height);
            Runtime.getRuntime().addShutdownHook(new Thread(() -> quitInOrder(loop, ended)));
            return loop.run();
        } finally {
            Window.close();
            ended.countDown();
        }
    }

    /** Ctrl-C and a logout save the game, as closing the window does. */
    private static void quitInOrder(MainLoop loop, CountDownLatch ended) {
        loop.requestQuit();
        try {
            ended.await(SECONDS_TO_SAVE, TimeUnit.SECONDS);
        } catch (InterruptedException interruption) {
            Thread.currentThread().interrupt();
        }
    }
}
