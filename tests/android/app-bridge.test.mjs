// The page's check of the phone's WebView, at the version the game needs and around it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { minimumWebView, webViewProblem } from '../../web/host/app-bridge.js';

const agent = (chrome) => `Mozilla/5.0 (Linux; Android 10; K; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 ${chrome} Mobile Safari/537.36`;

test('a WebView older than the minimum, or without WebAssembly or WebGL 2, is asked to update', () => {
  const capable = { hasWebAssembly: true, hasWebGl2: true };
  const cases = [
    [{ ...capable, userAgent: agent(`Chrome/${minimumWebView}.0.4664.45`) }, null],
    [{ ...capable, userAgent: agent('Chrome/131.0.6778.39') }, null],
    [{ ...capable, userAgent: agent(`Chrome/${minimumWebView - 1}.0.4638.74`) }, /version 95; the game needs 96/],
    [{ ...capable, userAgent: agent('Chrome/9.0.1.1') }, /version 9;/],
    // A user agent without the version says nothing; the features still decide.
    [{ ...capable, userAgent: 'Mozilla/5.0 (Linux; Android 10) Custom' }, null],
    [{ ...capable, hasWebAssembly: false, userAgent: agent('Chrome/120.0.0.0') }, /cannot run WebAssembly/],
    [{ ...capable, hasWebGl2: false, userAgent: agent('Chrome/120.0.0.0') }, /cannot draw with WebGL 2/],
  ];
  for (const [probe, expected] of cases) {
    const problem = webViewProblem(probe);
    if (expected === null) assert.equal(problem, null, probe.userAgent);
    else assert.match(problem ?? '', expected, probe.userAgent);
  }
});
