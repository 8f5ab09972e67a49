package android.content;

/** Stand-in: no app on the phone takes an intent. */
public class ActivityNotFoundException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public ActivityNotFoundException(String message) { super(message); }
}
