// The web board in a real browser: Debian's chromium, headless, against the real plimbury-score on a
// free loopback port. Usage: node board.test.js <plimbury-score> <folder for the screenshots>
// Exits 77 (skipped) when chromium or the npm packages are missing.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const CHROMIUM = process.env.PLIMBURY_CHROMIUM || '/usr/bin/chromium';
const SKIP = 77;

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(SKIP);
}

let chromium;
try {
  ({ chromium } = require('playwright-core'));
} catch {
  skip('playwright-core is not installed (bash scripts/deps.sh)');
}
if (!fs.existsSync(CHROMIUM)) skip(`${CHROMIUM} is missing`);

const [serverProgram, shotFolder] = process.argv.slice(2);
if (!serverProgram || !shotFolder) {
  console.error('usage: node board.test.js <plimbury-score> <screenshot folder>');
  process.exit(2);
}

// Starts the server on port 0 and reads the port from its first line.
function startServer(folder) {
  const child = spawn(serverProgram, ['--port', '0', '--db', path.join(folder, 'scores.db'), '--rate-limit', '0'],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  child.stderr.on('data', (chunk) => { log += chunk; });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error(`no listening line; log:\n${log}`)), 15000);
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /listening on ([\d.]+):(\d+)/.exec(out);
      if (match) {
        clearTimeout(timer);
        resolve({ child, base: `http://${match[1]}:${match[2]}`, log: () => log });
      }
    });
    child.on('exit', (code) => reject(new Error(`the server left with ${code}; log:\n${log}`)));
  });
}

async function stopServer(server) {
  if (server.child.exitCode !== null) return;
  const exited = new Promise((resolve) => server.child.once('exit', resolve));
  server.child.kill('SIGTERM');
  await exited;
}

async function post(base, fields) {
  const reply = await fetch(`${base}/PostScoreQZ.php`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams({ table: 'usePlimbury', avatar: 'Null', win: '0', lose: '0', fail: '0', ...fields }),
  });
  assert.equal(await reply.text(), 'Done');
}

// Markup-shaped text a player typed (tags and ";" are cleaned away when stored, but entities without
// their ";" are decoded by browsers): the page must show these very characters.
const MARKUP_NAME = '&ltb&gtbold&lt/b&gt &amp "q" \'y\'';

async function seed(base) {
  await post(base, { idUser: 'p1', name: 'Anna', score: '9000', country: 'VN', win: '4',
                     avatar: `${base}/graph/avatars/3.png` });
  await post(base, { idUser: 'p2', name: MARKUP_NAME, score: '8000', country: 'US', win: '7' });
  await post(base, { idUser: 'p3', name: 'محمد العربي', score: '7000', country: 'SA' });
  await post(base, { idUser: 'p4', name: 'Nguyễn Văn Một Cái Tên Rất Dài Để Thử Cắt Chữ Trên Điện Thoại', score: '6000',
                     country: 'VN', avatar: 'https://elsewhere.example/x.png' });
  await post(base, { idUser: 'p5', name: '山田太郎', score: '5000', country: 'JP', lose: '2' });
}

async function checkEnglish(browser, base, problems) {
  const context = await browser.newContext({ locale: 'en-US', viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  page.on('console', (message) => { if (message.type() === 'error') problems.push(`${message.text()} ${message.location().url}`); });
  const response = await page.goto(`${base}/board`);
  assert.equal(response.status(), 200);
  const policy = response.headers()['content-security-policy'];
  assert.match(policy, /^default-src 'none';/);
  assert.match(policy, /script-src 'self'/);
  assert.ok(policy.includes(`img-src 'self' ${base}`), policy);

  const names = await page.locator('#world .row .name').allTextContents();
  assert.deepEqual(names.slice(0, 3), ['Anna', MARKUP_NAME, 'محمد العربي']);
  assert.equal(names.length, 5);
  assert.equal(await page.locator('#world .name b').count(), 0, 'a player name became markup');
  const scores = await page.locator('#world .row .value').allTextContents();
  assert.deepEqual(scores, ['9000', '8000', '7000', '6000', '5000']);
  // The races: by wins, only those who raced.
  assert.deepEqual(await page.locator('#races .row .name').allTextContents(), [MARKUP_NAME, 'Anna', '山田太郎']);

  // Our own picture loads under the policy; the foreign one is the placeholder.
  const picture = page.locator('#world .row').first().locator('img.avatar');
  await picture.evaluate((img) => img.complete || new Promise((done) => { img.onload = img.onerror = done; }));
  assert.ok(await picture.evaluate((img) => img.naturalWidth) > 0, 'the avatar did not load');
  assert.equal(await page.locator('#world .row').nth(3).locator('img').count(), 0);
  assert.equal(await page.locator('#world .row').nth(3).locator('.avatar.none').count(), 1);
  // The style sheet and the script came through the policy.
  assert.notEqual(await page.locator('header').evaluate((e) => getComputedStyle(e).backgroundColor), 'rgba(0, 0, 0, 0)');
  assert.ok(await page.evaluate(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/board.js'))));
  assert.equal(await page.locator('#world .row').first().locator('.flag').getAttribute('aria-label'), 'VN');

  // A country link leads to that country's board.
  await page.locator('nav a[href="/board/VN"]').click();
  await page.waitForURL(`${base}/board/VN`);
  assert.deepEqual(await page.locator('#country .row .name').allTextContents(),
                   ['Anna', 'Nguyễn Văn Một Cái Tên Rất Dài Để Thử Cắt Chữ Trên Điện Thoại']);
  await page.goto(`${base}/board`);
  await page.screenshot({ path: path.join(shotFolder, 'board-en-desktop.png'), fullPage: true });
  await context.close();
}

async function checkArabic(browser, base, problems) {
  const context = await browser.newContext({ locale: 'ar', viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on('console', (message) => { if (message.type() === 'error') problems.push(`${message.text()} ${message.location().url}`); });
  await page.goto(`${base}/board`);
  assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
  assert.equal(await page.locator('#world h2').textContent(), 'الأفضل في العالم');
  const row = page.locator('#world .row').first();
  assert.equal(await row.evaluate((e) => getComputedStyle(e).direction), 'rtl');
  // Right to left: the rank stands right of the name.
  const rank = await row.locator('.rank').boundingBox();
  const name = await row.locator('.name').boundingBox();
  assert.ok(rank.x > name.x, `rank at ${rank.x}, name at ${name.x}`);
  // Nothing runs off a phone's width.
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
  await page.screenshot({ path: path.join(shotFolder, 'board-ar-phone.png'), fullPage: true });
  await context.close();
}

async function checkWithoutScripts(browser, base) {
  const context = await browser.newContext({ locale: 'vi-VN', javaScriptEnabled: false,
                                             viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  await page.goto(`${base}/board/VN`);
  assert.equal(await page.locator('#country .row').count(), 2);
  assert.equal(await page.locator('#country h2').textContent(), 'TOP QUỐC GIA VN');
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
  await page.screenshot({ path: path.join(shotFolder, 'board-vi-phone.png'), fullPage: true });
  await context.close();
}

async function main() {
  fs.mkdirSync(shotFolder, { recursive: true });
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plimbury-board-'));
  let server;
  let browser;
  try {
    server = await startServer(folder);
    await seed(server.base);
    browser = await chromium.launch({ executablePath: CHROMIUM, headless: true,
                                      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'] });
    const problems = [];
    await checkEnglish(browser, server.base, problems);
    await checkArabic(browser, server.base, problems);
    await checkWithoutScripts(browser, server.base);
    // A policy violation or a missing file shows as a console error.
    assert.deepEqual(problems, []);
    console.log(`ok: board checked in chromium; screenshots in ${shotFolder}`);
  } finally {
    if (browser) await browser.close();
    if (server) await stopServer(server);
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
