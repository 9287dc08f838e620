package com.tallowbright.nubbo;

import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** The folder of the player's files, and the install's id in it. */
final class PlayerFiles {
    private static final String ID_FILE = "unique-id";

    private static Path folder;
    private static FileLock lock;
    private static String uniqueId = "";

    private PlayerFiles() {}

    /**
     * The id is the key of every save, so one that cannot be read stops the game here: taking it for absent would
     * have the game start afresh over the player's progress.
     */
    static void open(Path dataDir) throws IOException {
        folder = dataDir;
        try {
            Files.createDirectories(folder);
            lock = FileChannel.open(resolve("lock"), CREATE, WRITE).tryLock();
            if (!Files.notExists(resolve(ID_FILE))) uniqueId = Files.readString(resolve(ID_FILE)).strip();
        } catch (IOException error) {
            throw new IOException("cannot use the data folder " + folder + " (" + error + ")", error);
        }
        if (lock == null) throw new IOException("another Nubbo is already running with the saves in " + folder);
    }

    static Path resolve(String name) {
        return folder.resolve(name);
    }

    /** Empty when there is none yet. */
    static String getUniqueId() {
        return uniqueId;
    }

    static void saveUniqueId(String id) throws IOException {
        // A temporary file is readable by its owner alone.
        Path draft = Files.createTempFile(folder, ID_FILE, ".new");
        try (FileChannel file = FileChannel.open(Files.writeString(draft, id), WRITE)) {
            file.force(true);
            Files.move(draft, resolve(ID_FILE), StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(draft);
        }
        uniqueId = id;
    }
}
