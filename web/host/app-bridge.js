// The page inside the Android app (android/). The app serves the page from its own files and
// gives it one object, TiltstreakAndroid, whose methods are the whole list: vibrate, openLink,
// keepAwake, share and leave. It presses the phone's Back by calling tiltstreakBack(), or leaves when
// the page has not set one, and opens a replay shared to the running app with
// tiltstreakWatch(fragment). In a browser there is no such object, `app` is null, and the page
// goes its browser ways.

const bridge = globalThis.TiltstreakAndroid ?? null;

/// The oldest Android System WebView (its Chromium major version) the game runs in: the page's
/// script needs 80, passing the module's 64-bit integers to the page 85, and the module's
/// indirect calls are encoded as reference types allow, which needs 96 (the C++ runtime comes
/// built that way, so the game's own code built without them would not lower it).
export const minimumWebView = 96;

/// The WebView's Chromium major version from its user agent, or null.
function webViewVersion(userAgent) {
  const match = /\bChrome\/(\d+)\./.exec(userAgent);
  return match ? Number(match[1]) : null;
}

/// What this WebView lacks for the game, as a sentence for the player, or null.
export function webViewProblem({ userAgent, hasWebAssembly, hasWebGl2 }) {
  const version = webViewVersion(userAgent);
  if (version !== null && version < minimumWebView) {
    return `This phone's Android System WebView is version ${version}; the game needs ${minimumWebView} or later.`;
  }
  if (!hasWebAssembly) return "This phone's Android System WebView cannot run WebAssembly.";
  if (!hasWebGl2) return "This phone's Android System WebView cannot draw with WebGL 2.";
  return null;
}

function probeWebView() {
  let hasWebGl2 = false;
  try {
    hasWebGl2 = document.createElement('canvas').getContext('webgl2') !== null;
  } catch {
    // no WebGL at all
  }
  return {
    userAgent: navigator.userAgent,
    hasWebAssembly: typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function',
    hasWebGl2,
  };
}

// A page of the game's own (the privacy page) shown over the game, so that the game and its
// state stay where they are; Back or the close button takes it away.
let shownPage = null;

function showPage(address) {
  closePage();
  const frame = document.createElement('iframe');
  frame.src = address;
  frame.className = 'app-page';
  frame.title = 'Tiltstreak';
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'app-page-close';
  close.textContent = '×';
  close.setAttribute('aria-label', 'Close');
  close.addEventListener('click', closePage);
  document.body.append(frame, close);
  shownPage = { frame, close };
}

function closePage() {
  if (!shownPage) return false;
  shownPage.frame.remove();
  shownPage.close.remove();
  shownPage = null;
  return true;
}

/// The app's side of the page, or null in a browser.
export const app = bridge && {
  /// A buzz of `milliseconds`.
  vibrate(milliseconds) {
    bridge.vibrate(milliseconds);
  },

  /// Opens a link the game asked for (`parsed`, a URL): the store's and web links leave the
  /// app; a file of the bundle (`bundled(path)` gives its address) shows over the game.
  openLink(parsed, bundled) {
    if (['market:', 'https:', 'http:'].includes(parsed.protocol)) return bridge.openLink(parsed.href);
    if (parsed.protocol === 'file:' && parsed.host === '') {
      const address = bundled(decodeURIComponent(parsed.pathname).replace(/^\/+/, ''));
      if (address) {
        showPage(address);
        return true;
      }
    }
    console.warn(`only web links, the store and the game's own pages open: ${parsed.href}`);
    return false;
  },

  /// Keeps the screen on during a run; the app's window flag does what a wake lock does in a
  /// browser.
  keepAwake(on) {
    bridge.keepAwake(on);
  },

  /// The phone's Back: closes a page shown over the game, or else goes to `onBack()`.
  onBack(onBack) {
    globalThis.tiltstreakBack = () => {
      if (!closePage()) onBack();
    };
  },

  /// Hands a text to the phone's share sheet; says whether there was one to hand.
  share(text) {
    return bridge.share(text);
  },

  /// A replay's fragment ("#replay=...") the app was given while the game runs goes to
  /// `open(fragment)`.
  onReplay(open) {
    globalThis.tiltstreakWatch = open;
  },

  /// Closes the app.
  leave() {
    bridge.leave();
  },

  /// At start: shows the screen that asks for a newer WebView and says true when this one
  /// lacks what the game needs.
  refuseOldWebView() {
    const problem = webViewProblem(probeWebView());
    if (!problem) return false;
    console.error(`old WebView: ${problem} (${navigator.userAgent})`);
    const screen = document.createElement('section');
    screen.className = 'screen';
    screen.id = 'update-webview';
    const title = document.createElement('h1');
    title.textContent = 'TILTSTREAK';
    const text = document.createElement('p');
    text.textContent = `${problem} Update "Android System WebView" in the phone's app store, then open the game again.`;
    screen.append(title, text);
    for (const element of document.querySelectorAll('.screen')) element.hidden = true;
    document.body.append(screen);
    return true;
  },
};
