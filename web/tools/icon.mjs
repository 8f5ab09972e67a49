// Draws the home-screen icon (the player's round face on the field's orange) and encodes it as
// PNG, so the bundle carries no image made elsewhere. The face keeps inside the middle 60%,
// which survives any mask a launcher cuts from a "maskable" icon.
import { deflateSync } from 'node:zlib';

const field = [255, 159, 90];
const body = [246, 104, 94];
const ink = [42, 45, 64];

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

/// PNG bytes of `rgba` (width x height, 4 bytes a pixel, rows from the top).
export function encodePng(width, height, rgba) {
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) {
    rows[y * (width * 4 + 1)] = 0;
    rgba.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// Coverage of a pixel by a shape whose signed distance (pixels, negative inside) is `d`.
const cover = (d) => Math.max(0, Math.min(1, 0.5 - d));

/// The icon as PNG bytes, `size` pixels square. Without the field (`{ field: false }`) the face
/// stands on a clear background: the foreground layer of an adaptive launcher icon.
export function drawIcon(size, { field: withField = true } = {}) {
  const rgba = Buffer.alloc(size * size * 4);
  const centre = size / 2;
  const radius = size * 0.28;
  const outline = size * 0.025;
  const eyeRadius = size * 0.03;
  const eyes = [[centre - size * 0.09, centre - size * 0.03], [centre + size * 0.09, centre - size * 0.03]];
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const px = x + 0.5;
      const py = y + 0.5;
      const fromCentre = Math.hypot(px - centre, py - centre);
      let colour = field;
      let alpha = withField ? 1 : 0;
      // An opaque shape covering `amount` of the pixel, laid over what is there.
      const blend = (over, amount) => {
        const next = amount + alpha * (1 - amount);
        if (next > 0) colour = colour.map((c, i) => (over[i] * amount + c * alpha * (1 - amount)) / next);
        alpha = next;
      };
      blend(ink, cover(fromCentre - radius));
      blend(body, cover(fromCentre - (radius - outline)));
      for (const [ex, ey] of eyes) blend(ink, cover(Math.hypot(px - ex, py - ey) - eyeRadius));
      // The smile: a ring segment below the centre.
      const smileRadius = size * 0.1;
      const smileCentreY = centre + size * 0.02;
      if (py > smileCentreY + size * 0.03) {
        const ring = Math.abs(Math.hypot(px - centre, py - smileCentreY) - smileRadius) - size * 0.014;
        blend(ink, cover(ring));
      }
      rgba.set([...colour.map(Math.round), Math.round(alpha * 255)], (y * size + x) * 4);
    }
  }
  return encodePng(size, size, rgba);
}
