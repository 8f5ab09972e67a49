// Starts Debian's chromium headless under puppeteer-core (for the browser tests and the frame
// time measurement), with WebGL2 on its software GL and nothing that reaches the network on its
// own.
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

/// The chromium program: $TILTSTREAK_CHROMIUM, or the first of the usual names on PATH.
export function findChromium() {
  if (process.env.TILTSTREAK_CHROMIUM) return process.env.TILTSTREAK_CHROMIUM;
  const { accessSync, constants } = require('node:fs');
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH; install it (scripts/install-deps) or set TILTSTREAK_CHROMIUM');
}

export function chromiumArgs(profileDir) {
  const args = [
    '--headless',
    // WebGL2 without a GPU: ANGLE on SwiftShader. --disable-gpu would take WebGL away.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    // Nothing of its own on the network: the machine's network is closed and the test must not
    // wait on lookups.
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--disable-default-apps',
    '--disable-crash-reporter',
    '--no-first-run',
    '--no-default-browser-check',
    '--password-store=basic',
    '--use-mock-keychain',
    '--window-size=540,960',
    `--user-data-dir=${profileDir}`,
  ];
  // Chromium's sandbox refuses to start as root; users are not root, so only then.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

/// A fresh browser with an empty profile; `close()` also removes the profile.
export async function launchBrowser() {
  const profileDir = mkdtempSync(path.join(tmpdir(), 'tiltstreak-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    ignoreDefaultArgs: true,
    args: chromiumArgs(profileDir),
    defaultViewport: { width: 540, height: 960 },
    protocolTimeout: 120000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profileDir, { recursive: true, force: true });
    }
  };
  return browser;
}

/// Waits `ms` milliseconds.
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// Waits until `test(arg)` holds in the page, polling every `polling` ms; past `timeout` ms it
/// throws, naming `what` did not happen.
export async function waitUntil(page, test, arg, what, { timeout = 60000, polling = 50 } = {}) {
  try {
    await page.waitForFunction(test, { timeout, polling }, arg);
  } catch {
    throw new Error(`${what} did not happen within ${timeout / 1000} s`);
  }
}
