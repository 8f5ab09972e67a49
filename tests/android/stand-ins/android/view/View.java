package android.view;

import android.content.Context;

/** Stand-in: the system bars' flags a view asks for, and its background. */
public class View {
    private final Context context;
    public int systemUiVisibility;
    public int backgroundColor;

    public View(Context context) { this.context = context; }

    public Context getContext() { return context; }

    public void setBackgroundColor(int color) { backgroundColor = color; }

    public void setSystemUiVisibility(int visibility) { systemUiVisibility = visibility; }
}
