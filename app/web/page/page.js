// The page around the game: the browser's rules, told to the game through the
// functions app/WebMain.cpp exports.
//   - Sound may start only after a gesture: the game waits, drawn and still,
//     under a big play picture; its first touch resumes the page's audio and
//     lets the game begin, so no voice prompt is spoken into a muted page.
//   - A hidden page (another tab, a locked tablet) or an upright one (the
//     picture asks to turn the device) holds the game; shown again, it goes
//     on where it stood.
//   - The browser's back gesture is the game's back key (the quit dialog).
//   - Nothing scrolls, zooms, pinches, selects or opens a menu.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const play = document.getElementById("play");

  // Development flags from the address: ?scene=Play9&unlock-all&verbose, and
  // ?config-profile=release (a profile names a shipped file of assets/config,
  // never an address: a link cannot point the game at a server of its own).
  function ArgumentsFromAddress() {
    const args = [];
    const query = new URLSearchParams(window.location.search);
    const scene = query.get("scene");
    if (scene && /^[A-Za-z0-9_/]+$/.test(scene)) args.push("--scene", scene);
    const profile = query.get("config-profile");
    if (profile !== null) {
      if (/^[A-Za-z0-9_-]*$/.test(profile)) args.push("--config-profile", profile);
      else console.error("error: config-profile names a file of assets/config (letters, digits, - and _); ignored");
    }
    if (query.has("unlock-all")) args.push("--unlock-all");
    if (query.has("verbose")) args.push("--verbose");
    return args;
  }

  let started = false;
  function Call(name, ...args) {
    if (started && typeof Module["_" + name] === "function") return Module["_" + name](...args);
    return undefined;
  }

  function Held() {
    return document.hidden || window.matchMedia("(orientation: portrait)").matches;
  }
  function TellVisibility() {
    Call("tinyday_page_hidden", Held() ? 1 : 0);
  }

  window.Module = {
    canvas: canvas,
    arguments: ArgumentsFromAddress(),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    // The game is made and holds still until the first touch.
    onGameStarted: () => {
      started = true;
      TellVisibility();
    },
    // Its first frame is drawn: the play picture goes over it.
    onFirstFrame: () => {
      window.tinydayFirstFrameMs = performance.now();
      loading.classList.add("hidden");
      play.classList.remove("hidden");
    },
  };

  // The first touch: inside the gesture, resume the page's sound (SDL made
  // its AudioContext before any gesture, so the browser holds it suspended),
  // ask for the whole screen, then let the game begin.
  function FirstTouch(event) {
    event.preventDefault();
    if (!started || play.classList.contains("hidden")) return;
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== "running") audio.resume().catch(() => {});
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) root.requestFullscreen().catch(() => {});
    play.classList.add("hidden");
    canvas.focus();
    Call("tinyday_first_touch");
  }
  play.addEventListener("pointerdown", FirstTouch);
  play.addEventListener("touchstart", FirstTouch, { passive: false });

  // A browser may suspend the page's sound again (a locked tablet does):
  // every later touch wakes it, so no prompt after it goes unheard.
  function WakeSound() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
  }
  for (const type of ["touchstart", "pointerdown", "keydown"]) document.addEventListener(type, WakeSound, true);

  document.addEventListener("visibilitychange", () => {
    TellVisibility();
    if (!document.hidden) WakeSound();
  });
  window.matchMedia("(orientation: portrait)").addEventListener("change", TellVisibility);

  // The back gesture: one page of history of our own, put back each time the
  // browser takes it, so going back opens the quit dialog and never leaves.
  history.pushState({ tinyday: true }, "");
  window.addEventListener("popstate", () => {
    history.pushState({ tinyday: true }, "");
    Call("tinyday_back");
  });

  // A child's hand on glass: no scrolling, pinching, double-tap zoom, long-
  // press menus or selections. Touches still reach the canvas (SDL listens
  // there); only the browser's own reactions to them are refused.
  const refuse = (event) => event.preventDefault();
  for (const type of ["touchmove", "gesturestart", "gesturechange", "dblclick", "contextmenu", "selectstart", "dragstart"])
    document.addEventListener(type, refuse, { passive: false });
  document.addEventListener("wheel", (event) => { if (event.ctrlKey) event.preventDefault(); }, { passive: false });
  document.addEventListener("touchstart", (event) => { if (event.touches.length > 1) event.preventDefault(); },
                            { passive: false });

  // Kept files for a second visit with the network off.
  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("sw.js").catch((e) => console.error("tinyday: no offline copy: " + e));
})();
