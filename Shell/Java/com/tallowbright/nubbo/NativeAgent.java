package com.tallowbright.nubbo;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.net.URLEncoder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HexFormat;

/** The device's services, as far as a desktop has them. The game calls these by name. */
public final class NativeAgent {
    private NativeAgent() {}

    public static native String getStoreType();

    /** Has the game tell the player that the offer wall is empty. */
    private static native void onNoOffers();

    public static String getUniqueID() {
        return PlayerFiles.getUniqueId();
    }

    public static void saveUniqueID(String id) {
        try {
            PlayerFiles.saveUniqueId(id);
        } catch (IOException error) {
            Main.warn("cannot store this install's id (" + error + ")");
        }
    }

    /** The same for one data folder on one machine, and tells nothing about either. */
    public static String getDeviceHash() {
        try {
            String device = Files.readString(Path.of("/etc/machine-id")) + PlayerFiles.resolve("").toRealPath();
            return HexFormat.of().formatHex(MessageDigest.getInstance("SHA-256").digest(device.getBytes(UTF_8)));
        } catch (IOException | NoSuchAlgorithmException unavailable) {
            return "";
        }
    }

    public static void sendEmail(String address, String subject, String body) {
        Opener.open(
            "mailto:" + escape(address).replace("%40", "@") + "?subject=" + escape(subject) + "&body=" + escape(body));
    }

    public static void openURL(String address) {
        Opener.open(address);
    }

    public static void showTapjoyOffers(String uniqueId) {
        MainLoop.later(NativeAgent::onNoOffers);
    }

    // A desktop has nothing to shake, and shows no banner.

    public static void vibrate(float seconds) {}

    public static void initADBanner(int adId, float margin) {}

    public static void showADBanner() {}

    public static void hideADBanner(boolean forPlay) {}

    private static String escape(String text) {
        return URLEncoder.encode(text, UTF_8).replace("+", "%20");
    }
}
