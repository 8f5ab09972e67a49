package android.webkit;

/** Stand-in: why the renderer ended. */
public abstract class RenderProcessGoneDetail {
    public abstract boolean didCrash();
}
