package android.app;

import android.content.Context;
import android.content.Intent;
import android.os.Bundle;
import android.view.View;
import android.view.Window;
import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in: records what the app's Activity asks of the framework, and checks the lifecycle
 * calls reach it (an override that skips super would fail on a phone).
 */
public class Activity extends Context {
    public final List<String> superCalls = new ArrayList<>();
    public final List<Runnable> posted = new ArrayList<>();
    public final List<Intent> started = new ArrayList<>();
    public final Window window = new Window();
    public View contentView;
    public boolean finished;
    public int recreated;
    public boolean noActivityFound;
    /** What started the Activity; the launcher's start in a test that sets none. */
    public Intent intent;

    protected void onCreate(Bundle savedInstanceState) { superCalls.add("onCreate"); }
    protected void onResume() { superCalls.add("onResume"); }
    protected void onPause() { superCalls.add("onPause"); }
    protected void onDestroy() { superCalls.add("onDestroy"); }
    public void onWindowFocusChanged(boolean hasFocus) { superCalls.add("onWindowFocusChanged"); }
    public void onBackPressed() { superCalls.add("onBackPressed"); }
    protected void onNewIntent(Intent intent) { superCalls.add("onNewIntent"); }

    public Intent getIntent() { return intent; }

    public Window getWindow() { return window; }
    public void setContentView(View view) { contentView = view; }
    public void finish() { finished = true; }
    public void recreate() { recreated++; }
    public final void runOnUiThread(Runnable action) { posted.add(action); }

    @Override
    public void startActivity(Intent intent) {
        if (noActivityFound) throw new android.content.ActivityNotFoundException("no app for " + intent.data);
        started.add(intent);
    }
}
