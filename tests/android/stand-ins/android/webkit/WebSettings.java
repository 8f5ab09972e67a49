package android.webkit;

/** Stand-in: the settings as the app leaves them, starting from the real defaults. */
public class WebSettings {
    public boolean javaScript = false;
    public boolean domStorage = false;
    public boolean mediaNeedsGesture = true;
    public boolean fileAccess = true;
    public boolean contentAccess = true;

    public void setJavaScriptEnabled(boolean on) { javaScript = on; }
    public void setDomStorageEnabled(boolean on) { domStorage = on; }
    public void setMediaPlaybackRequiresUserGesture(boolean on) { mediaNeedsGesture = on; }
    public void setAllowFileAccess(boolean on) { fileAccess = on; }
    public void setAllowContentAccess(boolean on) { contentAccess = on; }
}
