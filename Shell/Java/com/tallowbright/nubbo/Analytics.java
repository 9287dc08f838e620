package com.tallowbright.nubbo;

import static java.nio.file.StandardCopyOption.REPLACE_EXISTING;
import static java.nio.file.StandardOpenOption.APPEND;
import static java.nio.file.StandardOpenOption.CREATE;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;

/** Usage events. They go to a file among the player's own and never leave the machine. */
public final class Analytics {
    private static final long MAX_LOG_BYTES = 1 << 20;

    /** Null while nothing can be written. */
    private static Path log;

    private Analytics() {}

    public static void initGlobal() {
        log = PlayerFiles.resolve("analytics.log");
        try {
            if (Files.exists(log) && Files.size(log) > MAX_LOG_BYTES) {
                Files.move(log, PlayerFiles.resolve("analytics.old.log"), REPLACE_EXISTING);
            }
        } catch (IOException error) {
            giveUp(error);
        }
        record("launch");
    }

    public static void trackPageview(String page) {
        record("page", page);
    }

    public static void trackEvent(String group, String action, String detail, int value) {
        record("event", group, action, detail, Integer.toString(value));
    }

    private static void record(String... fields) {
        if (log == null) return;
        try {
            Files.writeString(log, Instant.now() + "\t" + String.join("\t", fields) + "\n", CREATE, APPEND);
        } catch (IOException error) {
            giveUp(error);
        }
    }

    private static void giveUp(IOException error) {
        Main.warn("usage events are not being kept (" + error + ")");
        log = null;
    }
}
