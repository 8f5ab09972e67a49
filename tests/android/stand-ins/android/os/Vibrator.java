package android.os;

import java.util.ArrayList;
import java.util.List;

/** Stand-in: records each buzz. */
public class Vibrator {
    public final List<Long> buzzes = new ArrayList<>();

    public void vibrate(long milliseconds) { buzzes.add(milliseconds); }
}
