// Input for the game from the page: the phone's tilt (deviceorientation, or devicemotion's
// gravity where orientation gives nothing), touch and mouse as the pointer, and the keyboard as
// in the window program. The game takes the tilt as the reaction to gravity ("up") in the
// screen's axes and makes the attitude from it, as the desktop does from its accelerometer; the
// page turns the reading to the screen's axes, so that a phone held in landscape steers by the
// screen's edges, not the device's.

const degrees = Math.PI / 180;

/// Device axes -> screen axes for a screen turned `angle` degrees counter-clockwise from the
/// device's natural orientation (screen.orientation.angle).
export function toScreenAxes([x, y, z], angle) {
  const c = Math.cos(angle * degrees);
  const s = Math.sin(angle * degrees);
  return [x * c - y * s, x * s + y * c, z];
}

/// "Up" in device axes for deviceorientation's beta (front-back) and gamma (left-right) tilt,
/// in degrees: the earth's z axis seen through the Z-X'-Y'' turn the event describes.
export function upFromOrientation(beta, gamma) {
  const b = beta * degrees;
  const g = gamma * degrees;
  return [-Math.cos(b) * Math.sin(g), Math.sin(b), Math.cos(b) * Math.cos(g)];
}

function screenAngle() {
  const angle = screen.orientation?.angle ?? window.orientation ?? 0;
  return Number(angle) || 0;
}

// KeyboardEvent.code -> the game's key names.
export const keyNames = {
  Space: 'Space', KeyC: 'C', KeyW: 'W', KeyA: 'A', KeyS: 'S', KeyD: 'D',
  ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
  Escape: 'Escape', Enter: 'Return', NumpadEnter: 'Return',
};

/// Reads the tilt sensors and reports each reading, "up" in the screen's axes, to
/// `onTilt([x, y, z])`.
export class TiltSensor {
  constructor(onTilt) {
    this.onTilt = onTilt;
    this.answered = false;
    this.waiters = [];
    this.fromOrientation = false;
    addEventListener('deviceorientation', (event) => {
      if (event.beta === null || event.gamma === null) return;
      this.fromOrientation = true;
      this.report(upFromOrientation(event.beta, event.gamma));
    });
    addEventListener('devicemotion', (event) => {
      const g = event.accelerationIncludingGravity;
      // Orientation, where it answers, is already smoothed by the browser's sensor fusion.
      if (this.fromOrientation || !g || g.x === null) return;
      this.report([g.x, g.y, g.z]);
    });
  }

  report(up) {
    this.onTilt(toScreenAxes(up, screenAngle()));
    if (!this.answered) {
      this.answered = true;
      for (const resolve of this.waiters.splice(0)) resolve(true);
    }
  }

  /// Asks for motion access where the browser wants a gesture for it; call inside the start tap.
  /// Resolves false when the player refused.
  static async requestPermission() {
    const requests = [globalThis.DeviceOrientationEvent, globalThis.DeviceMotionEvent]
      .filter((type) => typeof type?.requestPermission === 'function')
      .map((type) => type.requestPermission().catch(() => 'denied'));
    const answers = await Promise.all(requests);
    return answers.every((answer) => answer === 'granted');
  }

  /// Resolves true as soon as a sensor reports, false after `milliseconds` of silence.
  answers(milliseconds) {
    if (this.answered) return Promise.resolve(true);
    return new Promise((resolve) => {
      this.waiters.push(resolve);
      setTimeout(() => resolve(this.answered), milliseconds);
    });
  }
}

/// Keyboard, and the primary pointer (a finger or the mouse's left button) on `canvas`, in
/// field pixels through `toField(clientX, clientY)`.
export class PointerAndKeys {
  constructor(canvas, toField, { onKey, onPointer }) {
    this.held = new Set();
    const pointer = (event, down) => {
      if (!event.isPrimary) return;
      const { x, y } = toField(event.clientX, event.clientY);
      onPointer(x, y, down);
    };
    canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      // Keep the drag when the finger leaves the canvas.
      canvas.setPointerCapture?.(event.pointerId);
      pointer(event, true);
      event.preventDefault();
    });
    canvas.addEventListener('pointermove', (event) => pointer(event, event.buttons !== 0));
    canvas.addEventListener('pointerup', (event) => pointer(event, false));
    canvas.addEventListener('pointercancel', (event) => pointer(event, false));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());

    addEventListener('keydown', (event) => {
      const name = keyNames[event.code];
      if (!name || event.ctrlKey || event.metaKey || event.altKey) return;
      // Arrows and space would scroll the page.
      event.preventDefault();
      if (event.repeat) return;
      this.held.add(name);
      onKey(name, true);
    });
    addEventListener('keyup', (event) => {
      const name = keyNames[event.code];
      if (!name || !this.held.delete(name)) return;
      onKey(name, false);
    });
    // A key let go in another window never sends its keyup here.
    addEventListener('blur', () => {
      for (const name of this.held) onKey(name, false);
      this.held.clear();
    });
  }
}

/// The phone's Back button (and the browser's back): the game's Back key, which pauses a run and
/// goes back from a menu page, instead of leaving the page. One history entry of the game's own
/// stands in front of the page; going back from it presses Back and puts it in place again. Call
/// inside a user gesture, where browsers keep such an entry.
export class BackButton {
  constructor(onBack) {
    const guard = () => history.pushState({ tiltstreakBack: true }, '');
    if (!history.state?.tiltstreakBack) guard();
    addEventListener('popstate', () => {
      onBack();
      guard();
    });
  }

  /// Leaves the game's page for the one before it: past the entry the guard put back after the
  /// last Back, and the page's own. With nothing before it the page stays.
  leave() {
    history.go(-2);
  }
}
