// The page on a phone in headless chromium, a 375x667 window with touch:
// the buttons lie under the canvas, or beside it on its side; a tap
// starts, swipes walk stage 1 to its goal, the buttons undo and restart,
// two fingers turn, tilt and zoom the camera and a long press opens the
// menu.
//
// usage: node --test touch_test.js   with TUMBIX_PAGE (the built page's folder)
'use strict';

const assert = require('assert');
const { before, describe, it } = require('node:test');
const { pageForTests } = require('./page_harness');

const PAGE = process.env.TUMBIX_PAGE;
const PHONE = { width: 375, height: 667, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const STAGE = 1;
// Stage 1 is won by walking this many cells away from the camera.
const FIRST_STAGE_STEPS = 11;

function waitFor(page, condition, timeout = 30000) {
  return page.waitForFunction(condition, { timeout, polling: 50 });
}

function ballCell(page) {
  return page.evaluate(() => Module._tumbixBallCell());
}

async function waitTicks(page, count) {
  const end = await page.evaluate((count) => Module._tumbixTicks() + count, count);
  await waitFor(page, `Module._tumbixTicks() >= ${end}`);
}

// Fingers on the screen through the browser's own touch input, in CSS
// pixels of the window: each step gives every finger's place, none when all
// are lifted, or a number of milliseconds to hold them where they are.
async function touch(page, steps) {
  const client = await page.createCDPSession();
  let down = 0;
  for (const points of steps) {
    if (typeof points === 'number') {
      await new Promise((resolve) => setTimeout(resolve, points));
      continue;
    }
    const touchPoints = points.map(([x, y], id) => ({ x, y, id }));
    const type = points.length === 0 ? 'touchEnd' : down === 0 ? 'touchStart' : 'touchMove';
    await client.send('Input.dispatchTouchEvent', { type, touchPoints });
    down = points.length;
  }
  await client.detach();
}

// The middle of the canvas as it shows.
function canvasMiddle(page) {
  return page.$eval('#canvas', (canvas) => {
    const box = canvas.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  });
}

// One finger drawn 80 pixels up, down, left or right from the middle.
async function swipe(page, way) {
  const [x, y] = await canvasMiddle(page);
  const [dx, dy] = { up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0] }[way];
  const steps = [1, 2, 3, 4].map((n) => [[x + dx * 20 * n, y + dy * 20 * n]]);
  await touch(page, [[[x, y]], ...steps, []]);
}

// A swipe, then the ball's walk to its rest on the next cell.
async function walk(page, way) {
  const before = await ballCell(page);
  await swipe(page, way);
  await waitFor(page, `Module._tumbixBallCell() !== ${before}`);
  await waitTicks(page, 60);
  return ballCell(page);
}

describe('the page on a phone', () => {
  const opened = pageForTests(PAGE, PHONE);
  let page;
  before(() => {
    page = opened.page;
  });

  it('shows the buttons under the canvas, or beside it on a phone on its side', async () => {
    const sides = [
      { window: PHONE, beside: false },
      { window: { ...PHONE, width: PHONE.height, height: PHONE.width }, beside: true },
    ];
    for (const side of sides) {
      await page.setViewport(side.window);
      await waitFor(page, `window.innerWidth === ${side.window.width}`);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const boxes = await page.evaluate(() => {
        const rect = (element) => element.getBoundingClientRect().toJSON();
        return { canvas: rect(document.getElementById('canvas')),
          buttons: [...document.querySelectorAll('#touch-buttons button')].map(rect) };
      });
      const label = JSON.stringify({ side, boxes });
      assert.strictEqual(boxes.buttons.length, 5, label);
      for (const button of boxes.buttons) {
        const clear = side.beside ? button.left >= boxes.canvas.right : button.top >= boxes.canvas.bottom;
        assert.ok(clear && button.right <= side.window.width && button.bottom <= side.window.height, label);
        assert.ok(button.height >= 44 && button.width >= 44, label);
      }
    }
    await page.setViewport(PHONE);
    await waitFor(page, `window.innerWidth === ${PHONE.width}`);
  });

  it('starts stage 1 on a tap and walks it to its goal with swipes', async () => {
    const [x, y] = await canvasMiddle(page);
    await touch(page, [[[x, y]], []]);
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 1`);
    await waitTicks(page, 30);
    for (let step = 0; step < FIRST_STAGE_STEPS; step++) {
      await walk(page, 'up');
    }
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 2`);
    assert.deepStrictEqual(page.tumbixErrors, []);
  });

  it('takes a swipe back with the undo button and starts again with the restart button', async () => {
    await waitTicks(page, 30);
    const start = await ballCell(page);
    const walked = await walk(page, 'up');
    assert.notStrictEqual(walked, start);
    await page.tap('#touch-buttons button[data-key="u"]');
    await waitFor(page, `Module._tumbixBallCell() === ${start}`);
    await walk(page, 'up');
    await walk(page, 'up');
    await page.tap('#touch-buttons button[data-key="r"]');
    await waitFor(page, `Module._tumbixBallCell() === ${start}`);
  });

  it('brings the camera nearer as two fingers spread and farther as they close', async () => {
    const [x, y] = await canvasMiddle(page);
    const distance = await page.evaluate(() => Module._tumbixCameraDistance());
    const apart = (spread) => [[x - spread, y], [x + spread, y]];
    await touch(page, [apart(20), apart(40), apart(60), apart(80), []]);
    const nearer = await page.evaluate(() => Module._tumbixCameraDistance());
    assert.ok(nearer < distance, `${distance} -> ${nearer}`);
    await touch(page, [apart(80), apart(50), apart(20), []]);
    assert.ok(await page.evaluate(() => Module._tumbixCameraDistance()) > nearer);
  });

  it('turns the camera as two fingers are drawn across and tilts it as they are drawn down', async () => {
    const [x, y] = await canvasMiddle(page);
    const camera = () => page.evaluate(() => ({ yaw: Module._tumbixCameraYaw(), pitch: Module._tumbixCameraPitch() }));
    const pair = (dx, dy) => [[x - 40 + dx, y + dy], [x + 40 + dx, y + dy]];
    const start = await camera();
    await touch(page, [pair(0, 0), pair(20, 0), pair(40, 0), pair(60, 0), []]);
    const turned = await camera();
    assert.ok(turned.yaw > start.yaw && turned.pitch === start.pitch, JSON.stringify({ start, turned }));
    await touch(page, [pair(0, 0), pair(0, 20), pair(0, 40), []]);
    const tilted = await camera();
    assert.ok(tilted.pitch !== turned.pitch && tilted.yaw === turned.yaw, JSON.stringify({ turned, tilted }));
  });

  it('opens the menu on a long press', async () => {
    const [x, y] = await canvasMiddle(page);
    await touch(page, [[[x, y]], 800, []]);
    assert.ok(await page.$eval('#menu', (menu) => !menu.hidden));
  });
});
