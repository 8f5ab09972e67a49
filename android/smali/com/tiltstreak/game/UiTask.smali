# One thing the bridge asks of the Activity (the link field holds a link or a text to share), run on the main thread: the bridge's calls come on
# a WebView thread, where windows and activities must not be touched.
.class final Lcom/tiltstreak/game/UiTask;
.super Ljava/lang/Object;
.source "UiTask.smali"
.implements Ljava/lang/Runnable;

.field static final KEEP_SCREEN_ON:I = 0x1
.field static final LET_SCREEN_SLEEP:I = 0x2
.field static final OPEN_OUTSIDE:I = 0x3
.field static final LEAVE:I = 0x4
.field static final SHARE:I = 0x5

.field private final activity:Lcom/tiltstreak/game/MainActivity;
.field private final what:I
.field private final link:Ljava/lang/String;


.method constructor <init>(Lcom/tiltstreak/game/MainActivity;ILjava/lang/String;)V
    .registers 4
    invoke-direct {p0}, Ljava/lang/Object;-><init>()V
    iput-object p1, p0, Lcom/tiltstreak/game/UiTask;->activity:Lcom/tiltstreak/game/MainActivity;
    iput p2, p0, Lcom/tiltstreak/game/UiTask;->what:I
    iput-object p3, p0, Lcom/tiltstreak/game/UiTask;->link:Ljava/lang/String;
    return-void
.end method

.method public run()V
    .registers 4
    iget-object v0, p0, Lcom/tiltstreak/game/UiTask;->activity:Lcom/tiltstreak/game/MainActivity;
    iget v1, p0, Lcom/tiltstreak/game/UiTask;->what:I
    packed-switch v1, :tasks
    return-void
    :keep_on
    const/4 v2, 0x1
    invoke-virtual {v0, v2}, Lcom/tiltstreak/game/MainActivity;->keepScreenOn(Z)V
    return-void
    :let_sleep
    const/4 v2, 0x0
    invoke-virtual {v0, v2}, Lcom/tiltstreak/game/MainActivity;->keepScreenOn(Z)V
    return-void
    :open
    iget-object v2, p0, Lcom/tiltstreak/game/UiTask;->link:Ljava/lang/String;
    invoke-virtual {v0, v2}, Lcom/tiltstreak/game/MainActivity;->openOutside(Ljava/lang/String;)V
    return-void
    :leave
    invoke-virtual {v0}, Lcom/tiltstreak/game/MainActivity;->finish()V
    return-void
    :share
    iget-object v2, p0, Lcom/tiltstreak/game/UiTask;->link:Ljava/lang/String;
    invoke-virtual {v0, v2}, Lcom/tiltstreak/game/MainActivity;->shareOutside(Ljava/lang/String;)V
    return-void

    :tasks
    .packed-switch 0x1
        :keep_on
        :let_sleep
        :open
        :leave
        :share
    .end packed-switch
.end method
