// The web build played by touch in headless Chromium: the menu draws, a difficulty is picked
// and kept across a reload, the intro is skipped, the stick walks the player to the bedroom
// door and its prompt opens it, a drag turns the view, pause and resume.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openGame, url } from './browser.mjs';

test('the web build plays by touch', { timeout: 480000 }, async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const game = await openGame(browser);

  await t.test('the menu draws with no GL error', async () => {
    await game.frames(10);
    assert.equal(await game.query('glerrors'), '0');
    const shot = await game.page.screenshot({ encoding: 'base64', type: 'png' });
    assert.ok(shot.length > 5000, 'the menu screenshot is empty');
    assert.deepEqual(game.problems, []);
  });

  await t.test('PLAY, a difficulty by touch, START, Skip', async () => {
    await game.tap('PlayButton');
    // The first tap took the page to full screen and let the sound start.
    assert.notEqual(await game.page.evaluate(() => document.fullscreenElement), null);
    const sound = await game.page.evaluate(() => lhPage.audioContexts().map((c) => c.state));
    assert.ok(sound.length > 0 && sound.every((s) => s === 'running'), `sound is ${sound}`);
    await game.waitFor('active Toggles', 'true');
    await game.tap('DifficultyDropdown');
    await game.tap('DifficultyDropdown List/Options/Item 5');  // Practice: no chasers
    await game.waitFor('setting Difficulty', '4');
    await game.tap('StartButton');
    await game.waitFor('scene', 'Intro', 30000);
    await game.waitFor('active SkipButton', 'true', 30000);
    await game.tap('SkipButton');
    await game.waitFor('scene', 'House', 60000);
  });

  await t.test('two fingers at once: he walks on the stick while a drag turns him', async () => {
    // The opening camera hands over the controls: the stick shows.
    await game.waitFor('active Joystick', 'true', 90000);
    const stick = await game.centre('Joystick');
    const field = await game.centre('TouchField', 0.8, 0.3);
    const start = await game.pose('Player');
    await game.touch('touchStart', [{ ...stick, id: 1 }]);
    const ahead = { x: stick.x, y: stick.y - 70, id: 1 };
    await game.touch('touchMove', [ahead]);
    await game.touch('touchStart', [ahead, { ...field, id: 0 }]);
    for (let i = 1; i <= 8; ++i) {
      await game.touch('touchMove', [ahead, { x: field.x - 2 * i, y: field.y, id: 0 }]);
      await game.frames(1);
    }
    await game.touch('touchEnd', []);
    const end = await game.pose('Player');
    assert.ok(Math.hypot(end.x - start.x, end.z - start.z) > 0.2, 'the stick did not walk him');
    assert.notEqual(end.angle.toFixed(1), start.angle.toFixed(1), 'the drag did not turn him');
  });

  await t.test('the stick walks him to the bedroom door and its prompt opens it', async () => {
    await game.waitFor('Door8.Door.doorOpen', 'false');
    // The look field's upper right, clear of the prompts beside the crosshair.
    const field = await game.centre('TouchField', 0.8, 0.3);
    const stick = await game.centre('Joystick');
    // Turn towards the door's leaf and walk on a little, again and again, until its prompt
    // shows while he stands.
    const prompt = async () => (await game.query('active DoorButton8')) === 'true';
    let shown = false;
    for (let round = 0; round < 16 && !shown; ++round) {
      await game.turnTowards('Door8Leaf', field);
      if ((shown = await prompt())) break;
      await game.touch('touchStart', [{ ...stick, id: 1 }]);
      await game.touch('touchMove', [{ x: stick.x, y: stick.y - 70, id: 1 }]);
      await game.frames(2);
      await game.touch('touchEnd', []);
      await game.frames(3);
      shown = await prompt();
    }
    assert.ok(shown, `no door prompt; he stands at ${await game.query('transform Player')}`);
    await game.tap('DoorButton8');
    await game.waitFor('Door8.Door.doorOpen', 'true');
  });

  await t.test('a drag on the look field turns the view', async () => {
    const facing = async () => (await game.pose('Player')).angle.toFixed(2);
    const pitch = () => game.query('Player.CharacterControl.rotationX');
    const field = await game.centre('TouchField', 0.8, 0.3);
    const [turn, tilt] = [await facing(), await pitch()];
    await game.drag(field, -200, 0, 8);
    assert.notEqual(await facing(), turn, 'a sideways drag did not turn him');
    await game.drag(field, 0, -60, 6);
    const up = await pitch();
    await game.drag(field, 0, 120, 6);
    assert.ok(up !== tilt || (await pitch()) !== up, 'drags up and down did not tilt the view');
  });

  await t.test('a hidden page stops the game and its sound', async () => {
    const other = await game.page.browser().newPage();
    await other.bringToFront();
    await new Promise((r) => setTimeout(r, 1500));
    const t0 = Number(await game.query('time'));
    const states = await game.page.evaluate(() => lhPage.audioContexts().map((c) => c.state));
    await new Promise((r) => setTimeout(r, 1500));
    assert.equal(Number(await game.query('time')), t0, 'the game clock ran while hidden');
    assert.ok(states.every((s) => s !== 'running'), `sound still ${states}`);
    await other.close();
    await game.page.bringToFront();
    await game.frames(3);
    assert.ok(Number(await game.query('time')) > t0, 'the game did not go on once shown');
  });

  await t.test('pause and resume', async () => {
    await game.tap('SettingsButton');
    await game.waitFor('active PauseMenu', 'true');
    await game.tap('ResumeButton');
    await game.waitFor('active PauseMenu', 'false');
  });

  await t.test('the chosen difficulty is still there after a reload', async () => {
    await game.reload();
    assert.equal(await game.query('setting Difficulty'), '4');
    assert.equal(await game.query('glerrors'), '0');
  });

  await t.test('installed, it plays offline', async () => {
    const installable = await game.page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      return Boolean(reg.active) && manifest.display === 'fullscreen' && manifest.icons.length > 0;
    });
    assert.ok(installable, 'no active offline worker or no manifest');
    await game.page.setOfflineMode(true);
    try {
      await game.reload();
      assert.equal(await game.query('setting Difficulty'), '4');
    } finally {
      await game.page.setOfflineMode(false);
    }
  });

  await t.test('a credits link opens a tab from the tap', async () => {
    await game.tap('CreditsButton');
    const browser = game.page.browser();
    const opened = browser.waitForTarget((t) => /^https?:/.test(t.url()) && !t.url().startsWith(url),
                                         { timeout: 10000 });
    // The new tab comes to the front and hides the game's page, whose frames stop: lift the
    // finger without waiting for frames after it.
    const link = await game.centre('ChannelButton');
    await game.touch('touchStart', [link]);
    await game.frames(2);
    await game.touch('touchEnd', []);
    await opened;
    for (const p of await game.page.browser().pages()) if (p !== game.page) await p.close();
    await game.page.bringToFront();
    await game.tap('CloseButton');
  });

  await t.test('QUIT ends the game and says the tab can be closed', async () => {
    await game.tap('QuitButton');
    await game.page.waitForFunction(
        () => /close this tab/.test(document.getElementById('note').textContent), { timeout: 10000 });
    assert.equal(await game.page.evaluate(() => document.fullscreenElement), null);
  });
});
