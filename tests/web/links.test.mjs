// The rate and privacy links leave the page only as web addresses in a new tab: a stored or
// translated text that is not one never runs in the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openLink } from '../../web/host/game.js';

test('only http and https links open (relative ones inside the bundle), each in a new tab without a way back to the game', () => {
  const opened = [];
  globalThis.window = { open: (...args) => opened.push(args) };
  globalThis.location = { href: 'https://game.example/play/index.html' };
  const warnings = [];
  const warn = console.warn;
  console.warn = (line) => warnings.push(line);
  try {
    const cases = [
      ['https://example.org/privacy', 'https://example.org/privacy'],
      ['http://example.org/rate?id=1', 'http://example.org/rate?id=1'],
      ['javascript:alert(1)', null],
      ['data:text/html,<script>1</script>', null],
      ['file:///etc/passwd', null],
      ['privacy.html', 'https://game.example/play/privacy.html'],
      ['  ', null],
      ['', null],
    ];
    for (const [url, expected] of cases) {
      opened.length = 0;
      openLink(url);
      assert.deepEqual(opened, expected ? [[expected, '_blank', 'noopener,noreferrer']] : [], url);
    }
    assert.equal(warnings.length, 5);
  } finally {
    console.warn = warn;
    delete globalThis.window;
    delete globalThis.location;
  }
});
