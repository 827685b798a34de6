// Compares the page's pictures of the frame benchmark's scenes with the
// desktop's, pixel by pixel.
'use strict';

const fs = require('fs');

// A binary PPM (P6) as the frame benchmark writes it.
function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) {
    throw new Error(`${file} is not a binary PPM`);
  }
  return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
}

// How far apart two pictures of one size are: the share of pixels whose
// largest channel difference is above the threshold, and the largest
// difference of all.
function compare(rgba, ppm, threshold) {
  let far = 0;
  let largest = 0;
  const pixels = ppm.width * ppm.height;
  for (let p = 0; p < pixels; p++) {
    let difference = 0;
    for (let c = 0; c < 3; c++) {
      difference = Math.max(difference, Math.abs(rgba[p * 4 + c] - ppm.rgb[p * 3 + c]));
    }
    far += difference > threshold ? 1 : 0;
    largest = Math.max(largest, difference);
  }
  return { farShare: far / pixels, largest };
}

module.exports = { readPpm, compare };
