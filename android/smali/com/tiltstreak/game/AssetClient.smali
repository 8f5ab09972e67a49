# Serves the game's page from the APK's assets (assets/web/) on a secure https origin, so that the
# page has a fixed origin whose storage outlives restarts and updates, and every API that needs a
# secure context. The host is the one Android reserves for app assets: it never reaches a network.
# Requests to any other place are left to the WebView (the app has no network permission, so
# they fail), and the page never navigates away from its origin.
.class public final Lcom/tiltstreak/game/AssetClient;
.super Landroid/webkit/WebViewClient;
.source "AssetClient.smali"

# Pairs of file name ending and MIME type; the first that matches is taken.
.field private static final MIME_TYPES:[Ljava/lang/String;

.field private final assets:Landroid/content/res/AssetManager;


.method static constructor <clinit>()V
    .registers 24
    const-string v0, ".html"
    const-string v1, "text/html"
    const-string v2, ".js"
    const-string v3, "text/javascript"
    const-string v4, ".mjs"
    const-string v5, "text/javascript"
    const-string v6, ".css"
    const-string v7, "text/css"
    const-string v8, ".json"
    const-string v9, "application/json"
    const-string v10, ".webmanifest"
    const-string v11, "application/manifest+json"
    const-string v12, ".wasm"
    const-string v13, "application/wasm"
    const-string v14, ".png"
    const-string v15, "image/png"
    const-string v16, ".ttf"
    const-string v17, "font/ttf"
    const-string v18, ".txt"
    const-string v19, "text/plain"
    const-string v20, ".svg"
    const-string v21, "image/svg+xml"
    const-string v22, ".ogg"
    const-string v23, "audio/ogg"
    filled-new-array/range {v0 .. v23}, [Ljava/lang/String;
    move-result-object v0
    sput-object v0, Lcom/tiltstreak/game/AssetClient;->MIME_TYPES:[Ljava/lang/String;
    return-void
.end method

.method public constructor <init>(Landroid/content/res/AssetManager;)V
    .registers 2
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V
    iput-object p1, p0, Lcom/tiltstreak/game/AssetClient;->assets:Landroid/content/res/AssetManager;
    return-void
.end method

# Whether an address is on the page's own origin.
.method static isOwn(Landroid/net/Uri;)Z
    .registers 4
    const/4 v0, 0x0
    if-eqz p0, :done
    const-string v1, "https"
    invoke-virtual {p0}, Landroid/net/Uri;->getScheme()Ljava/lang/String;
    move-result-object v2
    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-eqz v1, :done
    const-string v1, "appassets.androidplatform.net"
    invoke-virtual {p0}, Landroid/net/Uri;->getHost()Ljava/lang/String;
    move-result-object v2
    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v0
    :done
    return v0
.end method

.method static mimeType(Ljava/lang/String;)Ljava/lang/String;
    .registers 5
    sget-object v0, Lcom/tiltstreak/game/AssetClient;->MIME_TYPES:[Ljava/lang/String;
    const/4 v1, 0x0
    :loop
    array-length v2, v0
    if-ge v1, v2, :unknown
    aget-object v2, v0, v1
    invoke-virtual {p0, v2}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v2
    if-eqz v2, :next
    add-int/lit8 v1, v1, 0x1
    aget-object v2, v0, v1
    return-object v2
    :next
    add-int/lit8 v1, v1, 0x2
    goto :loop
    :unknown
    const-string v2, "application/octet-stream"
    return-object v2
.end method

# A response; text is sent as UTF-8, which every text file of the bundle is.
.method private static response(Ljava/lang/String;ILjava/lang/String;Ljava/io/InputStream;)Landroid/webkit/WebResourceResponse;
    .registers 11
    new-instance v0, Landroid/webkit/WebResourceResponse;
    move-object v1, p0
    const/4 v2, 0x0
    const-string v3, "text/"
    invoke-virtual {p0, v3}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v3
    if-nez v3, :text
    const-string v3, "json"
    invoke-virtual {p0, v3}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v3
    if-eqz v3, :binary
    :text
    const-string v2, "utf-8"
    :binary
    move v3, p1
    move-object v4, p2
    new-instance v5, Ljava/util/HashMap;
    invoke-direct {v5}, Ljava/util/HashMap;-><init>()V
    move-object v6, p3
    invoke-direct/range {v0 .. v6}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/util/Map;Ljava/io/InputStream;)V
    return-object v0
.end method

# Called on a WebView thread for every request the page makes. Null leaves it to the WebView.
.method public shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .registers 7
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-static {v0}, Lcom/tiltstreak/game/AssetClient;->isOwn(Landroid/net/Uri;)Z
    move-result v1
    if-nez v1, :own
    const/4 v0, 0x0
    return-object v0

    :own
    invoke-virtual {v0}, Landroid/net/Uri;->getPath()Ljava/lang/String;
    move-result-object v0
    if-eqz v0, :index
    const-string v1, "/"
    invoke-virtual {v1, v0}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-eqz v1, :named
    :index
    const-string v0, "/index.html"
    :named
    # Nothing out of the bundle's folder, whatever the asset manager would make of a ".."; no
    # file of the bundle has one in its name.
    const-string v1, ".."
    invoke-virtual {v0, v1}, Ljava/lang/String;->contains(Ljava/lang/CharSequence;)Z
    move-result v1
    if-nez v1, :missing
    const-string v1, "web"
    invoke-virtual {v1, v0}, Ljava/lang/String;->concat(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    :try_start
    iget-object v2, p0, Lcom/tiltstreak/game/AssetClient;->assets:Landroid/content/res/AssetManager;
    invoke-virtual {v2, v1}, Landroid/content/res/AssetManager;->open(Ljava/lang/String;)Ljava/io/InputStream;
    move-result-object v1
    :try_end
    .catch Ljava/io/IOException; {:try_start .. :try_end} :missing
    invoke-static {v0}, Lcom/tiltstreak/game/AssetClient;->mimeType(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v0
    const/16 v2, 0xc8
    const-string v3, "OK"
    invoke-static {v0, v2, v3, v1}, Lcom/tiltstreak/game/AssetClient;->response(Ljava/lang/String;ILjava/lang/String;Ljava/io/InputStream;)Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0

    :missing
    const-string v0, "text/plain"
    const/16 v1, 0x194
    const-string v2, "Not Found"
    new-instance v3, Ljava/io/ByteArrayInputStream;
    const/4 v4, 0x0
    new-array v4, v4, [B
    invoke-direct {v3, v4}, Ljava/io/ByteArrayInputStream;-><init>([B)V
    invoke-static {v0, v1, v2, v3}, Lcom/tiltstreak/game/AssetClient;->response(Ljava/lang/String;ILjava/lang/String;Ljava/io/InputStream;)Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0
.end method

# The system may end the page's renderer: to free memory while the app is away, or in a crash.
# Unhandled, that closes the app; instead the Activity starts again with a fresh WebView and the
# page loads anew (a run under way is lost, the stored game is not).
.method public onRenderProcessGone(Landroid/webkit/WebView;Landroid/webkit/RenderProcessGoneDetail;)Z
    .registers 5
    invoke-virtual {p1}, Landroid/webkit/WebView;->getContext()Landroid/content/Context;
    move-result-object v0
    instance-of v1, v0, Landroid/app/Activity;
    if-eqz v1, :handled
    check-cast v0, Landroid/app/Activity;
    invoke-virtual {v0}, Landroid/app/Activity;->recreate()V
    :handled
    const/4 v0, 0x1
    return v0
.end method

# The page stays on its origin: a navigation anywhere else is refused here (the page hands links
# to the app's bridge, which opens them outside).
.method public shouldOverrideUrlLoading(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Z
    .registers 4
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-static {v0}, Lcom/tiltstreak/game/AssetClient;->isOwn(Landroid/net/Uri;)Z
    move-result v0
    xor-int/lit8 v0, v0, 0x1
    return v0
.end method
