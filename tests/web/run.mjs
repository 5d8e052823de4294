// The browser tests, one case a run:  node tests/web/run.mjs CASE DIST_DIR [SHOTS_DIR]
// Each case serves DIST_DIR, plays the game in headless chromium by real touch
// events, and fails with the reason (and the page's last console errors).
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import * as h from "./harness.mjs";

const [caseName, distArg, shotsArg] = process.argv.slice(2);
const dist = path.resolve(distArg || "build-web/dist");
const shots = shotsArg ? path.resolve(shotsArg) : null;

function Figure(line) {
  console.log(line);
}

// A fresh browser and page on `query` (e.g. "?scene=Play9"), after the page
// has drawn its first frame; closes everything afterwards.
async function WithGame(query, body, { rewrite = null, width = 1000, height = 600, scale = 1, profile = null } = {}) {
  const site = await h.Serve(dist, rewrite);
  const browser = await h.Launch({ width, height, scale, profile });
  try {
    const page = await h.Open(browser, site.url + (query || ""));
    await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
    await body(page, browser, site);
  } finally {
    await browser.close();
    await site.close();
  }
}

// The game's error lines (the browser's own notes about touch events it could
// not cancel while dispatching them are not the game's).
async function FinishedErrorFree(page, expected = []) {
  const errors = page.errors.filter((e) => !/^Ignored attempt to cancel a touch/.test(e) && /^error:|page error/.test(e) &&
                                           !expected.some((line) => line.test(e)));
  assert.deepEqual(errors, [], "no error line in the console");
}

const cases = {
  // The page loads, draws the game's first frame under the play picture, and
  // after the first touch the game runs and draws.
  async LoadsAndDraws() {
    await WithGame("?scene=Home", async (page) => {
      const firstFrame = await page.evaluate(() => window.tinydayFirstFrameMs);
      Figure(`web: first drawn frame ${Math.round(firstFrame)} ms after navigation`);
      const status = await h.Status(page);
      assert.equal(status.scene, "Home");
      assert.equal(status.waitingForTouch, true, "the game waits for the first touch");
      if (shots) {
        fs.mkdirSync(shots, { recursive: true });
        await page.screenshot({ path: path.join(shots, "first-frame-play-picture.png") });
      }
      await h.TapPlay(page);
      const at = (await h.Status(page)).frame;
      await h.WaitFor(page, "frames", async () => (await h.Status(page)).frame > at + 30);
      const png = h.DecodePng(await page.screenshot({ type: "png" }));
      assert.ok(h.Colours(png) > 40, `the home screen is drawn (${h.Colours(png)} colours)`);
      await FinishedErrorFree(page);
    });
  },

  // Sound begins only after the first touch: before it the world stands and
  // nothing plays; after it the opening music and voices start.
  async SoundAfterFirstTouch() {
    await WithGame("?scene=HomeLoading", async (page) => {
      await h.Sleep(1500);
      const before = await h.Status(page);
      assert.equal(before.voices, 0, "nothing plays before the first touch");
      assert.equal(before.time, 0, "no game time passes before the first touch");
      assert.equal(before.waitingForTouch, true);
      await h.TapPlay(page);
      await h.WaitFor(page, "a sound to play", async () => (await h.Status(page)).voices > 0, 5);
      const contextAfter = await page.evaluate(() => Module.SDL2?.audioContext?.state ?? "none");
      assert.equal(contextAfter, "running", "the first touch resumed the page's sound");
      await FinishedErrorFree(page);
    });
  },

  // Level 9 from the level select screen to its finish popup, by fingers only.
  async Level9ByTouch() {
    await WithGame("?scene=SelectLevel&unlock-all", async (page) => {
      await h.TapPlay(page);
      await PlayLevel9FromSelect(page);
      await FinishedErrorFree(page);
      if (shots) {
        await h.Sleep(2000);  // the popup grows out of a point
        fs.mkdirSync(shots, { recursive: true });
        await page.screenshot({ path: path.join(shots, "level9-finish-popup.png") });
      }
    });
  },

  // Sound off and a started level survive a reload and a killed tab: the page
  // storage keeps each write before it returns.
  async SettingsSurviveReload() {
    const site = await h.Serve(dist);
    const browser = await h.Launch();
    try {
      let page = await h.Open(browser, site.url + "?scene=Home");
      await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
      await h.TapPlay(page);
      assert.equal(await SettingInt(page, "IsSound"), 0, "sound is on at first");
      await TapObject(page, "SoundFrame/Sound");
      await h.WaitFor(page, "sound off", async () => (await SettingInt(page, "IsSound")) === 1, 5);
      // Start level 3 from the level select screen: that writes its unlock.
      await page.goto(site.url + "?scene=SelectLevel&unlock-all");
      await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
      await page.evaluate(() => {
        for (let n = 2; n <= 10; ++n) localStorage.removeItem("tinyday/settings/i/UnlockLevel" + n);
      });
      await h.TapPlay(page);
      await TapObject(page, "Levels/Level1");
      await h.WaitFor(page, "level 1 starts", async () => (await h.Status(page)).scene !== "SelectLevel", 10);
      // The tab dies without unloading.
      await page.cdp.send("Page.crash").catch(() => {});
      await page.close().catch(() => {});
      page = await h.Open(browser, site.url + "?scene=Home");
      await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
      assert.equal(await SettingInt(page, "IsSound"), 1, "sound off survived");
      assert.equal(await SettingInt(page, "UnlockLevel1"), 1, "the started level survived");
      assert.equal(await SettingInt(page, "UnlockLevel3"), 0);
      await FinishedErrorFree(page);
    } finally {
      await browser.close();
      await site.close();
    }
  },

  // A storage that is refused or holds garbage: an error line, the defaults,
  // and a game that runs on.
  async BrokenStorageFallsBack() {
    await WithGame("?scene=Home", async (page) => {
      await page.evaluate(() => {
        localStorage.setItem("tinyday/settings/i/IsSound", "loud");
      });
      await page.reload({ waitUntil: "load" });
      await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
      await h.TapPlay(page);
      await h.WaitFor(page, "the error line", () => page.errors.some((e) => /IsSound.*not a whole number/.test(e)), 10);
      assert.equal(await SettingInt(page, "IsSound"), 0, "the default holds");
      const at = (await h.Status(page)).frame;
      await h.WaitFor(page, "frames", async () => (await h.Status(page)).frame > at + 30);
    });
    // Full: the browser turns a write down; the value holds for this visit.
    await WithGame("?scene=Home", async (page) => {
      await h.TapPlay(page);
      await page.evaluate(() => {
        Storage.prototype.setItem = function () { throw new DOMException("the quota is used up", "QuotaExceededError"); };
      });
      await TapObject(page, "SoundFrame/Sound");
      await h.WaitFor(page, "the error line", () => page.errors.some((e) => /did not keep "IsSound".*QuotaExceeded/.test(e)), 5);
      assert.equal(await SettingInt(page, "IsSound"), 1, "the visit reads back its own write");
      assert.equal(await page.evaluate(() => localStorage.getItem("tinyday/settings/i/IsSound")), null);
    });
    // Refused: the page's localStorage throws, as in a locked-down private window.
    await WithGame("?scene=Home", async (page) => {
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, "localStorage", { get() { throw new DOMException("denied", "SecurityError"); } });
      });
      await page.reload({ waitUntil: "load" });
      await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
      assert.ok(page.errors.some((e) => /refused its storage/.test(e)), "an error line says the storage is refused");
      await h.TapPlay(page);
      await TapObject(page, "SoundFrame/Sound");
      await h.WaitFor(page, "sound off for this visit", async () => (await SettingInt(page, "IsSound")) === 1, 5);
    });
  },

  // Hidden, the game stands (no time, no sound); shown, it goes on where it was.
  async HiddenPageResumes() {
    await WithGame("?scene=Play9", async (page) => {
      await h.TapPlay(page);
      await h.Sleep(1500);
      await SetHidden(page, true);
      const held = await h.Status(page);
      assert.equal(held.suspended, true, "a hidden page holds the game");
      await h.Sleep(1500);
      const still = await h.Status(page);
      assert.equal(still.time, held.time, "no game time passes while hidden");
      await SetHidden(page, false);
      await h.Sleep(1000);
      const after = await h.Status(page);
      assert.equal(after.suspended, false);
      assert.ok(after.time > held.time && after.time < held.time + 1.5,
                `the game goes on from where it stood (${held.time} -> ${after.time})`);
      await FinishedErrorFree(page);
    });
  },

  // The back gesture and Escape open the quit dialog; its quit goes home.
  async BackOpensQuitDialog() {
    await WithGame("?scene=Play9", async (page) => {
      await h.TapPlay(page);
      await h.Sleep(500);
      await page.evaluate(() => history.back());
      await h.WaitFor(page, "the quit dialog", async () => (await h.Find(page, "Level/QuitDialog/Dialog")).active, 5);
      assert.equal((await h.Status(page)).timeScale, 0, "the dialog pauses the game");
      await TapObject(page, "Level/QuitDialog/Dialog/Panel/Continue");
      await h.WaitFor(page, "the dialog closes", async () => !(await h.Find(page, "Level/QuitDialog/Dialog")).active, 5);
      await page.keyboard.press("Escape");
      await h.WaitFor(page, "the quit dialog (Escape)", async () => (await h.Find(page, "Level/QuitDialog/Dialog")).active, 5);
      await TapObject(page, "Level/QuitDialog/Dialog/Panel/Quit");
      await h.WaitFor(page, "home", async () => (await h.Status(page)).scene === "Home", 10);
      await FinishedErrorFree(page);
    });
  },

  // A missing image and a truncated one: an error line each in the console,
  // and a game that still loads its scenes and runs.
  async BrokenAssetKeepsRunning() {
    // At 1000 x 600 a background is read from its small file, so that is the one cut short.
    const missing = "/gen/images/bg/home.png", truncated = "/gen/images/bg/select_level.small.png";
    const rewrite = (name, bytes) => {
      if (name !== "game-data.js") return null;
      // The package's file table: {"filename": "/gen/images/...png", "start": S, "end": E}.
      let text = bytes.toString("utf8");
      const entry = (file) => text.match(new RegExp(`\\{"filename": "${file}", "start": (\\d+), "end": (\\d+)\\}`));
      const gone = entry(missing), cut = entry(truncated);
      assert.ok(gone && cut, "the package lists both images");
      text = text.replace(gone[0], gone[0].replace(missing, missing + ".gone"));
      text = text.replace(cut[0], cut[0].replace(/"end": \d+/, `"end": ${Number(cut[1]) + 40}`));
      return Buffer.from(text);
    };
    await WithGame("?scene=SelectLevel", async (page) => {
      await h.TapPlay(page);
      await h.WaitFor(page, "an error line for the truncated image",
                      () => page.errors.some((e) => e.includes("bg/select_level") && /could not be read/.test(e)), 10);
      await page.evaluate(() => Module.ccall("tinyday_load_scene", null, ["string"], ["Home"]));
      await h.WaitFor(page, "home", async () => (await h.Status(page)).scene === "Home", 10);
      await h.WaitFor(page, "an error line for the missing image",
                      () => page.errors.some((e) => e.includes("bg/home") && /not found/.test(e)), 10);
      const at = (await h.Status(page)).frame;
      await h.WaitFor(page, "the game runs on", async () => (await h.Status(page)).frame > at + 30);
      await TapObject(page, "SoundFrame/Sound");
      await h.WaitFor(page, "and answers a touch", async () => (await SettingInt(page, "IsSound")) === 1, 5);
    }, { rewrite });
  },

  // Ten seconds of level 9 in play: the computing time of each frame.
  async Level9FrameTimes() {
    await WithGame("?scene=Play9", async (page) => {
      await h.TapPlay(page);
      await h.Sleep(1000);
      await page.evaluate(() => Module._tinyday_take_frame_times());
      const intervals = await page.evaluate(() => new Promise((done) => {
        const seen = [];
        let last = performance.now();
        const end = last + 10000;
        function Tick(now) {
          seen.push(now - last);
          last = now;
          if (now < end) requestAnimationFrame(Tick);
          else done(seen);
        }
        requestAnimationFrame(Tick);
      }));
      const work = await page.evaluate(() => JSON.parse(UTF8ToString(Module._tinyday_take_frame_times())));
      const f = (v) => v.toFixed(2);
      Figure(`web: level 9, 10 s at 1000x600: ${work.length} frames; frame work median ${f(h.Percentile(work, 50))} ms, ` +
             `p99 ${f(h.Percentile(work, 99))} ms; frame interval median ${f(h.Percentile(intervals, 50))} ms, ` +
             `p99 ${f(h.Percentile(intervals, 99))} ms`);
      assert.ok(work.length > 100, "frames ran");
    });
  },

  // The canvas fills any landscape window at the device's pixel density; upright,
  // a picture asks to turn the device and the game is held.
  async ScreenShapes() {
    const shapes = [["4x3", 1024, 768, 1], ["16x9", 1280, 720, 1], ["20x9", 1600, 720, 1], ["16x9-dpr2", 960, 540, 2]];
    for (const [label, width, height, scale] of shapes) {
      await WithGame("?scene=Home", async (page) => {
        await h.TapPlay(page);
        await h.Sleep(1500);
        const size = await page.evaluate(() => {
          const c = Module.canvas, r = c.getBoundingClientRect();
          return { cssW: r.width, cssH: r.height, w: c.width, h: c.height, dpr: devicePixelRatio,
                   winW: innerWidth, winH: innerHeight };
        });
        assert.equal(size.cssW, size.winW, `${label}: the canvas fills the width`);
        assert.equal(size.cssH, size.winH, `${label}: the canvas fills the height`);
        assert.equal(size.w, Math.floor(size.cssW * size.dpr), `${label}: drawn at the device's pixel density`);
        assert.equal(size.h, Math.floor(size.cssH * size.dpr));
        const status = await h.Status(page);
        assert.deepEqual(status.output, [size.w, size.h], `${label}: the game draws the whole canvas`);
        // A finger lands where the picture shows the button, at this shape and density.
        const sound = await SettingInt(page, "IsSound");
        await TapObject(page, "SoundFrame/Sound");
        await h.WaitFor(page, `${label}: the sound button answers the finger`,
                        async () => (await SettingInt(page, "IsSound")) === 1 - sound, 5);
        // The 5:3 view stands whole in the middle; the bars beside it carry on
        // the scene (never black), so the line of pixels just outside the view
        // matches the line just inside it.
        const png = h.DecodePng(await page.screenshot());
        const px = (x, y) => { const i = (y * png.width + x) * 4; return [png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]]; };
        const wide = png.width / png.height > 5 / 3;
        const bar = wide ? Math.floor((png.width - Math.round(png.height * 5 / 3)) / 2)
                         : Math.floor((png.height - Math.round(png.width * 3 / 5)) / 2);
        assert.ok(bar >= 8, `${label}: a shape with bars`);
        const along = wide ? png.height : png.width;
        let black = 0, seam = 0, samples = 0;
        for (let t = 2; t < along - 2; t += 5) {
          for (const [outside, inside] of [[bar - 3, bar + 3], [(wide ? png.width : png.height) - bar + 2,
                                                                 (wide ? png.width : png.height) - bar - 4]]) {
            for (let d = 0; d < bar - 3; d += 4) {
              const at = outside < bar ? d : outside + d - 2;
              const [r, g, b] = wide ? px(at, t) : px(t, at);
              if (r + g + b < 40) ++black;
            }
            const o = wide ? px(outside, t) : px(t, outside), i = wide ? px(inside, t) : px(t, inside);
            seam += Math.abs(o[0] - i[0]) + Math.abs(o[1] - i[1]) + Math.abs(o[2] - i[2]);
            ++samples;
          }
        }
        assert.equal(black, 0, `${label}: no black in the bars`);
        assert.ok(seam / samples < 60, `${label}: the bars carry on the view's edge (mean difference ${seam / samples})`);
        if (shots) {
          fs.mkdirSync(shots, { recursive: true });
          fs.writeFileSync(path.join(shots, `home-${label}.png`), await page.screenshot());
        }
      }, { width, height, scale });
    }
    await WithGame("?scene=Home", async (page) => {
      await h.TapPlay(page);
      await page.setViewport({ width: 600, height: 1000, hasTouch: true });
      await h.WaitFor(page, "the game held upright", async () => (await h.Status(page)).suspended, 5);
      const shown = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
      assert.equal(shown, "flex", "the turn picture shows");
      if (shots) await page.screenshot({ path: path.join(shots, "portrait-turn.png") });
      await page.setViewport({ width: 1000, height: 600, hasTouch: true });
      await h.WaitFor(page, "the game goes on", async () => !(await h.Status(page)).suspended, 5);
    });
  },

  // A second finger does not break the first one's drag, and the page does
  // not scroll or zoom under two fingers.
  async SecondFingerKeepsDrag() {
    await WithGame("?scene=Play9", async (page) => {
      await h.TapPlay(page);
      await h.WaitFor(page, "Bella can be dragged", async () => (await h.Find(page, "gr1/Bella")).touchable, 8);
      const bella = await h.Find(page, "gr1/Bella");
      const from = await h.WorldToPage(page, bella.world[0], bella.world[1] + 1.0);
      const to = await h.WorldToPage(page, bella.world[0] - 1.5, bella.world[1] + 0.5);
      await h.TouchDown(page, from, 1);
      await h.Sleep(150);
      // A second finger lands elsewhere and moves, while the first one drags.
      const other = await h.WorldToPage(page, 3.5, -2);
      await h.TouchDown(page, other, 2, [[...from, 1]]);
      for (let i = 1; i <= 10; ++i) {
        const p = [from[0] + ((to[0] - from[0]) * i) / 10, from[1] + ((to[1] - from[1]) * i) / 10];
        await h.TouchMove(page, [other[0] - i * 10, other[1]], 2, [[...p, 1]]);
        await h.Sleep(40);
      }
      const dragged = await h.Find(page, "gr1/Bella");
      assert.ok(Math.abs(dragged.world[0] - (bella.world[0] - 1.5)) < 0.4,
                `Bella follows the first finger (${bella.world[0]} -> ${dragged.world[0]})`);
      const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, zoom: visualViewport.scale }));
      assert.deepEqual(view, { x: 0, y: 0, zoom: 1 }, "the page did not scroll or zoom");
      await h.TouchUp(page, [[...to, 1]]);
      await h.TouchUp(page);
      await FinishedErrorFree(page);
    });
  },

  // The remote configuration and the more-games list of the release profile,
  // fetched by the browser itself (chosen by ?config-profile=release, the
  // defaults staying offline) from a loopback HTTPS server answering under the
  // profile's own host names. A good answer is shown; a malformed one, a
  // missing one, one that never comes and one the page may not read (no CORS)
  // each give a console line and the bundled list, and the game plays on.
  // The release profile's connectivity check asks an address that sends no
  // CORS header (as the real one does): reachable, the chosen level starts;
  // down, the no-internet popup comes up and the game runs on.
  async ConnectivityCheckWithoutCors() {
    const release = JSON.parse(fs.readFileSync("assets/config/release.json", "utf8"));
    const checkUrl = new URL(release.connectivityCheckUrl);
    const check = await h.ServeTls((req, res) => {
      const at = new URL(req.url, "https://x").pathname;
      res.writeHead(at === checkUrl.pathname ? 204 : 404);  // no Access-Control-Allow-Origin
      res.end();
    });
    const site = await h.Serve(dist);
    const browser = await h.Launch({ hosts: { [checkUrl.hostname]: check.port } });
    let down = false;
    try {
      const page = await h.Open(browser, site.url + "?config-profile=release&unlock-all&verbose");
      await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
      await h.TapPlay(page);
      await TapObject(page, "Canvas/Panel/OK");  // the terms of a first start
      await h.WaitFor(page, "home", async () => (await h.Status(page)).scene === "Home", 15);
      const Offline = () => page.lines.filter((l) => /Check internet connection/.test(l)).length;
      const ChooseLevel1 = async () => {
        await page.evaluate(() => Module.ccall("tinyday_load_scene", null, ["string"], ["SelectLevel"]));
        await h.WaitFor(page, "the level select screen", async () => (await h.Status(page)).scene === "SelectLevel", 10);
        await TapObject(page, "Levels/Level1");
      };

      await ChooseLevel1();
      // Level 1 starts: through the loading screen (and its advert) to Play1.
      await h.WaitFor(page, "reachable: level 1 starts", async () => /^(Loading|Play1)$/.test((await h.Status(page)).scene), 20);
      assert.ok(check.hits.includes(checkUrl.pathname), "the check asked the address");
      assert.equal(Offline(), 0, "reachable: no no-internet popup");

      await check.close();
      down = true;
      await ChooseLevel1();
      await h.WaitFor(page, "down: the no-internet popup", async () => {
        const popup = await h.Find(page, "Canvas/PopupNoInternet");
        return popup.exists && popup.active;
      }, 20);
      assert.equal(Offline(), 1, "down: one failed check");
      assert.equal((await h.Status(page)).scene, "SelectLevel", "down: the level does not start");
      // The game runs on: the popup closes under a finger and frames go on.
      await TapObject(page, "Canvas/PopupNoInternet/Panel/Close");
      await h.WaitFor(page, "the popup closes", async () => !(await h.Find(page, "Canvas/PopupNoInternet")).active, 10);
      const at = (await h.Status(page)).frame;
      await h.WaitFor(page, "frames after the popup", async () => (await h.Status(page)).frame > at + 30, 10);
      await FinishedErrorFree(page);
      Figure(`web: connectivity check without CORS: reachable -> level 1 starts, down -> popup`);
    } finally {
      await browser.close();
      await site.close();
      if (!down) await check.close();
    }
  },

  async RemoteContentOverLoopback() {
    const release = JSON.parse(fs.readFileSync("assets/config/release.json", "utf8"));
    const configUrl = new URL(release.remoteConfigUrl), listUrl = new URL(release.moreGamesListUrl);
    const icon = fs.readFileSync(path.join(dist, "icon-192.png"));
    const List = (...names) => JSON.stringify({ moreDatas: names.map((name, i) => ({
      name, uri: i === 0 ? `https://${listUrl.host}/icon.png` : "asset:props/star",
      uriLink: `https://store.example.invalid/app/${i}` })) });
    const bundled = ["Tiny Farm", "Tiny Kitchen", "Tiny Sea", "Tiny Garage"];
    // How each path is answered: [status, body], "silent" (never), or "no-cors".
    const cases = [
      { name: "good", config: [200, JSON.stringify({ config_test_string: "from the server", more_game_list: List("Remote A", "Remote B") })],
        list: [200, List("Listed 1", "Listed 2", "Listed 3")], popup: ["Remote A", "Remote B"],
        page: ["Listed 1", "Listed 2", "Listed 3"], said: [] },
      { name: "malformed", config: [200, '{"more_game'], list: [200, '{"moreDatas": 7}'], popup: bundled, page: bundled,
        said: [/^error: remote config: .* from https:\/\/config\./, /^warning: more-games list refused: /] },
      { name: "missing and silent", config: [404, "gone"], list: "silent", popup: bundled, page: bundled,
        said: [/^warning: remote config: HTTP status 404 from https:/, /^warning: more-games list: no answer from https:/] },
      { name: "not for this page", config: "no-cors", list: [500, ""], popup: bundled, page: bundled,
        said: [/^warning: remote config: no answer from https:/, /^warning: more-games list: HTTP status 500 from https:/] },
    ];
    for (const c of cases) {
      const Answer = (how, res, type) => {
        if (how === "silent") return;  // held open: the game's time limit must end it
        const [status, body] = how === "no-cors" ? [200, c.config === how ? cases[0].config[1] : cases[0].list[1]] : how;
        const headers = { "Content-Type": type };
        if (how !== "no-cors") headers["Access-Control-Allow-Origin"] = "*";
        res.writeHead(status, headers);
        res.end(body);
      };
      const remote = await h.ServeTls((req, res) => {
        const at = new URL(req.url, "https://x").pathname;
        if (at === configUrl.pathname) Answer(c.config, res, "application/json");
        else if (at === listUrl.pathname) Answer(c.list, res, "application/json");
        else if (at === "/icon.png") { res.writeHead(200, { "Content-Type": "image/png", "Access-Control-Allow-Origin": "*" }); res.end(icon); }
        else { res.writeHead(404, { "Access-Control-Allow-Origin": "*" }); res.end(); }
      });
      const site = await h.Serve(dist);
      const browser = await h.Launch({ hosts: { [configUrl.hostname]: remote.port } });
      try {
        const page = await h.Open(browser, site.url + "?config-profile=release&verbose");
        await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
        await h.TapPlay(page);
        await TapObject(page, "Canvas/Panel/OK");  // the terms of a first start
        await h.WaitFor(page, `${c.name}: home`, async () => (await h.Status(page)).scene === "Home", 15);
        // The fetch is made 3 s after start; a silent server is given up after its limit.
        await h.WaitFor(page, `${c.name}: the fetch ends`, () => page.lines.some((l) => /^debug: Fetch (completed|encountered)/.test(l)), 40);
        assert.deepEqual(remote.hits.filter((p) => p === configUrl.pathname).length, 1, `${c.name}: the configuration is asked once`);
        await TapObject(page, "MoreFrame/MoreGame");
        const popup = await h.WaitFor(page, `${c.name}: the home screen's list`, async () => {
          const shown = await Texts(page, "Canvas/MoreGamesPopup/Panel/Scroll/Content");
          return shown.length ? shown : null;
        }, 10);
        assert.deepEqual(popup, c.popup, `${c.name}: the home screen's list`);
        // The grown-ups' page (behind the parents' check, which is not what is tried here).
        await page.evaluate(() => Module.ccall("tinyday_load_scene", null, ["string"], ["MoreGames"]));
        await h.WaitFor(page, `${c.name}: the list download ends`, () => page.lines.some((l) => /^debug: (Online;|Offline)$/.test(l)), 20);
        const rows = await h.WaitFor(page, `${c.name}: the page's rows`, async () => {
          const shown = await Texts(page, "Canvas/List/Scroll/Content");
          return shown.length ? shown : null;
        }, 5);
        assert.deepEqual(rows, c.page, `${c.name}: the grown-ups' page's rows`);
        if (c.name === "good") {
          await h.WaitFor(page, "the first row's icon is fetched", () => remote.hits.includes("/icon.png"), 10);
          const warnings = page.errors.filter((e) => /^(error|warning):/.test(e));
          assert.deepEqual(warnings, [], "a good answer is taken without a word");
          if (shots) {
            await h.Sleep(1000);
            fs.mkdirSync(shots, { recursive: true });
            await page.screenshot({ path: path.join(shots, "more-games-fetched.png") });
          }
        }
        for (const line of c.said)
          assert.ok(page.errors.some((e) => line.test(e)), `${c.name}: a console line ${line} (had ${JSON.stringify(page.errors)})`);
        // And the game plays on: the back button takes a finger home.
        await TapObject(page, "Canvas/Back");
        await h.WaitFor(page, `${c.name}: home again`, async () => (await h.Status(page)).scene === "Home", 10);
        await FinishedErrorFree(page, c.said);
        Figure(`web: remote content "${c.name}": ${JSON.stringify(rows)}`);
      } finally {
        await browser.close();
        await site.close();
        await remote.close();
      }
    }
  },

  // A second visit starts from the kept files, also with the network off.
  async OfflineSecondVisit() {
    const site = await h.Serve(dist);
    const browser = await h.Launch();
    try {
      const page = await h.Open(browser, site.url + "?scene=Home");
      await h.WaitFor(page, "the offline copy", () => page.evaluate(async () => {
        const r = await navigator.serviceWorker.ready;
        return !!(r.active && navigator.serviceWorker.controller);
      }).catch(() => false), 60).catch(async () => {
        // The first visit is not controlled until a reload; the copy is kept all the same.
        await page.reload({ waitUntil: "load" });
      });
      await page.setOfflineMode(true);
      const start = Date.now();
      await page.reload({ waitUntil: "load" });
      await h.WaitFor(page, "the first frame offline", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 30);
      const ms = await page.evaluate(() => window.tinydayFirstFrameMs);
      Figure(`web: second visit (kept files, network off): first drawn frame ${Math.round(ms)} ms after navigation`);
      await h.TapPlay(page);
      const at = (await h.Status(page)).frame;
      await h.WaitFor(page, "frames offline", async () => (await h.Status(page)).frame > at + 30);
      assert.ok(Date.now() - start < 60000);
    } finally {
      await browser.close();
      await site.close();
    }
  },
};

async function SettingInt(page, key) {
  return page.evaluate((k) => Module.ccall("tinyday_setting_int", "number", ["string", "number"], [k, 0]), key);
}

async function Texts(page, objectPath) {
  return page.evaluate((p) => JSON.parse(Module.ccall("tinyday_texts", "string", ["string"], [p])), objectPath);
}

async function TapObject(page, objectPath) {
  const o = await h.WaitFor(page, `"${objectPath}" on screen`, async () => {
    const f = await h.Find(page, objectPath);
    return f.exists && f.active && f.page ? f : null;
  }, 10);
  await h.Tap(page, o.page);
}

async function SetHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// The level as a child plays it, step by step, each waited for as the screen shows it.
async function PlayLevel9FromSelect(page) {
  await TapObject(page, "Levels/Level9");
  // The way in shows an advert; its close button comes after a moment.
  await h.WaitFor(page, "the advert or the level", async () => {
    const close = await h.Find(page, "PlatformOverlay/FullScreen/Close");
    if (close.exists && close.active && close.page) {
      await h.Tap(page, close.page);
      return false;
    }
    return (await h.Status(page)).scene === "Play9";
  }, 20);
  const W = async (p) => h.Find(page, p);
  const ToPage = async (x, y) => h.WorldToPage(page, x, y);
  const Touchable = (p, s = 10) => h.WaitFor(page, `"${p}" touchable`, async () => (await W(p)).touchable, s);

  await Touchable("gr1/Bella", 8);
  const bella = await W("gr1/Bella");
  const toilet = await W("gr1/Toilet");
  await h.Drag(page, await ToPage(bella.world[0], bella.world[1] + 1.0), toilet.page, 0.8);
  await h.WaitFor(page, "the hand", async () => (await W("gr1/Hand")).active, 10);
  for (let delivery = 1; delivery <= 2; ++delivery) {
    await Touchable("gr1/Paper", 8);
    const paper = await W("gr1/Paper");
    // The hand's open palm, in the hand's own units.
    const palm = await page.evaluate(() => JSON.parse(Module.ccall("tinyday_transform_point", "string",
                                                                   ["string", "number", "number"], ["gr1/Hand", 1.85, 0])));
    await h.Drag(page, paper.page, await ToPage(palm[0], palm[1]), 0.6);
    await h.WaitFor(page, `piece ${delivery}`, async () => (await W(delivery === 1 ? "gr1/Hand/Piece1" : "gr1/Hand/Piece2")).active
                                                          || !(await W("gr1/Hand")).exists, 5);
  }
  await Touchable("gr1/WashbasinIcon", 12);
  await h.Tap(page, (await W("gr1/WashbasinIcon")).page);
  await Touchable("gr2/Tap", 5);
  await h.Tap(page, (await W("gr2/Tap")).page);
  await Touchable("gr2/Soap", 10);
  const soap = await W("gr2/Soap");
  const handL = await W("gr2/Hands/HandL");
  const handR = await W("gr2/Hands/HandR");
  await h.TouchDown(page, soap.page);
  await h.Sleep(100);
  const l = await ToPage(handL.world[0], handL.world[1] + 0.2);
  const r = await ToPage(handR.world[0], handR.world[1] + 0.2);
  for (let i = 1; i <= 10; ++i) {
    await h.TouchMove(page, [soap.page[0] + ((l[0] - soap.page[0]) * i) / 10, soap.page[1] + ((l[1] - soap.page[1]) * i) / 10]);
    await h.Sleep(30);
  }
  // The soap on each hand a little over 3 s, rubbing to and fro as a child does.
  for (const spot of [l, r]) {
    const end = Date.now() + 3500;
    for (let k = 0; Date.now() < end; ++k) {
      await h.TouchMove(page, [spot[0] + (k % 2 ? 4 : -4), spot[1]]);
      await h.Sleep(60);
    }
  }
  await h.WaitFor(page, "the tap wakes again", async () => (await W("gr2/Tap")).touchable, 6);
  await h.TouchUp(page);
  await h.Tap(page, (await W("gr2/Tap")).page);
  await Touchable("gr2/Dryer", 10);
  await h.Tap(page, (await W("gr2/Dryer")).page);
  await h.WaitFor(page, "the finish popup", async () => (await W("Level/Canvas/PopupFinish")).active, 20);
}

const run = cases[caseName];
if (!run) {
  console.error(`unknown case "${caseName}"; cases: ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}
try {
  await run();
  console.log(`Web.${caseName}: passed`);
} catch (e) {
  console.error(`Web.${caseName}: FAILED: ${e.stack || e}`);
  process.exit(1);
}
