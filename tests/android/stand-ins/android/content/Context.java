package android.content;

import android.content.res.AssetManager;

/** Stand-in: what the app asks of its Context. */
public abstract class Context {
    public AssetManager assets;
    public Object vibrator;

    public AssetManager getAssets() { return assets; }

    public Object getSystemService(String name) { return "vibrator".equals(name) ? vibrator : null; }

    public abstract void startActivity(Intent intent);
}
