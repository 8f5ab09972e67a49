# The page's one way into the app, as the JavaScript object TiltstreakAndroid. Its methods are
# the whole list the page can call; the WebView exposes only those marked JavascriptInterface.
# They are called on a WebView thread, so anything that touches the Activity is posted to it.
.class final Lcom/tiltstreak/game/AppBridge;
.super Ljava/lang/Object;
.source "AppBridge.smali"

.field private final activity:Lcom/tiltstreak/game/MainActivity;


.method constructor <init>(Lcom/tiltstreak/game/MainActivity;)V
    .registers 2
    invoke-direct {p0}, Ljava/lang/Object;-><init>()V
    iput-object p1, p0, Lcom/tiltstreak/game/AppBridge;->activity:Lcom/tiltstreak/game/MainActivity;
    return-void
.end method

.method private post(ILjava/lang/String;)V
    .registers 5
    new-instance v0, Lcom/tiltstreak/game/UiTask;
    iget-object v1, p0, Lcom/tiltstreak/game/AppBridge;->activity:Lcom/tiltstreak/game/MainActivity;
    invoke-direct {v0, v1, p1, p2}, Lcom/tiltstreak/game/UiTask;-><init>(Lcom/tiltstreak/game/MainActivity;ILjava/lang/String;)V
    invoke-virtual {v1, v0}, Lcom/tiltstreak/game/MainActivity;->runOnUiThread(Ljava/lang/Runnable;)V
    return-void
.end method

# A buzz of up to a second.
.method public vibrate(I)V
    .registers 5
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    if-gtz p1, :positive
    return-void
    :positive
    const/16 v0, 0x3e8
    if-le p1, v0, :short
    move p1, v0
    :short
    iget-object v0, p0, Lcom/tiltstreak/game/AppBridge;->activity:Lcom/tiltstreak/game/MainActivity;
    const-string v1, "vibrator"
    invoke-virtual {v0, v1}, Lcom/tiltstreak/game/MainActivity;->getSystemService(Ljava/lang/String;)Ljava/lang/Object;
    move-result-object v0
    instance-of v1, v0, Landroid/os/Vibrator;
    if-eqz v1, :none
    check-cast v0, Landroid/os/Vibrator;
    int-to-long v1, p1
    invoke-virtual {v0, v1, v2}, Landroid/os/Vibrator;->vibrate(J)V
    :none
    return-void
.end method

# The store's market:// links and web links open outside the app; nothing else does (the page
# shows its own pages itself). Says whether the link was taken.
.method public openLink(Ljava/lang/String;)Z
    .registers 5
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    const/4 v0, 0x0
    if-nez p1, :given
    return v0
    :given
    invoke-static {p1}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v1
    invoke-virtual {v1}, Landroid/net/Uri;->getScheme()Ljava/lang/String;
    move-result-object v1
    const-string v2, "market"
    invoke-virtual {v2, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v2
    if-nez v2, :open
    const-string v2, "https"
    invoke-virtual {v2, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v2
    if-nez v2, :open
    const-string v2, "http"
    invoke-virtual {v2, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v2
    if-nez v2, :open
    return v0
    :open
    const/4 v0, 0x3
    invoke-direct {p0, v0, p1}, Lcom/tiltstreak/game/AppBridge;->post(ILjava/lang/String;)V
    const/4 v0, 0x1
    return v0
.end method

# The screen stays on while a run is played (true) and may sleep again after it (false).
.method public keepAwake(Z)V
    .registers 4
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    const/4 v0, 0x2
    if-eqz p1, :sleep
    const/4 v0, 0x1
    :sleep
    const/4 v1, 0x0
    invoke-direct {p0, v0, v1}, Lcom/tiltstreak/game/AppBridge;->post(ILjava/lang/String;)V
    return-void
.end method

# Hands a text from the game (a replay's link, a score) to the phone's share sheet. Says whether
# there was a text to share.
.method public share(Ljava/lang/String;)Z
    .registers 3
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    const/4 v0, 0x0
    if-nez p1, :given
    return v0
    :given
    const/4 v0, 0x5
    invoke-direct {p0, v0, p1}, Lcom/tiltstreak/game/AppBridge;->post(ILjava/lang/String;)V
    const/4 v0, 0x1
    return v0
.end method

# Closes the app: Back on the main menu.
.method public leave()V
    .registers 3
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    const/4 v0, 0x4
    const/4 v1, 0x0
    invoke-direct {p0, v0, v1}, Lcom/tiltstreak/game/AppBridge;->post(ILjava/lang/String;)V
    return-void
.end method
