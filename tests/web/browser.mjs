// What the browser tests share: headless Chromium on SwiftShader's WebGL2, the game page,
// fingers through the DevTools protocol (SDL turns them into finger events, as on a phone),
// and read-only questions to the running game (lh_web_query, lh_web_control_rect).
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';

const require = createRequire(join(process.env.NODE_PATH ?? '.', 'x.js'));
const puppeteer = require('puppeteer-core');

export const url = process.env.LH_WEB_URL ?? 'http://127.0.0.1:8080/';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'lh-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           // A phone's rule: no sound before a gesture. (Puppeteer's evaluate counts as one,
           // so the tests cannot see the silence before the first tap, only the sound after.)
           '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required',
           '--window-size=800,400',
           // Nothing leaves the machine: every name but the local server's fails to resolve
           // (a credits link opens its tab, which then loads nothing).
           '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
           '--disable-background-networking', '--disable-component-update', '--no-pings'],
    // A phone held sideways (SwiftShader at a desktop size is so slow that the browser stops
    // sending touch moves to a page that busy).
    defaultViewport: { width: 800, height: 400, deviceScaleFactor: 1, hasTouch: true,
                       isMobile: false, isLandscape: true },
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Opens the game and waits for the menu; `problems` collects page errors and GL warnings.
export async function openGame(browser) {
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    const t = m.text();
    if (/GL_INVALID|WebGL: |error/i.test(t) && !/favicon/.test(t)) problems.push(`console: ${t}`);
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.goto(url, { waitUntil: 'load' });
  const game = new Game(page, cdp, problems);
  await game.waitFor('scene', 'Menu', 60000);
  return game;
}

export class Game {
  constructor(page, cdp, problems) {
    this.page = page;
    this.cdp = cdp;
    this.problems = problems;
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.waitFor('scene', 'Menu', 60000);
  }

  query(q) {
    return this.page.evaluate(
      (q) => (typeof Module !== 'undefined' && Module.calledRun
                  ? Module.ccall('lh_web_query', 'string', ['string'], [q]) : 'error: loading'),
      q);
  }

  async waitFor(q, want, ms = 20000) {
    const end = Date.now() + ms;
    let got;
    while (Date.now() < end) {
      got = await this.query(q);
      if (got === String(want)) return got;
      await sleep(100);
    }
    assert.fail(`${q} is '${got}' after ${ms} ms, not '${want}'`);
  }

  // Waits for the game to run `n` more animation frames.
  frames(n) {
    return this.page.evaluate(
      (n) => new Promise((done) => {
        let left = n;
        const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }),
      n);
  }

  // A point of a control in page pixels, as fractions of its rectangle from its top-left
  // corner (the centre by default); fails when it is missing or inactive.
  async centre(name, fx = 0.5, fy = 0.5) {
    assert.equal(await this.query(`active ${name}`), 'true', `${name} is not shown`);
    const r = await this.page.evaluate(
      (n) => Module.ccall('lh_web_control_rect', 'string', ['string'], [n]), name);
    assert.ok(r, `${name} has no rectangle on the screen`);
    const [x, y, w, h] = r.split(' ').map(Number);
    return { x: x + w * fx, y: y + h * fy };
  }

  async touch(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id ?? 0, radiusX: 4, radiusY: 4 })),
    });
  }

  // A finger down on the control's centre, held for a frame or two, then lifted.
  async tap(name) {
    const c = await this.centre(name);
    await this.touch('touchStart', [c]);
    await this.frames(2);
    await this.touch('touchEnd', []);
    await this.frames(2);
  }

  // World position (x, z) and facing angle (degrees in the floor plane) of an object.
  async pose(name) {
    const v = (await this.query(`transform ${name}`)).split(' ').map(Number);
    assert.equal(v.length, 5, `${name} has no transform`);
    return { x: v[0], z: v[2], angle: (Math.atan2(v[4], v[3]) * 180) / Math.PI };
  }

  // Turns the player towards an object with drags on the look field, as a player would:
  // a short drag first to learn how far a pixel turns, then drags that close the gap.
  async turnTowards(target, field) {
    const wrap = (a) => ((a + 540) % 360) - 180;
    const gap = async () => {
      const me = await this.pose('Player');
      const to = await this.pose(target);
      return wrap((Math.atan2(to.z - me.z, to.x - me.x) * 180) / Math.PI - me.angle);
    };
    const before = (await this.pose('Player')).angle;
    await this.drag(field, 10, 0, 2);
    const perPixel = wrap((await this.pose('Player')).angle - before) / 10;
    assert.ok(Math.abs(perPixel) > 0.01, 'a drag on the look field does not turn him');
    for (let i = 0; i < 6; ++i) {
      const g = await gap();
      if (Math.abs(g) < 3) return;
      await this.drag(field, Math.max(-300, Math.min(300, g / perPixel)), 0, 6);
    }
  }

  // One finger dragged from `from` by (dx, dy) in `steps` moves, a frame apart.
  async drag(from, dx, dy, steps = 8, id = 0) {
    await this.touch('touchStart', [{ ...from, id }]);
    for (let i = 1; i <= steps; ++i) {
      await this.touch('touchMove', [{ x: from.x + (dx * i) / steps, y: from.y + (dy * i) / steps, id }]);
      await this.frames(1);
    }
    await this.touch('touchEnd', []);
    await this.frames(1);
  }
}
