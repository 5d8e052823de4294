// The browser build's first and second visit: how long from navigation to the
// game's first drawn frame, in Debian's chromium (headless, software GL),
// served from 127.0.0.1, and where that time goes.
//   node bench/web_visits.mjs [DIST_DIR] [RUNS] [QUERY]   (build-web/dist, 5, "")
// QUERY is the address's own, e.g. "?scene=Home" to start on the home screen.
// Each run is a fresh browser profile: a first visit (nothing kept), then the
// browser closed and started again on that profile, and the address opened
// again (the service worker's files, the browser's caches on disk). Per
// visit: the first frame, and its steps — the script and the wasm fetched, the
// wasm compiled and the asset package unpacked (the runtime ready), main()
// entered, and the first frame. The machine's load average is printed beside
// them: figures taken on a busy machine are slower, never faster.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import * as h from "../tests/web/harness.mjs";

const dist = path.resolve(process.argv[2] || "build-web/dist");
const runs = Number(process.argv[3] || 5);
const query = process.argv[4] || "";
// How long the first visit plays on before the browser closes (the browser
// writes its compiled-code cache a while after a module starts running).
const stay = Number(process.env.TINYDAY_VISIT_STAY || 3);

// Installed before the page's own scripts: notes when the runtime is ready and
// when main() begins, around whatever the page itself asks of Module.
function Probe() {
  window.tinydaySteps = {};
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set: (m) => {
      module = m;
      const ready = m.onRuntimeInitialized;
      m.onRuntimeInitialized = function () {
        window.tinydaySteps.runtimeReady = performance.now();
        if (ready) return ready.apply(this, arguments);
      };
      const preRun = [].concat(m.preRun || []);
      m.preRun = [() => { window.tinydaySteps.preRun = performance.now(); }, ...preRun];
      const started = m.onGameStarted;
      m.onGameStarted = function () {
        window.tinydaySteps.gameStarted = performance.now();
        if (started) return started.apply(this, arguments);
      };
    },
  });
}

async function Visit(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(browser.viewport);
  await page.evaluateOnNewDocument(Probe);
  // With ?verbose the run tells its own steps ("engine ready 180 ms after start").
  const inside = {};
  page.on("console", (m) => {
    const said = /^debug: (.*) (\d+) ms after start$/.exec(m.text());
    if (said) inside[said[1]] = Number(said[2]);
  });
  await page.goto(url, { waitUntil: "load" });
  await h.WaitFor(page, "the first frame", () => page.evaluate(() => window.tinydayFirstFrameMs !== undefined), 60);
  const steps = await page.evaluate(() => {
    const end = (name) => {
      const e = performance.getEntriesByType("resource").find((r) => r.name.endsWith("/" + name));
      return e ? Math.round(e.responseEnd) : null;
    };
    return {
      firstFrame: Math.round(window.tinydayFirstFrameMs),
      gameJs: end("game.js"), wasm: end("game.wasm"), data: end("game.data"),
      preRun: Math.round(window.tinydaySteps.preRun ?? NaN),
      runtimeReady: Math.round(window.tinydaySteps.runtimeReady ?? NaN),
      gameStarted: Math.round(window.tinydaySteps.gameStarted ?? NaN),
      controlled: !!navigator.serviceWorker?.controller,
    };
  });
  for (const [step, ms] of Object.entries(inside)) steps[step] = ms;
  return { page, steps };
}

const site = await h.Serve(dist);
const first = [], second = [];
try {
  for (let run = 0; run < runs; ++run) {
    // A second visit comes back another day: a browser started again on the
    // same profile, whose process holds nothing of the first visit.
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tinyday-visits-"));
    try {
      let browser = await h.Launch({ profile });
      const one = await Visit(browser, site.url + query);
      // The service worker has kept every file before the visit ends.
      await one.page.evaluate(async () => {
        const r = await navigator.serviceWorker.ready;
        while (!r.active || r.active.state !== "activated") await new Promise((ok) => setTimeout(ok, 50));
      });
      await h.Sleep(stay * 1000);
      await browser.close();
      browser = await h.Launch({ profile });
      const two = await Visit(browser, site.url + query);
      await browser.close();
      first.push(one.steps);
      second.push(two.steps);
      console.log(`run ${run + 1}: first ${JSON.stringify(one.steps)}`);
      console.log(`run ${run + 1}: second ${JSON.stringify(two.steps)}`);
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
} finally {
  await site.close();
}

const Median = (list, key) => h.Percentile(list.map((s) => s[key]).filter((v) => Number.isFinite(v)), 50);
const Line = (label, list) => {
  const keys = ["gameJs", "wasm", "data", "preRun", "runtimeReady", "gameStarted", "firstFrame"];
  const all = list.map((s) => s.firstFrame).sort((a, b) => a - b);
  return `${label}: first drawn frame median ${Median(list, "firstFrame")} ms (all ${all.join(", ")}); steps (median ms after ` +
         `navigation): ${keys.map((k) => `${k} ${Median(list, k)}`).join(", ")}`;
};
console.log(Line("first visit", first));
console.log(Line("second visit", second));
console.log(`load average ${os.loadavg().map((v) => v.toFixed(1)).join(" ")} on ${os.cpus().length} cores; ` +
            `dist ${(fs.readdirSync(dist).reduce((n, f) => n + fs.statSync(path.join(dist, f)).size, 0) / 1048576).toFixed(1)} MB`);
