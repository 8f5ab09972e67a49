package android.webkit;

import android.net.Uri;

/** Stand-in: a request the page makes. */
public interface WebResourceRequest {
    Uri getUrl();
}
