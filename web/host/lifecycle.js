// Phone manners: leaving the page pauses a run as a lost focus does in the window program and
// silences the sound; coming back wakes the sound (the run waits for the player to continue).
// While a run is on, the screen is kept awake where the browser offers a wake lock, and the
// start tap asks for full screen in portrait where the browser allows it. The Android app does
// both itself.
import { app } from './app-bridge.js';

export class Lifecycle {
  /// `onLeave()` runs when the page is hidden or left, `onReturn()` when it shows again.
  constructor({ onLeave, onReturn }) {
    this.onLeave = onLeave;
    this.onReturn = onReturn;
    this.away = document.visibilityState === 'hidden';
    this.wantAwake = false;
    this.wakeLock = null;
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') this.leave();
      else this.return();
    });
    addEventListener('pagehide', () => this.leave());
    addEventListener('pageshow', (event) => {
      if (event.persisted) this.return();
    });
  }

  leave() {
    if (this.away) return;
    this.away = true;
    this.onLeave();
  }

  return() {
    if (!this.away) return;
    this.away = false;
    this.onReturn();
    // The browser drops a wake lock with the page's visibility; take it again.
    if (this.wantAwake) this.requestWakeLock();
  }

  /// Keeps the screen on (true) or lets it sleep again (false).
  keepAwake(on) {
    this.wantAwake = on;
    if (app) {
      app.keepAwake(on);
      return;
    }
    if (on) this.requestWakeLock();
    else this.releaseWakeLock();
  }

  async requestWakeLock() {
    if (this.wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    try {
      this.wakeLock = await navigator.wakeLock.request('screen');
      this.wakeLock.addEventListener('release', () => {
        this.wakeLock = null;
      });
      if (!this.wantAwake) this.releaseWakeLock();
    } catch (error) {
      console.info(`the screen may dim during a run: ${error.message}`);
    }
  }

  releaseWakeLock() {
    const lock = this.wakeLock;
    this.wakeLock = null;
    lock?.release().catch(() => {});
  }

  /// Full screen in portrait, on phones and tablets only: on a desktop it would take the
  /// player's whole monitor for a narrow field. Call inside the start tap.
  static async enterFullScreen() {
    if (app || !matchMedia('(pointer: coarse)').matches) return;
    const root = document.documentElement;
    try {
      if (!document.fullscreenElement && root.requestFullscreen) {
        await root.requestFullscreen({ navigationUI: 'hide' });
      }
      await screen.orientation?.lock?.('portrait');
    } catch {
      // Many browsers allow neither; the field is letterboxed in any shape anyway.
    }
  }
}
