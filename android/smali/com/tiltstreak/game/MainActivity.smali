# The app: one full-screen WebView showing the game's page, served from the APK by AssetClient.
# The page does the game's work; this Activity gives it the whole screen, pauses it with the
# app, and hands it the phone's Back button.
.class public final Lcom/tiltstreak/game/MainActivity;
.super Landroid/app/Activity;
.source "MainActivity.smali"

.field private webView:Landroid/webkit/WebView;


.method public constructor <init>()V
    .registers 1
    invoke-direct {p0}, Landroid/app/Activity;-><init>()V
    return-void
.end method

.method protected onCreate(Landroid/os/Bundle;)V
    .registers 6
    invoke-super {p0, p1}, Landroid/app/Activity;->onCreate(Landroid/os/Bundle;)V

    new-instance v0, Landroid/webkit/WebView;
    invoke-direct {v0, p0}, Landroid/webkit/WebView;-><init>(Landroid/content/Context;)V
    iput-object v0, p0, Lcom/tiltstreak/game/MainActivity;->webView:Landroid/webkit/WebView;
    # The field's orange until the page paints, not a white flash.
    const v1, -0x60a6
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setBackgroundColor(I)V

    invoke-virtual {v0}, Landroid/webkit/WebView;->getSettings()Landroid/webkit/WebSettings;
    move-result-object v1
    const/4 v2, 0x1
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setJavaScriptEnabled(Z)V
    # The game's settings and save live in the page's storage.
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setDomStorageEnabled(Z)V
    # The music starts with the menu, before any tap.
    const/4 v2, 0x0
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setMediaPlaybackRequiresUserGesture(Z)V
    # Everything comes through AssetClient; the page has no business with the phone's files.
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setAllowFileAccess(Z)V
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setAllowContentAccess(Z)V

    new-instance v1, Lcom/tiltstreak/game/AssetClient;
    invoke-virtual {p0}, Lcom/tiltstreak/game/MainActivity;->getAssets()Landroid/content/res/AssetManager;
    move-result-object v2
    invoke-direct {v1, v2}, Lcom/tiltstreak/game/AssetClient;-><init>(Landroid/content/res/AssetManager;)V
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setWebViewClient(Landroid/webkit/WebViewClient;)V

    # The one bridge the page gets; its methods are AppBridge's, each marked for the page.
    new-instance v1, Lcom/tiltstreak/game/AppBridge;
    invoke-direct {v1, p0}, Lcom/tiltstreak/game/AppBridge;-><init>(Lcom/tiltstreak/game/MainActivity;)V
    const-string v2, "TiltstreakAndroid"
    invoke-virtual {v0, v1, v2}, Landroid/webkit/WebView;->addJavascriptInterface(Ljava/lang/Object;Ljava/lang/String;)V

    invoke-virtual {p0, v0}, Lcom/tiltstreak/game/MainActivity;->setContentView(Landroid/view/View;)V
    invoke-direct {p0}, Lcom/tiltstreak/game/MainActivity;->hideSystemBars()V
    # Opened with a replay (a shared text, a link): the page starts in it, as a browser does.
    const-string v1, "https://appassets.androidplatform.net/index.html"
    invoke-virtual {p0}, Lcom/tiltstreak/game/MainActivity;->getIntent()Landroid/content/Intent;
    move-result-object v2
    invoke-static {v2}, Lcom/tiltstreak/game/MainActivity;->replayIn(Landroid/content/Intent;)Ljava/lang/String;
    move-result-object v2
    if-eqz v2, :load
    invoke-virtual {v1, v2}, Ljava/lang/String;->concat(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    :load
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->loadUrl(Ljava/lang/String;)V
    return-void
.end method

# The app runs once (singleTask): a replay shared to it while it runs comes here and opens in
# the running game. A page still loading has no opener yet; its fragment is what it reads at
# start.
.method protected onNewIntent(Landroid/content/Intent;)V
    .registers 5
    invoke-super {p0, p1}, Landroid/app/Activity;->onNewIntent(Landroid/content/Intent;)V
    invoke-static {p1}, Lcom/tiltstreak/game/MainActivity;->replayIn(Landroid/content/Intent;)Ljava/lang/String;
    move-result-object v0
    if-nez v0, :replay
    return-void
    :replay
    const-string v1, "typeof tiltstreakWatch === 'function' ? tiltstreakWatch('"
    invoke-virtual {v1, v0}, Ljava/lang/String;->concat(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    const-string v2, "') : location.hash = '"
    invoke-virtual {v1, v2}, Ljava/lang/String;->concat(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    invoke-virtual {v1, v0}, Ljava/lang/String;->concat(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    const-string v2, "'"
    invoke-virtual {v1, v2}, Ljava/lang/String;->concat(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    iget-object v0, p0, Lcom/tiltstreak/game/MainActivity;->webView:Landroid/webkit/WebView;
    const/4 v2, 0x0
    invoke-virtual {v0, v1, v2}, Landroid/webkit/WebView;->evaluateJavascript(Ljava/lang/String;Landroid/webkit/ValueCallback;)V
    return-void
.end method

# The replay a shared text or an opened link carries, as the page's fragment "#replay=...", or
# null. The fragment ends at the first space, and only the link's own letters pass: it goes into
# an address and a script, and nothing from outside may change what those do.
.method private static replayIn(Landroid/content/Intent;)Ljava/lang/String;
    .registers 5
    const/4 v0, 0x0
    if-nez p0, :given
    return-object v0
    :given
    const-string v1, "android.intent.extra.TEXT"
    invoke-virtual {p0, v1}, Landroid/content/Intent;->getCharSequenceExtra(Ljava/lang/String;)Ljava/lang/CharSequence;
    move-result-object v1
    if-eqz v1, :no_text
    invoke-interface {v1}, Ljava/lang/CharSequence;->toString()Ljava/lang/String;
    move-result-object v1
    goto :text
    :no_text
    invoke-virtual {p0}, Landroid/content/Intent;->getDataString()Ljava/lang/String;
    move-result-object v1
    # The launcher's start has neither.
    if-nez v1, :text
    return-object v0
    :text
    const-string v2, "#replay="
    invoke-virtual {v1, v2}, Ljava/lang/String;->indexOf(Ljava/lang/String;)I
    move-result v2
    if-ltz v2, :none
    invoke-virtual {v1, v2}, Ljava/lang/String;->substring(I)Ljava/lang/String;
    move-result-object v1
    const-string v2, "\\s"
    const/4 v3, 0x2
    invoke-virtual {v1, v2, v3}, Ljava/lang/String;->split(Ljava/lang/String;I)[Ljava/lang/String;
    move-result-object v1
    const/4 v3, 0x0
    aget-object v1, v1, v3
    const-string v2, "#replay=[A-Za-z0-9_+/=-]+"
    invoke-virtual {v1, v2}, Ljava/lang/String;->matches(Ljava/lang/String;)Z
    move-result v2
    if-eqz v2, :none
    return-object v1
    :none
    const-string v1, "tiltstreak"
    const-string v2, "the app was given a text or link without a replay"
    invoke-static {v1, v2}, Landroid/util/Log;->w(Ljava/lang/String;Ljava/lang/String;)I
    return-object v0
.end method

# Immersive and edge to edge: the page is laid out under the bars and the cutout (it keeps its
# HUD inside the safe-area insets), and the bars come back only for a moment after a swipe.
.method private hideSystemBars()V
    .registers 3
    iget-object v0, p0, Lcom/tiltstreak/game/MainActivity;->webView:Landroid/webkit/WebView;
    # IMMERSIVE_STICKY | LAYOUT_FULLSCREEN | LAYOUT_HIDE_NAVIGATION | LAYOUT_STABLE | FULLSCREEN | HIDE_NAVIGATION
    const/16 v1, 0x1706
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setSystemUiVisibility(I)V
    return-void
.end method

# A dialog or the notification shade takes the focus and shows the bars; hide them again after.
.method public onWindowFocusChanged(Z)V
    .registers 2
    invoke-super {p0, p1}, Landroid/app/Activity;->onWindowFocusChanged(Z)V
    if-eqz p1, :done
    invoke-direct {p0}, Lcom/tiltstreak/game/MainActivity;->hideSystemBars()V
    :done
    return-void
.end method

# Leaving the app hides the page, which pauses a run as a hidden browser tab does; the timers
# stop too, so the app costs nothing in the background.
.method protected onPause()V
    .registers 2
    invoke-super {p0}, Landroid/app/Activity;->onPause()V
    iget-object v0, p0, Lcom/tiltstreak/game/MainActivity;->webView:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->onPause()V
    invoke-virtual {v0}, Landroid/webkit/WebView;->pauseTimers()V
    return-void
.end method

.method protected onResume()V
    .registers 2
    invoke-super {p0}, Landroid/app/Activity;->onResume()V
    iget-object v0, p0, Lcom/tiltstreak/game/MainActivity;->webView:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->resumeTimers()V
    invoke-virtual {v0}, Landroid/webkit/WebView;->onResume()V
    return-void
.end method

.method protected onDestroy()V
    .registers 2
    iget-object v0, p0, Lcom/tiltstreak/game/MainActivity;->webView:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->destroy()V
    invoke-super {p0}, Landroid/app/Activity;->onDestroy()V
    return-void
.end method

# Back is the game's: the page pauses a run or goes back a menu page, and on the main menu (or
# before the game is up) asks the bridge to leave.
.method public onBackPressed()V
    .registers 4
    iget-object v0, p0, Lcom/tiltstreak/game/MainActivity;->webView:Landroid/webkit/WebView;
    const-string v1, "typeof tiltstreakBack === \'function\' ? tiltstreakBack() : TiltstreakAndroid.leave()"
    const/4 v2, 0x0
    invoke-virtual {v0, v1, v2}, Landroid/webkit/WebView;->evaluateJavascript(Ljava/lang/String;Landroid/webkit/ValueCallback;)V
    return-void
.end method

# The screen stays on during a run only. Called on the main thread.
.method keepScreenOn(Z)V
    .registers 4
    invoke-virtual {p0}, Lcom/tiltstreak/game/MainActivity;->getWindow()Landroid/view/Window;
    move-result-object v0
    # FLAG_KEEP_SCREEN_ON
    const/16 v1, 0x80
    if-eqz p1, :off
    invoke-virtual {v0, v1}, Landroid/view/Window;->addFlags(I)V
    return-void
    :off
    invoke-virtual {v0, v1}, Landroid/view/Window;->clearFlags(I)V
    return-void
.end method

# Opens a link in the app that takes it (the store, the browser). Called on the main thread.
.method openOutside(Ljava/lang/String;)V
    .registers 5
    new-instance v0, Landroid/content/Intent;
    const-string v1, "android.intent.action.VIEW"
    invoke-static {p1}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v2
    invoke-direct {v0, v1, v2}, Landroid/content/Intent;-><init>(Ljava/lang/String;Landroid/net/Uri;)V
    :try_start
    invoke-virtual {p0, v0}, Lcom/tiltstreak/game/MainActivity;->startActivity(Landroid/content/Intent;)V
    :try_end
    .catch Landroid/content/ActivityNotFoundException; {:try_start .. :try_end} :none
    return-void
    :none
    const-string v0, "tiltstreak"
    const-string v1, "no app opens "
    invoke-virtual {v1, p1}, Ljava/lang/String;->concat(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    invoke-static {v0, v1}, Landroid/util/Log;->w(Ljava/lang/String;Ljava/lang/String;)I
    return-void
.end method

# Offers a text to the apps that take one (messengers, mail, notes) through the system's chooser,
# which also lets the player pick a different app each time. Called on the main thread.
.method shareOutside(Ljava/lang/String;)V
    .registers 5
    new-instance v0, Landroid/content/Intent;
    const-string v1, "android.intent.action.SEND"
    invoke-direct {v0, v1}, Landroid/content/Intent;-><init>(Ljava/lang/String;)V
    const-string v1, "text/plain"
    invoke-virtual {v0, v1}, Landroid/content/Intent;->setType(Ljava/lang/String;)Landroid/content/Intent;
    const-string v1, "android.intent.extra.TEXT"
    invoke-virtual {v0, v1, p1}, Landroid/content/Intent;->putExtra(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;
    const/4 v1, 0x0
    invoke-static {v0, v1}, Landroid/content/Intent;->createChooser(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;
    move-result-object v0
    :try_start
    invoke-virtual {p0, v0}, Lcom/tiltstreak/game/MainActivity;->startActivity(Landroid/content/Intent;)V
    :try_end
    .catch Landroid/content/ActivityNotFoundException; {:try_start .. :try_end} :none
    return-void
    :none
    const-string v0, "tiltstreak"
    const-string v1, "no app takes a shared text"
    invoke-static {v0, v1}, Landroid/util/Log;->w(Ljava/lang/String;Ljava/lang/String;)I
    return-void
.end method
