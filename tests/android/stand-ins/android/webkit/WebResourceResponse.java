package android.webkit;

import java.io.InputStream;
import java.util.Map;

/** Stand-in: the parts of a response the WebView reads. */
public class WebResourceResponse {
    private final String mimeType, encoding, reasonPhrase;
    private final int statusCode;
    private final Map<String, String> headers;
    private final InputStream data;

    public WebResourceResponse(String mimeType, String encoding, int statusCode, String reasonPhrase,
                               Map<String, String> responseHeaders, InputStream data) {
        // The real constructor refuses these, so the stand-in does too.
        if (statusCode < 100 || statusCode > 599) throw new IllegalArgumentException("status code " + statusCode);
        if (reasonPhrase == null || reasonPhrase.isEmpty()) throw new IllegalArgumentException("no reason phrase");
        this.mimeType = mimeType;
        this.encoding = encoding;
        this.statusCode = statusCode;
        this.reasonPhrase = reasonPhrase;
        this.headers = responseHeaders;
        this.data = data;
    }

    public String getMimeType() { return mimeType; }
    public String getEncoding() { return encoding; }
    public int getStatusCode() { return statusCode; }
    public String getReasonPhrase() { return reasonPhrase; }
    public Map<String, String> getResponseHeaders() { return headers; }
    public InputStream getData() { return data; }
}
