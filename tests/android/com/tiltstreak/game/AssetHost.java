package com.tiltstreak.game;

import android.net.Uri;
import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;
import android.webkit.WebView;
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.Base64;
import java.util.zip.ZipFile;

/**
 * The app's own interceptor and Activity, off the phone, answering a browser's requests: one
 * line in ("GET address", "BACK" or "SEND text"), one JSON line out. GET answers what AssetClient
 * serves for the address, or that it leaves it to the WebView; BACK answers the script the
 * Activity runs in the page for the phone's Back, SEND the one it runs for a text shared to the
 * running app (null for none). Usage: AssetHost APK
 */
public final class AssetHost {
    private static String quoted(String text) {
        if (text == null) return "null";
        StringBuilder out = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') out.append('\\').append(c);
            else if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
            else out.append(c);
        }
        return out.append('"').toString();
    }

    public static void main(String[] args) throws Exception {
        try (ZipFile apk = new ZipFile(args[0])) {
            MainActivity activity = AppTest.created(apk, null);
            WebView web = (WebView) activity.contentView;
            // The interceptor the Activity gave its WebView answers, as on the phone.
            AssetClient client = (AssetClient) web.client;
            BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
            PrintStream out = new PrintStream(System.out, false, StandardCharsets.UTF_8);
            for (String line; (line = in.readLine()) != null; ) {
                if (line.equals("BACK")) {
                    activity.onBackPressed();
                    out.println("{\"script\":" + quoted(web.scripts.get(web.scripts.size() - 1)) + "}");
                } else if (line.startsWith("SEND ")) {
                    android.content.Intent shared = new android.content.Intent("android.intent.action.SEND")
                        .setType("text/plain").putExtra("android.intent.extra.TEXT", line.substring(5));
                    int before = web.scripts.size();
                    activity.onNewIntent(shared);
                    String script = web.scripts.size() > before ? web.scripts.get(web.scripts.size() - 1) : null;
                    out.println("{\"script\":" + quoted(script) + "}");
                } else if (line.startsWith("GET ")) {
                    Uri address = Uri.parse(line.substring(4));
                    WebResourceRequest request = () -> address;
                    WebResourceResponse response = client.shouldInterceptRequest(web, request);
                    if (response == null) {
                        out.println("{\"left\":true}");
                    } else {
                        String body = Base64.getEncoder().encodeToString(response.getData().readAllBytes());
                        out.println("{\"status\":" + response.getStatusCode() + ",\"reason\":" + quoted(response.getReasonPhrase()) +
                                    ",\"mime\":" + quoted(response.getMimeType()) + ",\"encoding\":" + quoted(response.getEncoding()) +
                                    ",\"body\":\"" + body + "\"}");
                    }
                } else {
                    out.println("{\"error\":" + quoted("unknown request: " + line) + "}");
                }
                out.flush();
            }
        }
    }
}
