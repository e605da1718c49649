// The page's host controls, as the window has them: pause, fast forward, mute, a screenshot, full
// screen and their help, as buttons beside the picture and as the window's keys. They belong to the
// machine: no program ever receives their keys, nor the keys typed on a button, a field or a panel
// of the page (Tab goes from button to button: no program of the package reads it; Échap on a
// button goes back to the picture).
"use strict";

const HostControls = (() => {
  const FastRate = 8;
  const state = { paused: false, fastToggled: false, fastHeld: false, muted: false };

  // One line a control: its button, its keys (as the help shows them and as they are matched), what
  // it does.
  const Controls = [
    { id: "pause", label: "Pause", keys: "Pause, Alt+P", what: "pause / reprise", toggle: true,
      match: [{ key: "Pause" }, { letter: "p" }], act: () => setPaused(!state.paused) },
    { id: "fast", label: "Avance rapide", keys: "Alt+R (Alt+V tenue)", what: "avance rapide (x8) oui / non", toggle: true,
      match: [{ letter: "r" }], act: () => { state.fastToggled = !state.fastToggled; paceChanged(); } },
    { id: "mute", label: "Son coupé", keys: "Alt+M", what: "son coupé / rétabli", toggle: true,
      match: [{ letter: "m" }], act: () => { state.muted = !state.muted; paceChanged(); } },
    { id: "shot", label: "Capture", keys: "Impr, Alt+I", what: "capture de l'écran (image PNG téléchargée)",
      match: [{ key: "PrintScreen" }, { letter: "i" }], act: () => screenshot() },
    { id: "full", label: "Plein écran", keys: "F11, Alt+Entrée", what: "plein écran et retour", toggle: true,
      match: [{ key: "F11" }, { key: "Enter", alt: true }], act: () => toggleFullscreen() },
    { id: "help", label: "Aide", keys: "F12", what: "cette aide", toggle: true,
      match: [{ key: "F12" }], act: () => showHelp(!helpShown()) },
  ];
  const HeldFast = "v";  // Alt+V: fast forward while it is held

  const buttons = {};
  let stage = null, help = null, mark = null;

  // --- What each control does.

  function fast() { return state.fastToggled || state.fastHeld; }

  // The machine's pace (read by the program at each of its polls) and the speaker follow the controls.
  function paceChanged() {
    Machine.page.pace = (state.paused ? 1 : 0) | (fast() ? FastRate : 1) << 1;
    Machine.silence(state.muted || state.paused);
    if (Machine.page.wake) Machine.page.wake();  // a waiting program looks again at once
    mark.hidden = !state.paused;
    pressed("pause", state.paused);
    pressed("fast", fast());
    pressed("mute", state.muted);
  }

  function setPaused(paused) {
    state.paused = paused;
    paceChanged();
  }

  function pressed(id, on) {
    if (buttons[id]) buttons[id].setAttribute("aria-pressed", String(!!on));
  }

  function twoDigits(n) { return String(n).padStart(2, "0"); }

  // The picture as shown, at the mode's own size, downloaded as apivol-AAAA-MM-JJ-HHMMSS.png.
  function screenshot() {
    const d = new Date();
    const name = `apivol-${d.getFullYear()}-${twoDigits(d.getMonth() + 1)}-${twoDigits(d.getDate())}-` +
                 `${twoDigits(d.getHours())}${twoDigits(d.getMinutes())}${twoDigits(d.getSeconds())}.png`;
    Machine.page.canvas.toBlob(blob => offer(name, blob), "image/png");
  }

  // A file of the page offered as a download (the teacher's corner's too).
  function offer(name, blob) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }

  function helpShown() { return !help.hidden; }

  function showHelp(shown) {
    help.hidden = !shown;
    pressed("help", shown);
    if (!shown && help.contains(document.activeElement)) backToPicture();
  }

  function backToPicture() { Machine.page.canvas.focus({ preventScroll: true }); }

  // --- The keys.

  // A host control's key: Alt with its letter (not AltGr, which types characters), or a key of its own.
  function controlOf(e) {
    const altOnly = e.altKey && !e.ctrlKey && !e.metaKey && !(e.getModifierState && e.getModifierState("AltGraph"));
    const letter = e.key.length === 1 ? e.key.toLowerCase() : /^Key[A-Z]$/.test(e.code) ? e.code[3].toLowerCase() : "";
    for (const c of Controls)
      for (const m of c.match) {
        if (m.letter ? altOnly && letter === m.letter
                     : e.key === m.key && (m.alt ? altOnly : !(e.altKey || e.ctrlKey || e.metaKey))) return c;
      }
    return null;
  }

  // Whether the key belongs to the page rather than to the program: typed on a button, a field or a
  // panel of the page, or Tab.
  function pageKey(e) {
    const t = e.target;
    return e.key === "Tab" || (t instanceof Element && t !== Machine.page.canvas && !!t.closest(".host, input, textarea, select, button, a"));
  }

  // Before any other listener: the controls' keys are the machine's alone.
  function onKeyDown(e) {
    const c = controlOf(e);
    const altOnly = e.altKey && !e.ctrlKey && !e.metaKey;
    const letter = e.key.length === 1 ? e.key.toLowerCase() : "";
    if (c || (altOnly && letter === HeldFast)) {
      e.stopImmediatePropagation();
      e.preventDefault();
      if (!c) {
        if (!state.fastHeld) {
          state.fastHeld = true;
          paceChanged();
        }
      } else if (!e.repeat) {
        c.act();
      }
      return;
    }
    if (e.key === "Escape" && helpShown()) {
      e.stopImmediatePropagation();
      e.preventDefault();
      showHelp(false);
      return;
    }
  }

  // After the page's own listeners (a panel's, a field's), before the machine's, which listens last.
  function onPageKey(e) {
    if (!pageKey(e)) return;
    e.stopPropagation();
    if (e.key === "Escape" && e.target instanceof Element && e.target.closest("#controls")) backToPicture();
  }

  function onKeyUp(e) {
    // Fast forward held ends when its letter is let go, whatever the modifiers are by then.
    if (state.fastHeld && e.key.toLowerCase() === HeldFast) {
      state.fastHeld = false;
      paceChanged();
    }
    // Some systems give the page only the release of Impr.
    if (e.key === "PrintScreen" && !e.repeat && !shotOnDown) screenshot();
  }
  let shotOnDown = false;

  // --- The buttons beside the picture, and the help over it.

  function build() {
    const bar = document.getElementById("controls");
    for (const c of Controls) {
      const b = document.createElement("button");
      b.type = "button";
      b.id = "control-" + c.id;
      b.textContent = c.label;
      b.title = `${c.what} (${c.keys})`;
      if (c.toggle) b.setAttribute("aria-pressed", "false");
      // A click does not take the keyboard from the program; Tab and ENTREE reach the button still.
      b.addEventListener("mousedown", e => e.preventDefault());
      b.addEventListener("click", () => c.act());
      bar.appendChild(b);
      buttons[c.id] = b;
    }
    help = document.getElementById("help");
    const table = document.createElement("table");
    for (const c of Controls) {
      const row = table.insertRow();
      row.insertCell().textContent = c.keys;
      row.insertCell().textContent = c.label;
      row.insertCell().textContent = c.what;
    }
    help.appendChild(table);
    const note = document.createElement("p");
    note.textContent = "Ces touches et ces boutons sont ceux de la machine : les programmes ne les reçoivent pas. " +
                       "Tab passe d'un bouton à l'autre, Échap revient à l'image. Au doigt, l'image se touche comme à la souris.";
    help.appendChild(note);
  }

  function attach() {
    stage = document.getElementById("stage");
    mark = document.getElementById("pause-mark");
    build();
    const canvas = Machine.page.canvas;
    canvas.tabIndex = 0;
    canvas.addEventListener("pointerdown", () => backToPicture());
    window.addEventListener("keydown", e => {
      if (e.key === "PrintScreen") shotOnDown = true;
      onKeyDown(e);
    }, { capture: true });
    document.addEventListener("keydown", onPageKey);
    window.addEventListener("keyup", onKeyUp, { capture: true });
    document.addEventListener("fullscreenchange", () => pressed("full", !!document.fullscreenElement));
    paceChanged();
  }

  // Held paused by the page (its teacher's corner open), then given back as it was.
  let heldFrom = null;
  function hold(held) {
    if (held && heldFrom === null) {
      heldFrom = state.paused;
      setPaused(true);
    } else if (!held && heldFrom !== null) {
      setPaused(heldFrom);
      heldFrom = null;
    }
  }

  return { attach, hold, offer, state };
})();
