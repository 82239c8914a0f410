// Reading 8-bit RGB and RGBA PNG files (as the Linux window's pictures and
// Chromium's screenshots are) into rows of 0xRRGGBB numbers.

import zlib from 'node:zlib';

export function decodePng(bytes) {
  let position = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const compressed = [];
  while (position < bytes.length) {
    const length = bytes.readUInt32BE(position);
    const type = bytes.toString('latin1', position + 4, position + 8);
    const body = bytes.subarray(position + 8, position + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colourType, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || ![2, 6].includes(colourType))
        throw new Error('only 8-bit, non-interlaced RGB or RGBA pictures');
      channels = colourType === 2 ? 3 : 4;
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    position += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const pixels = new Uint32Array(width * height);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? line[x - channels] : 0;
      const up = previous[x];
      const upLeft = x >= channels ? previous[x - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const estimate = left + up - upLeft;
        const [a, b, c] = [Math.abs(estimate - left), Math.abs(estimate - up), Math.abs(estimate - upLeft)];
        add = a <= b && a <= c ? left : b <= c ? up : upLeft;
      }
      line[x] = (line[x] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      const at = x * channels;
      pixels[y * width + x] = (line[at] << 16) | (line[at + 1] << 8) | line[at + 2];
    }
    previous = line;
  }
  return { width, height, at: (x, y) => pixels[y * width + x] };
}

// A built-in picture's own pixels, decoded by the browser, as
// { width, height, words } with 0xRRGGBB numbers. The page hands its RGBA
// bytes over in base64: as a list of half a million numbers they took
// Playwright three seconds to pass.
export async function pagePicturePixels(evaluate, file) {
  const { width, height, rgba } = await evaluate(async (wanted) => {
    const base64 = document.querySelector(`script[data-picture="${wanted}"]`).textContent.trim();
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    const data = canvas.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: bitmap.width, height: bitmap.height, rgba: btoa(binary) };
  }, file);
  const bytes = Buffer.from(rgba, 'base64');
  const words = new Uint32Array(width * height);
  for (let i = 0; i < words.length; ++i) words[i] = (bytes[4 * i] << 16) | (bytes[4 * i + 1] << 8) | bytes[4 * i + 2];
  return { width, height, words };
}

// How many pixels of two pictures differ, and within which box; a picture
// of another size differs everywhere.
export function differences(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    return { count: Math.max(a.width * a.height, b.width * b.height), box: { width: b.width, height: b.height } };
  let count = 0;
  let box = null;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x)
      if (a.at(x, y) !== b.at(x, y)) {
        ++count;
        box = box ? { left: Math.min(box.left, x), top: Math.min(box.top, y), right: Math.max(box.right, x),
          bottom: Math.max(box.bottom, y) } : { left: x, top: y, right: x, bottom: y };
      }
  return { count, box };
}
