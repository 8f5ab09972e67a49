// Release signing of the app: scripts/build-apk takes the key from the environment, signs with
// it (apksigner verifies the APK and names that key's certificate), and neither the keystore's
// path nor a password reaches its output; with a variable missing it refuses to build.
//
//   TILTSTREAK_WASM=build-wasm/tiltstreak.wasm node --test tests/android/
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { tempDir } from '../web/fixtures.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const wasm = path.resolve(root, process.env.TILTSTREAK_WASM ?? 'build-wasm/tiltstreak.wasm');

function buildApk(out, env) {
  return spawnSync(path.join(root, 'scripts', 'build-apk'), ['--wasm', wasm, '--out', out], {
    env: { ...process.env, ...env }, encoding: 'utf8',
  });
}

test('a release key from the environment signs the APK, and its secrets stay out of the output', () => {
  const dir = tempDir('release-key');
  const keystore = path.join(dir, 'secret-place', 'release.p12');
  mkdirSync(path.dirname(keystore), { recursive: true });
  const password = randomBytes(12).toString('hex');
  execFileSync('keytool', ['-genkeypair', '-keystore', keystore, '-storetype', 'PKCS12', '-storepass:env', 'PASS',
    '-alias', 'release', '-keyalg', 'RSA', '-keysize', '2048', '-validity', '2', '-dname', 'CN=Release Test'],
  { env: { ...process.env, PASS: password }, stdio: 'ignore' });

  const out = path.join(dir, 'out');
  const built = buildApk(out, {
    TILTSTREAK_KEYSTORE: keystore, TILTSTREAK_KEYSTORE_PASSWORD: password, TILTSTREAK_KEY_ALIAS: 'release',
  });
  assert.equal(built.status, 0, built.stderr);
  const said = built.stdout + built.stderr;
  assert.ok(!said.includes(password), 'the password is not printed');
  assert.ok(!said.includes('secret-place'), 'the keystore\'s path is not printed');

  const certs = execFileSync('apksigner', ['verify', '--verbose', '--print-certs', path.join(out, 'tiltstreak.apk')], { encoding: 'utf8' });
  assert.match(certs, /Verified using v2 scheme \(APK Signature Scheme v2\): true/);
  assert.match(certs, /Verified using v3 scheme \(APK Signature Scheme v3\): true/);
  assert.match(certs, /certificate DN: CN=Release Test/);

  const refused = buildApk(path.join(dir, 'out2'), { TILTSTREAK_KEYSTORE: keystore, TILTSTREAK_KEYSTORE_PASSWORD: password });
  assert.notEqual(refused.status, 0);
  assert.match(refused.stderr, /TILTSTREAK_KEY_ALIAS/);
  assert.ok(!refused.stderr.includes(password));
});

test('without a release key the APK is signed with a debug key kept in the build folder', () => {
  const out = path.join(tempDir('debug-key'), 'out');
  const env = { TILTSTREAK_KEYSTORE: '' };
  const first = buildApk(out, env);
  assert.equal(first.status, 0, first.stderr);
  const certificate = () => execFileSync('apksigner', ['verify', '--print-certs', path.join(out, 'tiltstreak.apk')], { encoding: 'utf8' })
    .match(/certificate SHA-256 digest: (\w+)/)[1];
  const before = certificate();
  assert.equal(buildApk(out, env).status, 0);
  assert.equal(certificate(), before, 'a rebuild keeps the key, so a phone takes it as an update');
});
