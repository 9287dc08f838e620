package com.tallowbright.nubbo;

import static java.nio.charset.StandardCharsets.US_ASCII;
import static java.nio.file.LinkOption.NOFOLLOW_LINKS;
import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.READ;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.BasicFileAttributes;

/**
 * The folder of the player's files, and the install's id in it. The driver stands in for the shell in tests and
 * reads the id by the same rule, in the same words (Tools/Drive/JavaRecorder.cpp); Docs/Running.md states it.
 */
final class PlayerFiles {
    private static final String ID_FILE = "unique-id";
    /**
     * In bytes. The game stores ids of at most 32 characters, so no id file comes near this; a larger one is refused
     * before a byte of it is read. The driver has the same bound.
     */
    private static final int LARGEST_ID_FILE = 1024;
    /** As many links as the system follows in one path before it calls them a loop. */
    private static final int LINKS_FOLLOWED = 40;

    private static Path folder;
    private static FileLock lock;
    private static String uniqueId = "";

    private PlayerFiles() {}

    /**
     * The id is the key of every save, so one that cannot be read stops the game here: taking it for absent would
     * have the game start afresh over the player's progress. It is read before the lock is made, so that a launch
     * that stops leaves the folder as it found it.
     */
    static void open(Path dataDir) throws IOException {
        folder = dataDir;
        try {
            Files.createDirectories(folder);
            uniqueId = readId(resolve(ID_FILE));
            lock = openOwnFile(resolve("lock")).tryLock();
        } catch (IOException error) {
            throw new IOException("cannot use the data folder " + folder + " (" + describe(error) + ")", error);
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
     * One of the shell's own files, made when it is not there, and opened to be written at its end. Whatever else
     * stands in its place is refused and left there: an open of a pipe for writing would wait for a reader for good.
     */
    static FileChannel openOwnFile(Path file) throws IOException {
        BasicFileAttributes found = lookAt(file);
        if (found != null && !found.isRegularFile()) throw cannotUse(file, "not a plain file");
        // A pipe put in the file's place after the look cannot make this open wait either, since an open for reading
        // and writing never waits on one; nor can a link, which it refuses. Only a device could still, and only the
        // system's administrator can make one.
        FileChannel channel;
        try {
            channel = FileChannel.open(file, CREATE, READ, WRITE, NOFOLLOW_LINKS);
        } catch (IOException error) {
            throw named(file, error);
        }
        try {
            // A pipe has no end to write at, so it is never written to.
            channel.position(channel.size());
        } catch (IOException noPlace) {
            channel.close();
            throw cannotUse(file, "not a plain file");
        }
        return channel;
    }

    /** What stands at a name, without following a link; null when nothing does. */
    static BasicFileAttributes lookAt(Path file) throws IOException {
        try {
            return Files.readAttributes(file, BasicFileAttributes.class, NOFOLLOW_LINKS);
        } catch (NoSuchFileException nothing) {
            return null;
        }
    }

    /** Says why a file cannot be used, as "the file: why". */
    static FileSystemException cannotUse(Path file, String why) {
        return new FileSystemException(file.toString(), null, why);
    }

    /** An error as one line for the player: the file, then why, in the system's words. */
    static String describe(IOException error) {
        if (!(error instanceof FileSystemException named) || named.getReason() != null) return error.getMessage();
        if (named instanceof NoSuchFileException) return named.getMessage() + ": No such file or directory";
        if (named instanceof AccessDeniedException) return named.getMessage() + ": Permission denied";
        if (named instanceof FileAlreadyExistsException) return named.getMessage() + ": File exists";
        return named.getMessage() + ": " + named.getClass().getSimpleName();
    }

    /** The error with the file's name in it, which a failed read or a refused link does not give. */
    private static FileSystemException named(Path file, IOException error) {
        return error instanceof FileSystemException named ? named : cannotUse(file, error.getMessage());
    }

    /** The install's id, or "" when the folder has none. */
    private static String readId(Path file) throws IOException {
        BasicFileAttributes found = lookAt(file);
        if (found == null) return "";
        if (found.isSymbolicLink()) found = targetOf(file);
        if (found.isDirectory()) throw cannotUse(file, "Is a directory");
        // An open of a pipe would wait for a writer, and a device or a socket is no id.
        if (!found.isRegularFile()) throw cannotUse(file, "not a plain file");
        // Java cannot open a file to read it without waiting on a pipe, and an open for writing as well, which would
        // not wait, fails on an id that the player made read-only. So a pipe that took the id's place in the moment
        // between the look and the open would hold the launch up; nothing puts one there but a person.
        ByteBuffer bytes = ByteBuffer.allocate(LARGEST_ID_FILE + 1);
        try (FileChannel channel = FileChannel.open(file, READ)) {
            if (channel.size() > LARGEST_ID_FILE) throw cannotUse(file, "too large for an id");
            int got = 0;
            while (got >= 0 && bytes.hasRemaining()) got = channel.read(bytes);
        } catch (IOException error) {
            throw named(file, error);
        }
        if (bytes.position() > LARGEST_ID_FILE) throw cannotUse(file, "too large for an id");
        return idIn(file, bytes.array(), bytes.position());
    }

    /**
     * What a link leads to. One that leads nowhere is no proof that the id is gone: its target may be on a drive that
     * is not mounted yet.
     */
    private static BasicFileAttributes targetOf(Path link) throws IOException {
        try {
            return Files.readAttributes(link, BasicFileAttributes.class);
        } catch (NoSuchFileException nowhere) {
            throw cannotUse(link, "a link that leads nowhere");
        } catch (FileSystemException failed) {
            if (goesRound(link)) throw cannotUse(link, "a link in a loop");
            throw failed;
        }
    }

    private static boolean goesRound(Path link) {
        Path at = link;
        try {
            for (int followed = 0; followed <= LINKS_FOLLOWED; ++followed) {
                at = at.resolveSibling(Files.readSymbolicLink(at));
            }
        } catch (IOException end) {
            return false;
        }
        return true;
    }

    /**
     * The id in the first `length` bytes: white space, as C counts it, is stripped from both ends, and what is left
     * must be printable ASCII, as every id that the game takes from the service is. Java hands the game a string, so
     * bytes that are no text could never reach it as they are.
     */
    private static String idIn(Path file, byte[] bytes, int length) throws IOException {
        int first = 0;
        int end = length;
        while (first < end && isBlank(bytes[first])) ++first;
        while (end > first && isBlank(bytes[end - 1])) --end;
        for (int at = first; at < end; ++at) {
            if (bytes[at] <= ' ' || bytes[at] >= 0x7f) throw cannotUse(file, "not an id");
        }
        return new String(bytes, first, end - first, US_ASCII);
    }

    private static boolean isBlank(byte character) {
        return character == ' ' || (character >= '\t' && character <= '\r');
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
