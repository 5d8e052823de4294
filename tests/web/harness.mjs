// The browser tests' harness: serves a built dist/ folder on 127.0.0.1 (a
// port of its own), starts Debian's chromium headless through puppeteer-core,
// and talks to the game through the page's probe (tinyday_status,
// tinyday_find) and real touch events (the DevTools protocol's
// Input.dispatchTouchEvent, as a tablet's finger).
import fs from "node:fs";
import { execFileSync } from "node:child_process";
import http from "node:http";
import https from "node:https";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
  ".png": "image/png", ".svg": "image/svg+xml", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".data": "application/octet-stream",
};

// A static server of `root`; `rewrite(name, bytes)` may change a file on its way out.
export async function Serve(root, rewrite = null) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(root, name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    let bytes = fs.readFileSync(file);
    if (rewrite) bytes = rewrite(name, bytes) ?? bytes;
    res.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream",
                         "Cache-Control": "no-cache" });
    res.end(bytes);
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  return { server, url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((ok) => server.close(ok)) };
}

export function ChromiumPath() {
  if (process.env.TINYDAY_CHROMIUM) return process.env.TINYDAY_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium), or set TINYDAY_CHROMIUM");
}

// A loopback HTTPS server standing in for a host of the outside world: the
// browser reaches it under that host's name through Launch's `hosts` (and
// takes its certificate, made for the run, by --ignore-certificate-errors).
// `handle(req, res)` answers; every request's path is kept in `hits`.
export async function ServeTls(handle) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tinyday-tls-"));
  const key = path.join(dir, "key.pem"), cert = path.join(dir, "cert.pem");
  execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                           "-keyout", key, "-out", cert], { stdio: "ignore" });
  const hits = [];
  const sockets = new Set();
  const server = https.createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(cert) }, (req, res) => {
    hits.push(new URL(req.url, "https://x").pathname);
    handle(req, res);
  });
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  fs.rmSync(dir, { recursive: true, force: true });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  return {
    hits, port: server.address().port,
    // A request the handler left unanswered must not hold the close.
    close: () => new Promise((ok) => { for (const s of sockets) s.destroy(); server.close(ok); }),
  };
}

// `hosts`: { "name.example": port } sends those names to loopback ports; every
// other name fails to resolve, so nothing a test does leaves the machine.
export async function Launch({ width = 1000, height = 600, scale = 1, profile = null, hosts = null } = {}) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "tinyday-web-"));
  const args = [
    "--headless=new", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-quic", "--disable-dev-shm-usage", "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--disable-backgrounding-occluded-windows", "--autoplay-policy=user-gesture-required",
    `--window-size=${width},${height}`,
  ];
  if (hosts) {
    const rules = Object.entries(hosts).map(([name, port]) => `MAP ${name} 127.0.0.1:${port}`);
    args.push(`--host-resolver-rules=${[...rules, "MAP * ~NOTFOUND", "EXCLUDE 127.0.0.1"].join(", ")}`,
              "--ignore-certificate-errors");
  }
  // Chromium will not start as root without it; a user's run keeps its sandbox.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: ChromiumPath(), headless: true, args, userDataDir,
                                           defaultViewport: null, protocolTimeout: 120000 });
  browser.userDataDir = userDataDir;
  // A profile made here is this run's alone: it goes with the browser, or every
  // run would leave tens of megabytes in the temporary folder.
  if (!profile) {
    const close = browser.close.bind(browser);
    browser.close = async () => {
      try { await close(); } finally { fs.rmSync(userDataDir, { recursive: true, force: true }); }
    };
  }
  browser.viewport = { width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: false };
  return browser;
}

// A page of the game with its console kept (lines and errors).
export async function Open(browser, url, { viewport = browser.viewport } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.errors = [];
  page.on("console", (m) => {
    const text = m.text();
    page.lines.push(text);
    if (m.type() === "error") page.errors.push(text);
  });
  page.on("pageerror", (e) => page.errors.push("page error: " + e.message));
  page.cdp = await page.createCDPSession();
  await page.goto(url, { waitUntil: "load" });
  return page;
}

export async function Status(page) {
  return page.evaluate(() => (Module._tinyday_status ? JSON.parse(UTF8ToString(Module._tinyday_status())) : {}));
}

// One object by path, its position converted to the page's CSS pixels.
export async function Find(page, objectPath) {
  return page.evaluate((p) => {
    if (!Module._tinyday_find) return { exists: false };
    const out = JSON.parse(Module.ccall("tinyday_find", "string", ["string"], [p]));
    if (out.screen) {
      const c = Module.canvas, r = c.getBoundingClientRect();
      out.page = [r.left + out.screen[0] * r.width / c.width, r.top + out.screen[1] * r.height / c.height];
    }
    return out;
  }, objectPath);
}

export async function WorldToPage(page, x, y) {
  return page.evaluate((x, y) => {
    const s = JSON.parse(UTF8ToString(Module._tinyday_world_to_screen(x, y)));
    const c = Module.canvas, r = c.getBoundingClientRect();
    return [r.left + s[0] * r.width / c.width, r.top + s[1] * r.height / c.height];
  }, x, y);
}

export async function WaitFor(page, what, predicate, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await predicate();
    if (last) return last;
    await new Promise((ok) => setTimeout(ok, 100));
  }
  const status = await Status(page).catch(() => ({}));
  throw new Error(`${what}: not within ${seconds} s (status ${JSON.stringify(status)}; ` +
                  `console errors: ${JSON.stringify(page.errors.slice(-5))})`);
}

export const Sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Fingers: each touch point is [x, y] in page pixels, with an id of its own.
async function Touch(page, type, points) {
  await page.cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map(([x, y, id]) => ({ x, y, id, radiusX: 8, radiusY: 8, force: 1 })),
  });
}
export async function TouchDown(page, at, id = 1, others = []) { await Touch(page, "touchStart", [...others, [...at, id]]); }
export async function TouchMove(page, at, id = 1, others = []) { await Touch(page, "touchMove", [...others, [...at, id]]); }
export async function TouchUp(page, others = []) { await Touch(page, "touchEnd", others); }

export async function Tap(page, at) {
  await TouchDown(page, at);
  await Sleep(80);
  await TouchUp(page);
  await Sleep(80);
}

// A finger from `from` to `to` over `seconds`, in real time, then lifted.
export async function Drag(page, from, to, seconds = 0.8, { hold = 0 } = {}) {
  await TouchDown(page, from);
  await Sleep(100);
  const steps = Math.max(4, Math.round(seconds * 30));
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await TouchMove(page, [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]);
    await Sleep((seconds * 1000) / steps);
  }
  if (hold) await Sleep(hold * 1000);
  await TouchUp(page);
  await Sleep(100);
}

// The play picture: the first touch that lets the page make sound.
export async function TapPlay(page) {
  await WaitFor(page, "the play picture", () => page.evaluate(() => {
    const p = document.getElementById("play");
    return p && !p.classList.contains("hidden");
  }), 60);
  const box = await page.evaluate(() => {
    const r = document.querySelector("#play img").getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await Tap(page, box);
  await WaitFor(page, "the game to begin", async () => !(await Status(page)).waitingForTouch, 10);
}

// Percentiles of a list of numbers.
export function Percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// A screenshot's pixels: { width, height, rgba } (8-bit RGB or RGBA PNGs, as chromium writes).
import zlib from "node:zlib";
export function DecodePng(buffer) {
  let at = 8, width = 0, height = 0, colorType = 0;
  const idat = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at), type = buffer.toString("ascii", at + 4, at + 8);
    const data = buffer.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") { width = data.readUInt32BE(0); height = data.readUInt32BE(4); colorType = data[9]; }
    else if (type === "IDAT") idat.push(data);
    at += 12 + length;
  }
  const channels = colorType === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0, b = prev[x], c = x >= channels ? prev[x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                               v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      line[x] = v & 255;
    }
    for (let x = 0; x < width; ++x)
      for (let k = 0; k < 4; ++k) out[(y * width + x) * 4 + k] = k < channels ? line[x * channels + k] : 255;
    prev = line;
  }
  return { width, height, rgba: out };
}

// How many distinct colours (rounded to 4 bits a channel) a screenshot has.
export function Colours(png) {
  const seen = new Set();
  for (let i = 0; i < png.rgba.length; i += 4 * 7)
    seen.add(((png.rgba[i] >> 4) << 8) | ((png.rgba[i + 1] >> 4) << 4) | (png.rgba[i + 2] >> 4));
  return seen.size;
}
