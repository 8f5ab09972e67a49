package android.net;

import java.net.URI;
import java.net.URISyntaxException;

/** Stand-in: the parts of an address, decoded, as the real Uri gives them. */
public abstract class Uri {
    public abstract String getScheme();
    public abstract String getHost();
    public abstract String getPath();

    public static Uri parse(String text) {
        final URI parsed;
        try {
            parsed = new URI(text);
        } catch (URISyntaxException e) {
            // The real parse never fails; an address it cannot split has no parts.
            return new Parsed(null, null, null, text);
        }
        return new Parsed(parsed.getScheme(), parsed.getHost(), parsed.getPath(), text);
    }

    private static final class Parsed extends Uri {
        private final String scheme, host, path, text;

        Parsed(String scheme, String host, String path, String text) {
            this.scheme = scheme;
            this.host = host;
            this.path = path;
            this.text = text;
        }

        @Override public String getScheme() { return scheme; }
        @Override public String getHost() { return host; }
        @Override public String getPath() { return path; }
        @Override public String toString() { return text; }
    }
}
