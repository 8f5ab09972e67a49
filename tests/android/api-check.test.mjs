// The API checker on the app's own smali, as it is and with faults put in: each fault must be
// named, and the app as it is must have none.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, test } from 'node:test';

import { checkDex, readApi, readDex } from '../../android/tools/api-check.mjs';
import { tempDir } from '../web/fixtures.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const smali = path.join(root, 'android', 'smali');
let api;
before(() => {
  api = readApi(readFileSync(path.join(root, '.deps', 'android-api', 'current.txt'), 'utf8'));
});

// The problems of the app's dex, with `edit` (if any) applied to one of its smali files.
function problemsWith(file, edit = null) {
  const dir = tempDir('smali');
  cpSync(smali, path.join(dir, 'smali'), { recursive: true });
  const source = path.join(dir, 'smali', 'com', 'tiltstreak', 'game', file);
  const before = readFileSync(source, 'utf8');
  if (edit) {
    const after = edit(before);
    assert.notEqual(after, before, `the edit of ${file} changes it`);
    writeFileSync(source, after);
  }
  const dex = path.join(dir, 'classes.dex');
  execFileSync('smali', ['assemble', '--api', '24', '-o', dex, path.join(dir, 'smali')]);
  return checkDex(readDex(readFileSync(dex)), api);
}

test('the app refers only to the public API, and its overrides match', () => {
  assert.deepEqual(problemsWith('MainActivity.smali'), []);
});

test('a call, class or override the API list lacks is named', () => {
  const cases = [
    ['MainActivity.smali', (t) => t.replace('setJavaScriptEnabled(Z)V', 'setJavaScriptEnabled(I)V'),
      /method not in the public API: android\.webkit\.WebSettings\.setJavaScriptEnabled\(int\)/],
    ['AssetClient.smali', (t) => t.replace('WebResourceRequest;->getUrl', 'WebResourceRequest;->getUri'),
      /method not in the public API: android\.webkit\.WebResourceRequest\.getUri\(\)/],
    ['AppBridge.smali', (t) => t.replaceAll('Landroid/os/Vibrator;', 'Landroid/os/Vibrater;'),
      /class not in the public API: android\.os\.Vibrater/],
    ['MainActivity.smali', (t) => t.replace('.method public onWindowFocusChanged(Z)V', '.method public onWindowFocusChanged(I)V'),
      /onWindowFocusChanged\(int\) overrides nothing, though its class inherits onWindowFocusChanged\(boolean\)/],
    ['AssetClient.smali', (t) => t.replace(
      'shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;\n    .registers',
      'shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Ljava/lang/Object;\n    .registers'),
      /shouldInterceptRequest\(android\.webkit\.WebView, android\.webkit\.WebResourceRequest\) returns java\.lang\.Object/],
    ['MainActivity.smali', (t) => t.replace('.method protected onPause()V', '.method private onPause()V'),
      /onPause\(\) is private or static, so the framework never calls it/],
  ];
  for (const [file, edit, expected] of cases) {
    const problems = problemsWith(file, edit);
    assert.ok(problems.some((p) => expected.test(p)), `${expected}: ${JSON.stringify(problems)}`);
  }
});
