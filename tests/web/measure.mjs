// Figures of the web build, by hand (not a test): the first frame of the menu and of the house,
// and the house's frame time at each quality, in headed Chromium drawing WebGL2 on Mesa's
// llvmpipe (run it under Xvfb), at 1280x720.
//   xvfb-run -a -s "-screen 0 1280x720x24" env LH_WEB_URL=http://127.0.0.1:PORT/ \
//     NODE_PATH=~/.cache/lockhouse-web/node/node_modules node tests/web/measure.mjs [FRAMES]
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Game } from './browser.mjs';

const require = createRequire(join(process.env.NODE_PATH ?? '.', 'x.js'));
const puppeteer = require('puppeteer-core');
const url = process.env.LH_WEB_URL ?? 'http://127.0.0.1:8080/';
const frames = Number(process.argv[2] ?? 300);

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const p90 = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length * 0.9)];

async function run(quality) {
  const profile = mkdtempSync(join(tmpdir(), 'lh-measure-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: false, userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=gl', '--ignore-gpu-blocklist', '--window-size=1280,720',
           '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', '--disable-background-networking'],
    defaultViewport: { width: 1280, height: 720, hasTouch: true },
  });
  try {
    const page = (await browser.pages())[0];
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    const game = new Game(page, cdp, []);
    await game.waitFor('scene', 'Menu', 60000);
    await game.frames(1);
    const menuMs = Date.now() - t0;
    await game.tap('PlayButton');
    await game.tap('DifficultyDropdown');
    await game.tap('DifficultyDropdown List/Options/Item 5');
    await game.tap('QualityDropdown');
    await game.tap(`QualityDropdown List/Options/Item ${quality}`);
    await game.tap('StartButton');
    await game.waitFor('active SkipButton', 'true', 30000);
    const t1 = Date.now();
    await game.tap('SkipButton');
    await game.waitFor('scene', 'House', 60000);
    await game.frames(1);
    const houseMs = Date.now() - t1;
    await game.waitFor('active Joystick', 'true', 90000);
    const times = await page.evaluate((n) => new Promise((done) => {
      const out = [];
      let last = performance.now();
      const step = (now) => {
        out.push(now - last);
        last = now;
        if (out.length < n) requestAnimationFrame(step); else done(out.slice(10));
      };
      requestAnimationFrame(step);
    }), frames);
    const name = ['low', 'medium', 'high'][quality];
    console.log(`${name.padEnd(7)} menu first frame ${menuMs} ms, house first frame ${houseMs} ms ` +
                `after Skip; house frame median ${median(times).toFixed(1)} ms, p90 ${p90(times).toFixed(1)} ms`);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

for (const q of [1, 0]) await run(q);
