// Cuts the bundled fonts down to the characters the game can meet, with Debian's pyftsubset
// (fonttools): a whole font is most of a first visit's bytes, and the page draws few scripts.
// Each font keeps whole Unicode blocks, so that a name a player types in a supported script
// still renders, plus every character the shipped language files use; anything else draws the
// font's box glyph, which is kept with its outline so that a missing character shows.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

/// The blocks a Latin, Greek or Cyrillic name can be typed from, with the punctuation and
/// symbols texts and keyboards put beside them: [first, last] code points.
export const typedNameBlocks = [
  [0x0020, 0x007e], // Basic Latin (printable)
  [0x00a0, 0x00ff], // Latin-1 Supplement
  [0x0100, 0x017f], // Latin Extended-A
  [0x0180, 0x024f], // Latin Extended-B
  [0x0250, 0x02af], // IPA Extensions (letters of some Latin alphabets)
  [0x02b0, 0x02ff], // Spacing Modifier Letters
  [0x0300, 0x036f], // Combining Diacritical Marks
  [0x0370, 0x03ff], // Greek and Coptic
  [0x0400, 0x04ff], // Cyrillic
  [0x0500, 0x052f], // Cyrillic Supplement
  [0x1e00, 0x1eff], // Latin Extended Additional
  [0x1f00, 0x1fff], // Greek Extended
  [0x2000, 0x206f], // General Punctuation
  [0x20a0, 0x20cf], // Currency Symbols
  [0x2100, 0x214f], // Letterlike Symbols
  [0x2190, 0x21ff], // Arrows
  [0x2c60, 0x2c7f], // Latin Extended-C
  [0xa640, 0xa69f], // Cyrillic Extended-B
  [0xa720, 0xa7ff], // Latin Extended-D
  [0xfffd, 0xfffd], // the replacement character
];

/// Marks the game's own code draws as text, outside every language file (the death panel's play
/// mark and cross, the gift row's tick): the labels' `.text = "\u...."` literals in game/.
export const gameSymbols = [0x25b6, 0x2713, 0x2715];

/// The fonts the bundle cuts down, by where the game opens them. `blocks` are kept whole;
/// `texts` adds the characters of the shipped language files: true for all of them, or a list
/// of file names (a script's own font needs only its languages' characters); `names` adds every
/// language's own name (its `language_name`, which the picker shows in every language), and
/// `except` leaves out blocks another font draws (DejaVu keeps the Latin ones whole). `from`
/// cuts face `fontNumber` of a collection among the game's files; the collection itself stays
/// out of the bundle. A font with no entry here is bundled whole.
export const fontSubsets = [
  { mount: 'fonts/DejaVuSans.ttf', blocks: typedNameBlocks, symbols: gameSymbols, texts: true },
  { mount: 'fonts/DejaVuSans-Bold.ttf', blocks: typedNameBlocks, symbols: gameSymbols, texts: true },
  // Chinese and Japanese: the faces that draw Japanese and simplified Chinese forms. A typed
  // name in either script would need thousands of glyphs; it draws boxes.
  ...['Regular', 'Bold'].flatMap((weight) => [
    { mount: `fonts/NotoSansCJKJP-${weight}.otf`, from: `fonts/NotoSansCJK-${weight}.ttc`,
      fontNumber: 0, texts: ['Nihongo.txt'], names: true, except: typedNameBlocks, layout: false },
    { mount: `fonts/NotoSansCJKSC-${weight}.otf`, from: `fonts/NotoSansCJK-${weight}.ttc`,
      fontNumber: 2, texts: ['Zhongwen.txt'], names: true, except: typedNameBlocks, layout: false },
  ]),
];

/// Where the language files sit inside the game's folder.
export const languagesMount = 'Assets/Resources/Languages/';

/// The code points a subset keeps: the blocks, the symbols, and every character (past the control codes) of
/// the texts `texts` selects from `languages` (a Map from file name to its bytes).
export function subsetCodePoints({ blocks = [], symbols = [], texts = false, names = false, except = [] }, languages) {
  const kept = new Set(symbols);
  for (const [first, last] of blocks) {
    for (let code = first; code <= last; code++) kept.add(code);
  }
  const decoder = new TextDecoder();
  for (const [name, bytes] of languages) {
    const text = decoder.decode(bytes);
    if (names) {
      const own = text.split(/\r?\n/).find((line) => line.startsWith('language_name='));
      for (const character of own?.slice('language_name='.length) ?? '') kept.add(character.codePointAt(0));
    }
    if (texts !== true && !(Array.isArray(texts) && texts.includes(name))) continue;
    for (const character of text) {
      const code = character.codePointAt(0);
      if (code >= 0x20 && code !== 0x7f) kept.add(code);
    }
  }
  for (const [first, last] of except) {
    for (let code = first; code <= last; code++) kept.delete(code);
  }
  return [...kept].sort((a, b) => a - b);
}

// "U+20-7E,U+A0-FF,...": runs of code points as pyftsubset takes them.
function unicodeRanges(codes) {
  const runs = [];
  for (const code of codes) {
    const last = runs[runs.length - 1];
    if (last && code === last[1] + 1) last[1] = code;
    else runs.push([code, code]);
  }
  const hex = (code) => code.toString(16).toUpperCase();
  return runs.map(([a, b]) => (a === b ? `U+${hex(a)}` : `U+${hex(a)}-${hex(b)}`)).join(',');
}

/// The font `bytes` (face `fontNumber` of a collection) cut down to `codes`, without hinting (the
/// game's rasteriser does not read it); the box glyph keeps its outline. `layout` false drops
/// the glyph substitution and positioning tables too, which the game's layout never reads: a
/// Chinese and Japanese face's take more room than its glyphs.
export function subsetFont(bytes, codes, { fontNumber = 0, layout = true } = {}) {
  const dir = mkdtempSync(path.join(tmpdir(), 'tiltstreak-font-'));
  try {
    const from = path.join(dir, 'font');
    const to = path.join(dir, 'subset');
    const unicodes = path.join(dir, 'unicodes.txt');
    writeFileSync(from, bytes);
    writeFileSync(unicodes, unicodeRanges(codes));
    try {
      execFileSync('pyftsubset', [from, `--unicodes-file=${unicodes}`, `--output-file=${to}`,
        `--font-number=${fontNumber}`, ...(layout ? [] : ['--layout-features=']),
        '--notdef-outline', '--no-hinting', '--desubroutinize', '--drop-tables+=FFTM'],
      { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (error) {
      const reason = error.code === 'ENOENT' ? 'pyftsubset is missing (scripts/install-deps installs fonttools)'
        : String(error.stderr ?? error.message).trim();
      throw new Error(`cannot subset a font: ${reason}`);
    }
    return readFileSync(to);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
