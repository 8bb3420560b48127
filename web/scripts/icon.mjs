// Draws the page icon: the house mark (copper roof and walls, white door frame)
// on a forest-green square with rounded corners, written as a PNG with no
// dependencies so the build needs nothing but Node.
import { deflateSync } from 'node:zlib';

const GREEN = [0x0b, 0x4a, 0x38];
const COPPER = [0xc9, 0x80, 0x3e];
const WHITE = [0xff, 0xff, 0xff];

// The house mark in its 32-unit box: walls under a pitched roof, and a door frame with a centre line.
const WALLS_AND_ROOF = [[5, 14], [16, 5], [27, 14], [27, 27], [5, 27], [5, 14]];
const DOOR = [[13, 27], [13, 19], [19, 19], [19, 27]];
const DOOR_CENTRE = [[16, 19], [16, 27]];

function distanceToSegment(px, py, [ax, ay], [bx, by]) {
  const dx = bx - ax, dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

function nearPolyline(px, py, points, halfWidth) {
  for (let i = 1; i < points.length; i++) {
    if (distanceToSegment(px, py, points[i - 1], points[i]) <= halfWidth) return true;
  }
  return false;
}

function insideRoundedSquare(x, y, size, radius) {
  const cx = Math.min(Math.max(x, radius), size - radius);
  const cy = Math.min(Math.max(y, radius), size - radius);
  return Math.hypot(x - cx, y - cy) <= radius;
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

export function drawIcon(size = 1024) {
  const scale = size / 32;
  const rows = Buffer.alloc((size * 4 + 1) * size);
  for (let y = 0; y < size; y++) {
    const row = y * (size * 4 + 1);
    rows[row] = 0; // no filter
    for (let x = 0; x < size; x++) {
      const u = (x + 0.5) / scale, v = (y + 0.5) / scale;
      let colour = null;
      if (insideRoundedSquare(x + 0.5, y + 0.5, size, size * 0.2)) {
        colour = GREEN;
        if (nearPolyline(u, v, WALLS_AND_ROOF, 1.1)) colour = COPPER;
        if (nearPolyline(u, v, DOOR, 0.9) || nearPolyline(u, v, DOOR_CENTRE, 0.6)) colour = WHITE;
      }
      const at = row + 1 + x * 4;
      if (colour) {
        rows[at] = colour[0]; rows[at + 1] = colour[1]; rows[at + 2] = colour[2]; rows[at + 3] = 255;
      }
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; header[9] = 6; // 8-bit RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
