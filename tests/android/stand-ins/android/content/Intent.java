package android.content;

import android.net.Uri;
import java.util.HashMap;
import java.util.Map;

/** Stand-in: an action, its data, its type and text extras; a chooser wraps its target. */
public class Intent {
    public final String action;
    public final Uri data;
    public String type;
    public final Map<String, String> extras = new HashMap<>();
    public Intent chooserTarget;

    public Intent(String action) {
        this(action, null);
    }

    public Intent(String action, Uri data) {
        this.action = action;
        this.data = data;
    }

    public Intent setType(String type) {
        this.type = type;
        return this;
    }

    public Intent putExtra(String name, String value) {
        extras.put(name, value);
        return this;
    }

    public CharSequence getCharSequenceExtra(String name) {
        return extras.get(name);
    }

    public String getDataString() {
        return data == null ? null : data.toString();
    }

    public static Intent createChooser(Intent target, CharSequence title) {
        Intent chooser = new Intent("android.intent.action.CHOOSER");
        chooser.chooserTarget = target;
        return chooser;
    }
}
