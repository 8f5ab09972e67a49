package android.view;

/** Stand-in: the system bars' flags a view asks for. */
public class View {
    public int systemUiVisibility;
    public int systemUiRequests;

    public void setSystemUiVisibility(int visibility) {
        systemUiVisibility = visibility;
        systemUiRequests++;
    }
}
