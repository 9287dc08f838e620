package com.tallowbright.nubbo;

import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.READ;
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
            Path id = resolve(ID_FILE);
            if (!Files.notExists(id)) {
                // A read of a pipe would wait for a writer for ever, and a device is no id.
                if (!Files.isRegularFile(id)) throw new IOException(id + ": not a plain file");
                uniqueId = Files.readString(id).strip();
            }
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

    /**
     * The saves are written under the id as soon as it is stored, so its name must be on the disk before they are: a
     * power cut must not leave them under a key that the folder no longer holds.
     */
    private static void syncFolder() throws IOException {
        try (FileChannel entries = FileChannel.open(folder, READ)) {
            entries.force(true);
        } catch (IOException error) {
            // Some file systems cannot sync a folder, and say so with EINVAL.
            if (!"Invalid argument".equals(error.getMessage())) throw error;
        }
    }

    static void saveUniqueId(String id) throws IOException {
        // A temporary file is readable by its owner alone.
        Path draft = Files.createTempFile(folder, ID_FILE, ".new");
        try (FileChannel file = FileChannel.open(Files.writeString(draft, id), WRITE)) {
            file.force(true);
            Files.move(draft, resolve(ID_FILE), StandardCopyOption.ATOMIC_MOVE);
            syncFolder();
        } finally {
            Files.deleteIfExists(draft);
        }
        uniqueId = id;
    }
}
