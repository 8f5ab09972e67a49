package com.tiltstreak.game;

import android.content.Intent;
import android.content.res.AssetManager;
import android.net.Uri;
import android.os.Bundle;
import android.os.Vibrator;
import android.util.Log;
import android.webkit.RenderProcessGoneDetail;
import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;
import android.webkit.WebView;
import java.io.File;
import java.io.InputStream;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.List;
import java.util.TreeSet;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * The app's Java side off the phone: its dex turned back into JVM bytecode, run against the
 * stand-ins of the framework classes it uses, under the JVM's verifier. Usage: AppTest APK
 */
public final class AppTest {
    private static int failures = 0;
    private static int checks = 0;

    private static void check(boolean ok, String what) {
        checks++;
        if (!ok) {
            failures++;
            System.err.println("FAIL: " + what);
        }
    }

    private static void equal(Object expected, Object actual, String what) {
        check(expected == null ? actual == null : expected.equals(actual),
              what + ": expected " + expected + ", got " + actual);
    }

    private static WebResourceResponse request(AssetClient client, String url) {
        WebResourceRequest request = () -> Uri.parse(url);
        return client.shouldInterceptRequest(null, request);
    }

    private static byte[] bytesOf(ZipFile apk, String name) throws Exception {
        try (InputStream in = apk.getInputStream(apk.getEntry(name))) {
            return in.readAllBytes();
        }
    }

    // The bundle names the wasm and the game's files by their content: the entry of that shape.
    private static String entryLike(ZipFile apk, String pattern) {
        return apk.stream().map(ZipEntry::getName).filter(name -> name.matches(pattern)).findFirst()
            .orElseThrow(() -> new IllegalStateException("the APK has no entry like " + pattern));
    }

    static void interceptor(ZipFile apk) throws Exception {
        AssetClient client = new AssetClient(new AssetManager(apk));
        String origin = "https://appassets.androidplatform.net";
        String wasm = entryLike(apk, "assets/web/tiltstreak\\.[0-9a-f]{16}\\.wasm");
        String font = entryLike(apk, "assets/web/files/fonts/DejaVuSans\\.[0-9a-f]{16}\\.ttf");
        String web = "assets/web";
        // Address, the asset it serves (null: none), its MIME type and its text encoding.
        String[][] served = {
            {origin + "/", "assets/web/index.html", "text/html", "utf-8"},
            {origin + "/index.html", "assets/web/index.html", "text/html", "utf-8"},
            {origin + "/main.js", "assets/web/main.js", "text/javascript", "utf-8"},
            {origin + "/style.css", "assets/web/style.css", "text/css", "utf-8"},
            {origin + "/bundle.json", "assets/web/bundle.json", "application/json", "utf-8"},
            {origin + "/manifest.webmanifest", "assets/web/manifest.webmanifest", "application/manifest+json", "utf-8"},
            {origin + wasm.substring(web.length()), wasm, "application/wasm", null},
            {origin + "/icons/icon-192.png", "assets/web/icons/icon-192.png", "image/png", null},
            {origin + font.substring(web.length()), font, "font/ttf", null},
            {origin + "/index.html?seed=7", "assets/web/index.html", "text/html", "utf-8"},
        };
        for (String[] row : served) {
            WebResourceResponse response = request(client, row[0]);
            if (response == null) {
                check(false, row[0] + " is left to the WebView");
                continue;
            }
            equal(200, response.getStatusCode(), row[0] + " status");
            equal(row[2], response.getMimeType(), row[0] + " MIME type");
            equal(row[3], response.getEncoding(), row[0] + " encoding");
            check(java.util.Arrays.equals(bytesOf(apk, row[1]), response.getData().readAllBytes()),
                  row[0] + " serves the bytes of " + row[1]);
        }
        String[] missing = {
            origin + "/nothing-here.js",
            origin + "/files",                        // a folder of the bundle, not a file
            origin + "/../AndroidManifest.xml",       // out of the bundle's folder
            origin + "/../../classes.dex",           // out of the APK's assets
            origin + "/files/../../../resources.arsc",
            origin + "/%2e%2e/resources.arsc",
        };
        for (String url : missing) {
            WebResourceResponse response = request(client, url);
            if (response == null) {
                check(false, url + " is left to the WebView");
                continue;
            }
            equal(404, response.getStatusCode(), url + " status");
            equal("Not Found", response.getReasonPhrase(), url + " reason");
            equal(0, response.getData().readAllBytes().length, url + " body");
        }
        String[] elsewhere = {
            "http://appassets.androidplatform.net/index.html",
            "https://appassets.androidplatform.net.example.org/index.html",
            "https://example.org/index.html",
            "data:text/plain,hello",
        };
        for (String url : elsewhere) {
            check(request(client, url) == null, url + " is left to the WebView");
        }
        WebResourceRequest away = () -> Uri.parse("https://example.org/");
        WebResourceRequest home = () -> Uri.parse(origin + "/Assets/Privacy/privacy.html");
        check(client.shouldOverrideUrlLoading(null, away), "a navigation away from the origin is refused");
        check(!client.shouldOverrideUrlLoading(null, home), "a navigation on the origin goes ahead");
    }

    /** The app's Activity over the APK's assets, created as `intent` starts it (null: the launcher). */
    static MainActivity created(ZipFile apk, Intent intent) {
        MainActivity activity = new MainActivity();
        activity.assets = new AssetManager(apk);
        activity.intent = intent;
        activity.onCreate(new Bundle());
        return activity;
    }

    static void lifecycle(ZipFile apk) {
        MainActivity activity = created(apk, null);
        equal("[onCreate]", activity.superCalls.toString(), "onCreate reaches the framework");
        check(activity.contentView instanceof WebView, "the content is one WebView");
        WebView web = (WebView) activity.contentView;
        check(web.settings.javaScript, "JavaScript is on");
        check(web.settings.domStorage, "DOM storage is on");
        check(!web.settings.mediaNeedsGesture, "media plays without a gesture");
        check(!web.settings.fileAccess, "file access is off");
        check(!web.settings.contentAccess, "content access is off");
        check(web.client instanceof AssetClient, "the assets are served by AssetClient");
        equal("https://appassets.androidplatform.net/index.html", web.url, "the page loaded");
        equal("[TiltstreakAndroid]", web.interfaces.keySet().toString(), "the one bridge");
        int immersive = 0x1000 | 0x400 | 0x200 | 0x100 | 0x4 | 0x2;
        equal(immersive, web.systemUiVisibility, "immersive, laid out under the bars");
        equal(0xffff9f5a, web.backgroundColor, "the field's orange behind the page until it paints");

        web.systemUiVisibility = 0;
        activity.onWindowFocusChanged(false);
        equal(0, web.systemUiVisibility, "losing the focus leaves the bars alone");
        activity.onWindowFocusChanged(true);
        equal(immersive, web.systemUiVisibility, "the bars hide again with the focus back");

        activity.onPause();
        equal("[onPause, pauseTimers]", web.calls.toString(), "leaving the app pauses the page");
        web.calls.clear();
        activity.onResume();
        equal("[resumeTimers, onResume]", web.calls.toString(), "coming back resumes it");
        web.calls.clear();
        activity.onBackPressed();
        equal(1, web.scripts.size(), "Back goes to the page");
        check(web.scripts.get(0).contains("tiltstreakBack()") && web.scripts.get(0).contains("TiltstreakAndroid.leave()"),
              "Back asks the page, and leaves when no page handles it: " + web.scripts);
        check(!activity.finished, "Back alone does not close the app");
        RenderProcessGoneDetail killed = new RenderProcessGoneDetail() {
            @Override public boolean didCrash() { return false; }
        };
        check(web.client.onRenderProcessGone(web, killed), "a renderer ended by the system does not close the app");
        equal(1, activity.recreated, "the Activity starts again with a fresh page");
        activity.onDestroy();
        equal("[destroy]", web.calls.toString(), "the WebView goes with the Activity");
        equal("[onCreate, onWindowFocusChanged, onWindowFocusChanged, onPause, onResume, onDestroy]",
              activity.superCalls.toString(), "every lifecycle call reaches the framework; Back does not");
    }

    static void bridge(ZipFile apk) throws Exception {
        MainActivity activity = created(apk, null);
        Vibrator vibrator = new Vibrator();
        activity.vibrator = vibrator;
        Object bridge = ((WebView) activity.contentView).interfaces.get("TiltstreakAndroid");

        // enjarify drops annotations, so scripts/check-apk reads the JavascriptInterface marks
        // from the dex; here the bridge's public methods must be those five and no more.
        TreeSet<String> methods = new TreeSet<>();
        for (Method method : bridge.getClass().getDeclaredMethods()) {
            if (Modifier.isPublic(method.getModifiers())) methods.add(method.getName());
        }
        equal("[keepAwake, leave, openLink, share, vibrate]", methods.toString(), "the bridge's methods");

        Method vibrate = bridge.getClass().getMethod("vibrate", int.class);
        for (int ms : new int[] {40, 0, -5, 5000}) vibrate.invoke(bridge, ms);
        equal(List.of(40L, 1000L), vibrator.buzzes, "buzzes, none for nothing, at most a second");
        activity.vibrator = null;
        vibrate.invoke(bridge, 40);
        check(true, "no vibrator is no buzz");

        Method keepAwake = bridge.getClass().getMethod("keepAwake", boolean.class);
        keepAwake.invoke(bridge, true);
        equal(0, activity.window.flags, "the window waits for the main thread");
        runPosted(activity);
        equal(0x80, activity.window.flags, "the screen stays on in a run");
        keepAwake.invoke(bridge, false);
        runPosted(activity);
        equal(0, activity.window.flags, "and may sleep after it");

        Method openLink = bridge.getClass().getMethod("openLink", String.class);
        // Link, whether the bridge takes it.
        Object[][] links = {
            {"market://details?id=com.tiltstreak.game", true},
            {"https://example.org/page", true},
            {"http://example.org/", true},
            {"javascript:alert(1)", false},
            {"file:///data/data/com.tiltstreak.game/shared_prefs/x.xml", false},
            {"intent://scan/#Intent;scheme=zxing;end", false},
            {"", false},
            {null, false},
        };
        for (Object[] link : links) {
            equal(link[1], openLink.invoke(bridge, link[0]), "openLink(" + link[0] + ")");
        }
        runPosted(activity);
        equal(3, activity.started.size(), "the links taken are opened");
        for (Intent intent : activity.started) equal("android.intent.action.VIEW", intent.action, "opened with VIEW");
        equal("market://details?id=com.tiltstreak.game", activity.started.get(0).data.toString(), "the store link");
        activity.noActivityFound = true;
        openLink.invoke(bridge, "market://details?id=com.tiltstreak.game");
        runPosted(activity);
        check(Log.warnings.size() == 1 && Log.warnings.get(0).contains("no app opens market://"),
              "a phone without a store logs the link: " + Log.warnings);

        // Sharing goes through the system's chooser, on the main thread, as plain text.
        activity.started.clear();
        activity.noActivityFound = false;
        Method share = bridge.getClass().getMethod("share", String.class);
        equal(false, share.invoke(bridge, (Object) null), "share(null) shares nothing");
        String text = "Watch my run: #replay=AAEC";
        equal(true, share.invoke(bridge, text), "share(text)");
        equal(0, activity.started.size(), "sharing waits for the main thread");
        runPosted(activity);
        equal(1, activity.started.size(), "one share sheet");
        Intent chooser = activity.started.get(0);
        equal("android.intent.action.CHOOSER", chooser.action, "through the chooser");
        check(chooser.chooserTarget != null, "the chooser has a target");
        equal("android.intent.action.SEND", chooser.chooserTarget.action, "the target sends");
        equal("text/plain", chooser.chooserTarget.type, "as plain text");
        equal(text, chooser.chooserTarget.extras.get("android.intent.extra.TEXT"), "the text as given");
        activity.noActivityFound = true;
        Log.warnings.clear();
        share.invoke(bridge, text);
        runPosted(activity);
        check(Log.warnings.size() == 1 && Log.warnings.get(0).contains("no app takes a shared text"),
              "a phone with nothing to share to logs it: " + Log.warnings);

        bridge.getClass().getMethod("leave").invoke(bridge);
        check(!activity.finished, "leaving waits for the main thread");
        runPosted(activity);
        check(activity.finished, "leave closes the app");
    }

    private static Intent sent(String text) {
        Intent intent = new Intent("android.intent.action.SEND").setType("text/plain");
        return text == null ? intent : intent.putExtra("android.intent.extra.TEXT", text);
    }

    /** A replay given to the app opens at start in the page's address, or later through the page's opener. */
    static void replays(ZipFile apk) {
        String page = "https://appassets.androidplatform.net/index.html";
        // What the app was given, the fragment the page gets (null: none, and one log line).
        Object[][] cases = {
            {null, null},
            {sent("Tiltstreak: 120 https://game.example/play/#replay=AAEC-_9z"), "#replay=AAEC-_9z"},
            {sent("#replay=AAEC\nbeat that"), "#replay=AAEC"},
            {sent("Tiltstreak daily 2027-01-03: 88 #replay=QUJD+/=="), "#replay=QUJD+/=="},
            {new Intent("android.intent.action.VIEW", Uri.parse("https://game.example/#replay=QUJD")), "#replay=QUJD"},
            {sent("see you at eight"), null},
            {sent("#replay="), null},
            {sent("#replay=AA');TiltstreakAndroid.leave();('"), null},
            {sent("#replay=AA\"onload=x"), null},
            {sent(null), null},
        };
        for (Object[] row : cases) {
            Intent given = (Intent) row[0];
            String fragment = (String) row[1];
            boolean anything = given != null && (given.data != null || !given.extras.isEmpty());
            String what = given == null ? "the launcher" : given.extras.getOrDefault("android.intent.extra.TEXT", given.getDataString());

            Log.warnings.clear();
            MainActivity started = created(apk, given);
            WebView web = (WebView) started.contentView;
            equal(fragment == null ? page : page + fragment, web.url, "started with " + what);
            equal(anything && fragment == null ? 1 : 0, Log.warnings.size(), "log lines, started with " + what + ": " + Log.warnings);

            Log.warnings.clear();
            started.onNewIntent(given);
            check(started.superCalls.contains("onNewIntent"), "onNewIntent reaches the framework");
            if (fragment == null) {
                equal(List.of(), web.scripts, "nothing for the running page, given " + what);
            } else {
                equal(List.of("typeof tiltstreakWatch === 'function' ? tiltstreakWatch('" + fragment +
                              "') : location.hash = '" + fragment + "'"),
                      web.scripts, "the running page opens the replay given " + what);
            }
            equal(anything && fragment == null ? 1 : 0, Log.warnings.size(), "log lines, given " + what + " later");
        }
    }

    private static void runPosted(android.app.Activity activity) {
        List<Runnable> tasks = List.copyOf(activity.posted);
        activity.posted.clear();
        for (Runnable task : tasks) task.run();
    }

    public static void main(String[] args) throws Exception {
        try (ZipFile apk = new ZipFile(new File(args[0]))) {
            interceptor(apk);
            lifecycle(apk);
            bridge(apk);
            replays(apk);
        }
        System.out.println("the app's Java side: " + checks + " checks, " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
