package android.webkit;

import android.content.Context;
import android.view.View;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** Stand-in: records what the app sets and calls. */
public class WebView extends View {
    public final WebSettings settings = new WebSettings();
    public final Map<String, Object> interfaces = new LinkedHashMap<>();
    public final List<String> calls = new ArrayList<>();
    public final List<String> scripts = new ArrayList<>();
    public WebViewClient client;
    public String url;

    public WebView(Context context) { super(context); }

    public WebSettings getSettings() { return settings; }
    public void setWebViewClient(WebViewClient client) { this.client = client; }
    public void addJavascriptInterface(Object object, String name) { interfaces.put(name, object); }
    public void loadUrl(String url) { this.url = url; }
    public void evaluateJavascript(String script, ValueCallback<String> resultCallback) { scripts.add(script); }
    public void onPause() { calls.add("onPause"); }
    public void onResume() { calls.add("onResume"); }
    public void pauseTimers() { calls.add("pauseTimers"); }
    public void resumeTimers() { calls.add("resumeTimers"); }
    public void destroy() { calls.add("destroy"); }
}
