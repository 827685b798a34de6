// Takes the README's picture of the page: stage 1 just started, in the
// browser window as a player sees it.
//
// usage: node page_picture.js PAGE_FOLDER OUTPUT.png
'use strict';

const path = require('path');
const { servePage, launchChromium, openPage } = require('./page_harness');

async function main() {
  const server = await servePage(path.resolve(process.argv[2]));
  const browser = await launchChromium();
  const page = await openPage(browser, server.url);
  await page.keyboard.press('Enter');
  await page.waitForFunction('window.tumbix.state === 1');
  // Let the ball land and the camera settle.
  await page.waitForFunction('window.tumbix.ticks > 200');
  const main = await page.$('main');
  await main.screenshot({ path: process.argv[3] });
  await browser.close();
  server.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
