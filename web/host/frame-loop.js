// Runs the game's frames: one each time the page is about to repaint while anything moves. A
// picture that stays the same for half a second outside a run (a menu, a panel waiting for a
// tap) puts the loop at rest: a frame every tenth of a second keeps the game's clocks and timers
// going, and input, or a frame that draws something new, brings back a frame every repaint at
// once. An animation that starts on its own in a still menu so shows from its second frame on,
// at most a tenth of a second late.

/// Still frames in a row that put the loop at rest.
export const restAfterFrames = 30;
/// The time between frames at rest.
export const restFrameMs = 100;

export class FrameLoop {
  /// `frame(now)` runs one frame at the animation frame's time and says whether it was still
  /// (drew nothing new, and no run needs every frame); null stops the loop.
  constructor(frame) {
    this.frame = frame;
    this.stillFrames = 0;
    this.scheduled = false;
    this.restTimer = null;
    this.tick = (now) => {
      this.scheduled = false;
      const still = this.frame(now);
      if (still === null) return;
      this.stillFrames = still ? this.stillFrames + 1 : 0;
      this.schedule();
    };
  }

  start() {
    this.schedule();
  }

  /// True while frames come only every `restFrameMs`.
  get resting() {
    return this.stillFrames >= restAfterFrames;
  }

  schedule() {
    if (this.scheduled) return;
    this.scheduled = true;
    if (!this.resting) {
      requestAnimationFrame(this.tick);
      return;
    }
    // Straight from the timer, not through an animation frame: a frame that draws nothing new
    // then costs the page no repaint at all, and one that does is shown with the next. A hidden
    // page waits for its next repaint, as the browser runs none while it is hidden.
    this.restTimer = setTimeout(() => {
      this.restTimer = null;
      if (globalThis.document?.hidden) requestAnimationFrame(this.tick);
      else this.tick(performance.now());
    }, restFrameMs);
  }

  /// Input came: a frame every repaint again, the next one at once.
  wake() {
    this.stillFrames = 0;
    if (this.restTimer === null) return;
    clearTimeout(this.restTimer);
    this.restTimer = null;
    requestAnimationFrame(this.tick);
  }
}
