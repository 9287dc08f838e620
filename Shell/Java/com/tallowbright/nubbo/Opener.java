package com.tallowbright.nubbo;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.regex.Pattern;

/** Hands links and mail to the system. Addresses can come from the web service, so they are not trusted. */
final class Opener {
    private static final Pattern ALLOWED = Pattern.compile("(?i)(https?://|mailto:)[^\\p{Cntrl}]+");

    private Opener() {}

    static void open(String address) {
        if (!ALLOWED.matcher(address).matches()) {
            Main.warn("a link was not opened, because it is neither a web nor a mail address");
            return;
        }
        try {
            new ProcessBuilder("xdg-open", address)
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD)
                .start()
                .getOutputStream()
                .close();
        } catch (IOException error) {
            // What follows the question mark of a support mail holds the install's id.
            Main.warn("install xdg-utils to open " + address.split("\\?")[0]);
        }
    }
}
