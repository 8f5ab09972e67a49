// Writes the launcher icons into an Android resource folder: the whole icon at the five standard
// densities (48 dp, for Android 7) and the face alone on a clear background at 108 dp, the
// foreground layer of the adaptive icon that Android 8 and later mask to the launcher's shape.
// Usage: node icons.mjs RES_DIR
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { drawIcon } from '../../web/tools/icon.mjs';

const densities = { mdpi: 1, hdpi: 1.5, xhdpi: 2, xxhdpi: 3, xxxhdpi: 4 };

const res = process.argv[2];
if (!res) {
  console.error('usage: icons.mjs RES_DIR');
  process.exit(2);
}
for (const [name, scale] of Object.entries(densities)) {
  const dir = path.join(res, `mipmap-${name}`);
  mkdirSync(dir, { recursive: true });
  writeFileSync(path.join(dir, 'ic_launcher.png'), drawIcon(48 * scale));
  writeFileSync(path.join(dir, 'ic_launcher_foreground.png'), drawIcon(108 * scale, { field: false }));
}
