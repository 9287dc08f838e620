package com.tallowbright.nubbo;

import static java.nio.file.LinkOption.NOFOLLOW_LINKS;
import static java.nio.file.StandardOpenOption.CREATE_NEW;

import java.io.IOException;
import java.io.StringReader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDate;
import java.util.Properties;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Facebook and Twitter without an account: logging in always works, and a post is saved for the player to share. */
public final class SNSConnector {
    private static final Pattern MESSAGE = Pattern.compile("\"message\"\\s*:\\s*\"((?:[^\"\\\\]++|\\\\.)*+)\"");

    private SNSConnector() {}

    private static native void onFacebookLoginResult(boolean success, String token);

    private static native void onTwitterLoginResult(boolean success, String token);

    private static native void onFacebookRequestResult(boolean success, String response);

    private static native void onTwitterRequestResult(boolean success, String response);

    public static void initFacebook() {}

    public static void loginFacebook() {
        MainLoop.later(() -> onFacebookLoginResult(true, null));
    }

    public static void logoutFacebook() {}

    public static void sendFacebookRequest(String graphPath, String parameters, String method, byte[] jpeg) {
        boolean saved = save("facebook", messageOf(parameters), jpeg);
        MainLoop.later(() -> onFacebookRequestResult(saved, null));
    }

    public static void initTwitter() {}

    public static void loginTwitter() {
        MainLoop.later(() -> onTwitterLoginResult(true, null));
    }

    public static void logoutTwitter() {}

    public static void sendTwitterMessage(String text, byte[] jpeg) {
        boolean saved = save("twitter", text, jpeg);
        MainLoop.later(() -> onTwitterRequestResult(saved, null));
    }

    private static boolean save(String network, String text, byte[] jpeg) {
        try {
            Path folder = Files.createDirectories(PlayerFiles.resolve("Posts"));
            Path picture;
            Path words;
            int number = 1;
            do {
                String name = LocalDate.now() + "-" + network + "-" + number++;
                picture = folder.resolve(name + ".jpg");
                words = folder.resolve(name + ".txt");
            } while (Files.exists(picture, NOFOLLOW_LINKS) || Files.exists(words, NOFOLLOW_LINKS));
            // Only new files are opened: whatever took one of the names since the look, a pipe that would make the
            // open wait or a link, is not the shell's.
            Files.write(picture, jpeg, CREATE_NEW);
            Files.writeString(words, text.strip() + "\n", CREATE_NEW);
            System.out.println("Your post is in " + picture);
            return true;
        } catch (IOException error) {
            Main.warn("cannot save the post (" + PlayerFiles.describe(error) + ")");
            return false;
        }
    }

    /** The "message" member of a JSON object, or else the whole text. */
    private static String messageOf(String json) {
        Matcher message = MESSAGE.matcher(json);
        if (!message.find()) return json;
        try {
            // Java has no JSON reader, but a properties file has the same escapes.
            Properties unescaped = new Properties();
            unescaped.load(new StringReader("message=" + message.group(1)));
            return unescaped.getProperty("message");
        } catch (IOException | IllegalArgumentException malformed) {
            return json;
        }
    }
}
