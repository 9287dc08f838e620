package com.tallowbright.nubbo;

import static java.nio.charset.StandardCharsets.UTF_8;
import static java.nio.file.StandardCopyOption.REPLACE_EXISTING;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.BasicFileAttributes;
import java.time.Instant;

/** Usage events. They go to a file among the player's own and never leave the machine. */
public final class Analytics {
    private static final long MAX_LOG_BYTES = 1 << 20;

    /** Null while nothing can be written. */
    private static FileChannel log;

    private Analytics() {}

    public static void initGlobal() {
        Path file = PlayerFiles.resolve("analytics.log");
        try {
            setAsideIfFull(file);
            log = PlayerFiles.openOwnFile(file);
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

    /** A full log takes the place of the one set aside before, which must be a plain file as well: the shell's own. */
    private static void setAsideIfFull(Path file) throws IOException {
        BasicFileAttributes found = PlayerFiles.lookAt(file);
        if (found == null || !found.isRegularFile() || found.size() <= MAX_LOG_BYTES) return;
        Path old = PlayerFiles.resolve("analytics.old.log");
        BasicFileAttributes previous = PlayerFiles.lookAt(old);
        if (previous != null && !previous.isRegularFile()) throw PlayerFiles.cannotUse(old, "not a plain file");
        Files.move(file, old, REPLACE_EXISTING);
    }

    private static void record(String... fields) {
        if (log == null) return;
        ByteBuffer line = ByteBuffer.wrap((Instant.now() + "\t" + String.join("\t", fields) + "\n").getBytes(UTF_8));
        try {
            while (line.hasRemaining()) log.write(line);
        } catch (IOException error) {
            giveUp(error);
        }
    }

    private static void giveUp(IOException error) {
        Main.warn("usage events are not being kept (" + PlayerFiles.describe(error) + ")");
        FileChannel failed = log;
        log = null;
        if (failed == null) return;
        try {
            failed.close();
        } catch (IOException alreadyGivenUp) {
            // Nothing is written to it again either way.
        }
    }
}
