package android.content.res;

import java.io.ByteArrayInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * Stand-in: the assets of a real APK, read from its assets/ folder. It resolves "." and ".."
 * in a name as a folder on disk would, the most an asset manager could let through, so that a
 * test sees what the interceptor itself lets out of the bundle.
 */
public class AssetManager {
    private final ZipFile apk;

    public AssetManager(ZipFile apk) { this.apk = apk; }

    /** Like the real one: a folder or a missing name is a FileNotFoundException. */
    public InputStream open(String fileName) throws IOException {
        String name = java.nio.file.Path.of("assets", fileName).normalize().toString();
        ZipEntry entry = apk.getEntry(name);
        if (entry == null || entry.isDirectory()) throw new FileNotFoundException(fileName);
        try (InputStream in = apk.getInputStream(entry)) {
            return new ByteArrayInputStream(in.readAllBytes());
        }
    }
}
