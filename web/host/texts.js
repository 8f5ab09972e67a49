// The page's own messages in the game's language. The language files the game reads come with the
// bundle, and the language in use is the game's stored "language" setting, else the first of the
// device's languages that a file serves (as the game chooses it); a message a file lacks is given
// in English.

const languageFolder = 'Assets/Resources/Languages';

/// The page's messages in English, by their key in the language files.
export const englishTexts = {
  page_storage_full: 'The browser\'s storage is full: coins and settings will not be kept after this visit.',
  page_storage_blocked: 'This browser keeps no storage for the game: coins and settings last until the page closes.',
  page_storage_refused: 'The browser refused to save: the latest coins and settings will not be kept.',
  page_open_elsewhere: 'The game is open in another tab.',
  page_taken_over: 'The game is now playing in another tab.',
  page_play_here: 'Play here',
  page_turn_upright: 'Turn your phone upright to play.',
  page_replay_refused: 'This replay link is damaged or was made by another version of the game, which would play another run: it is not played.',
};

/// The entries of a language file: "key=value" lines; "#" starts a comment line, and "\n" in a
/// value is a line break.
export function parseLanguage(text) {
  const entries = new Map();
  for (const line of text.split('\n')) {
    const trimmed = line.endsWith('\r') ? line.slice(0, -1) : line;
    const equals = trimmed.indexOf('=');
    if (equals < 0 || trimmed.startsWith('#')) continue;
    const key = trimmed.slice(0, equals);
    if (!entries.has(key)) entries.set(key, trimmed.slice(equals + 1).replaceAll('\\n', '\n'));
  }
  return entries;
}

// A BCP 47 tag's subtags in lower case ("pt_BR" and "pt-BR" alike), and the script it is
// written in: its own script subtag, or for Chinese the one its region writes.
function tagParts(tag) {
  const parts = tag.toLowerCase().replaceAll('_', '-').split('-');
  let script = parts.slice(1).find((part) => part.length === 4) ?? '';
  if (!script && parts[0] === 'zh') script = parts.some((p) => ['tw', 'hk', 'mo'].includes(p)) ? 'hant' : 'hans';
  return { language: parts[0], script };
}

/// The file (its name, without ".txt") whose `language_tag` serves the first of `deviceTags`
/// that any serves: the same first subtag and, where the file names a script, the same script.
/// English when none does.
export function deviceLanguage(files, deviceTags) {
  const shipped = [];
  for (const [file, bytes] of Object.entries(files ?? {})) {
    if (!file.startsWith(`${languageFolder}/`) || !file.endsWith('.txt')) continue;
    const tag = parseLanguage(new TextDecoder().decode(bytes)).get('language_tag');
    if (tag) shipped.push({ name: file.slice(languageFolder.length + 1, -4), ...tagParts(tag), scripted: /-[A-Za-z]{4}\b/.test(tag) });
  }
  for (const deviceTag of deviceTags ?? []) {
    if (!deviceTag) continue;
    const device = tagParts(deviceTag);
    const match = shipped.find((s) => s.language === device.language && (!s.scripted || s.script === device.script));
    if (match) return match.name;
  }
  return 'English';
}

export class PageTexts {
  /// `files` maps the bundle's paths to their bytes; `read(key)` gives the game's stored entry
  /// under `key` (as storage.js keeps them), or null; `deviceTags` are the device's languages.
  constructor(files, read, deviceTags = []) {
    this.files = files;
    this.read = read;
    this.deviceTags = deviceTags;
    this.tables = new Map();
    // The device's languages and the bundle stay while the page is open: the file that serves
    // them is looked for once, not at every message.
    this.device = null;
  }

  /// The language the game shows: its stored setting, else the device's.
  language() {
    let stored = null;
    try {
      stored = this.read?.('settings:language') ?? null;
    } catch {
      stored = null;
    }
    if (!stored?.startsWith('s:')) return this.device ??= deviceLanguage(this.files, this.deviceTags);
    const name = stored.slice(2);
    return name && !/[/\\]|\.\./.test(name) ? name : 'English';
  }

  table(name) {
    if (!this.tables.has(name)) {
      const bytes = this.files?.[`${languageFolder}/${name}.txt`];
      this.tables.set(name, bytes ? parseLanguage(new TextDecoder().decode(bytes)) : new Map());
    }
    return this.tables.get(name);
  }

  /// The message `key` in the game's language.
  text(key) {
    return this.table(this.language()).get(key) ?? this.table('English').get(key) ??
      englishTexts[key] ?? key;
  }
}
