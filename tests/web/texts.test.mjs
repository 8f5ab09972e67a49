// The page's own messages: every language file the game ships has each of them, and the page
// shows them in the language the game stores, English where a file lacks one.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { deviceLanguage, englishTexts, PageTexts, parseLanguage } from '../../web/host/texts.js';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const folder = 'Assets/Resources/Languages';

function bundledFiles() {
  const files = {};
  for (const name of readdirSync(path.join(root, folder)))
    files[`${folder}/${name}`] = readFileSync(path.join(root, folder, name));
  return files;
}

test('every language file has every message of the page', () => {
  const files = bundledFiles();
  assert.ok(Object.keys(files).length >= 2);
  for (const [file, bytes] of Object.entries(files)) {
    const entries = parseLanguage(new TextDecoder().decode(bytes));
    for (const key of Object.keys(englishTexts))
      assert.ok(entries.get(key)?.length > 0, `${file} has no ${key}`);
  }
});

test('the page speaks the stored language, and English without one or for a missing file', () => {
  const files = bundledFiles();
  const stored = new Map();
  const texts = new PageTexts(files, (key) => stored.get(key) ?? null);
  assert.equal(texts.text('page_play_here'), 'Play here');
  stored.set('settings:language', 's:Deutsch');
  assert.equal(texts.text('page_play_here'), 'Hier spielen');
  stored.set('settings:language', 's:Klingon');
  assert.equal(texts.text('page_play_here'), 'Play here');
  stored.set('settings:language', 's:../../etc/passwd');
  assert.equal(texts.text('page_open_elsewhere'), englishTexts.page_open_elsewhere);
  assert.equal(new PageTexts({}, () => null).text('page_storage_full'), englishTexts.page_storage_full);
});

test('without a stored language the page speaks the device\'s first shipped one, as the game does', () => {
  const files = bundledFiles();
  const cases = [
    [['fr-CA'], 'Francais'], [['pt-PT'], 'Portugues'], [['zh-CN'], 'Zhongwen'], [['zh'], 'Zhongwen'],
    [['zh-TW', 'ja-JP'], 'Nihongo'], [['zh-Hant'], 'English'], [['nl', 'de-AT'], 'Deutsch'],
    [['tr_TR'], 'Turkce'], [[], 'English'],
  ];
  for (const [tags, language] of cases) assert.equal(deviceLanguage(files, tags), language, tags.join(','));
  const stored = new Map();
  const texts = new PageTexts(files, (key) => stored.get(key) ?? null, ['it-IT', 'en']);
  assert.equal(texts.text('page_play_here'), 'Gioca qui');
  stored.set('settings:language', 's:English');
  assert.equal(texts.text('page_play_here'), 'Play here');
});
