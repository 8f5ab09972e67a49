// The page's own messages in the game's language. The language files the game reads come with the
// bundle, and the language in use is the game's stored "language" setting; a message a file
// lacks is given in English.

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

export class PageTexts {
  /// `files` maps the bundle's paths to their bytes; `read(key)` gives the game's stored entry
  /// under `key` (as storage.js keeps them), or null.
  constructor(files, read) {
    this.files = files;
    this.read = read;
    this.tables = new Map();
  }

  /// The language the game shows: its stored setting, or English.
  language() {
    let stored = null;
    try {
      stored = this.read?.('settings:language') ?? null;
    } catch {
      stored = null;
    }
    const name = stored?.startsWith('s:') ? stored.slice(2) : '';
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
