package com.tallowbright.nubbo;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line. */
final class Options {
    static final String USAGE = String.join("\n",
        "usage: nubbo-shell --data-dir DIR [--size WxH] [--fullscreen] [--lang en|ko] [--service URL] [--endless]",
        "                   [--debug] [--package DIR] [--library FILE]",
        "Opens the game as it is built. ./play also builds it and starts its web service.");

    private static final Pattern SIZE = Pattern.compile("([1-9]\\d{2,3})x([1-9]\\d{2,3})");

    boolean help;
    int width = 960;
    int height = 640;
    boolean fullscreen;
    String language = Locale.getDefault().getLanguage();
    Path dataDir;
    Path packageDir;
    Path library;
    /** Passed on to the game by name. */
    final Map<String, String> settings = new TreeMap<>();

    /** Throws IllegalArgumentException with a line for the player. */
    Options(String[] arguments) {
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) read(rest.next(), rest);
        if (!help && (dataDir == null || packageDir == null || library == null)) {
            throw new IllegalArgumentException("--data-dir, --package and --library are needed; ./play gives them");
        }
    }

    private void read(String option, Iterator<String> rest) {
        switch (option) {
            case "--help" -> help = true;
            case "--size" -> readSize(valueOf(option, rest));
            case "--fullscreen" -> fullscreen = true;
            case "--lang" -> language = valueOf(option, rest);
            case "--data-dir" -> dataDir = pathOf(option, rest);
            case "--package" -> packageDir = pathOf(option, rest);
            case "--library" -> library = pathOf(option, rest);
            case "--service" -> settings.put("service", valueOf(option, rest).replaceAll("/+$", ""));
            case "--endless" -> settings.put("endless", "1");
            case "--debug" -> settings.put("debug", "1");
            default -> throw new IllegalArgumentException("unknown option " + option + "; try --help");
        }
    }

    private void readSize(String text) {
        Matcher size = SIZE.matcher(text);
        if (!size.matches()) throw new IllegalArgumentException("--size takes a size such as 960x640, not " + text);
        width = Integer.parseInt(size.group(1));
        height = Integer.parseInt(size.group(2));
    }

    private static String valueOf(String option, Iterator<String> rest) {
        if (!rest.hasNext()) throw new IllegalArgumentException(option + " needs a value");
        return rest.next();
    }

    private static Path pathOf(String option, Iterator<String> rest) {
        return Path.of(valueOf(option, rest)).toAbsolutePath();
    }
}
