package android.util;

import java.util.ArrayList;
import java.util.List;

/** Stand-in: keeps the warnings written to the log. */
public final class Log {
    public static final List<String> warnings = new ArrayList<>();

    public static int w(String tag, String message) {
        warnings.add(tag + ": " + message);
        return 0;
    }
}
