// The game's links leave the page only as web addresses or as the game's own bundled pages, in
// a new tab with no way back into the game; the game hears whether the browser took each one.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openLink, sharedText } from '../../web/host/game.js';

test('web links and bundled pages open in a new tab; anything else is refused', () => {
  const opened = [];
  let blocked = false;
  globalThis.window = {
    open: (...args) => {
      if (blocked) return null;
      const tab = { opener: 'the game' };
      opened.push({ args, tab });
      return tab;
    },
  };
  globalThis.location = { href: 'https://game.example/play/index.html' };
  const bundled = (path) => (path === 'Assets/Privacy/privacy.html' ? 'files/Assets/Privacy/privacy.html' : null);
  const warnings = [];
  const warn = console.warn;
  console.warn = (line) => warnings.push(line);
  try {
    const cases = [
      ['https://example.org/privacy', 'https://example.org/privacy'],
      ['http://example.org/rate?id=1', 'http://example.org/rate?id=1'],
      ['file:///Assets/Privacy/privacy.html', 'files/Assets/Privacy/privacy.html'],
      ['file:///Assets/Privacy/other.html', null],
      ['file://elsewhere/Assets/Privacy/privacy.html', null],
      ['javascript:alert(1)', null],
      ['data:text/html,<script>1</script>', null],
      ['privacy.html', 'https://game.example/play/privacy.html'],
      ['  ', null],
      ['', null],
    ];
    for (const [url, expected] of cases) {
      opened.length = 0;
      assert.equal(openLink(url, bundled), expected !== null, url);
      assert.deepEqual(opened.map((o) => o.args), expected ? [[expected, '_blank']] : [], url);
      if (expected) assert.equal(opened[0].tab.opener, null, `${url}: the tab can reach the game`);
    }
    assert.equal(warnings.length, 6);
    // A tab the browser's popup blocker stopped is a refusal the game must hear of.
    blocked = true;
    assert.equal(openLink('https://example.org/privacy', bundled), false);
  } finally {
    console.warn = warn;
    delete globalThis.window;
    delete globalThis.location;
  }
});

test("a shared text's replay fragment becomes a link to the given page, or stays bare without one", () => {
  const text = 'Tiltstreak: 120 #replay=AAEC';
  const cases = [
    ['https://game.example/play/index.html', 'Tiltstreak: 120 https://game.example/play/index.html#replay=AAEC'],
    [null, text],
    ['', text],
  ];
  for (const [page, expected] of cases) assert.equal(sharedText(text, page), expected, String(page));
  assert.equal(sharedText('Tiltstreak: 120', 'https://game.example/'), 'Tiltstreak: 120', 'no replay, no link');
});
