// The page as a school uses it, in one headless Chromium: opened once, then offline, it starts again
// and can be installed; the host controls act and the program never receives their keys; pause
// stops the machine clock and fast forward speeds it; a screenshot is a PNG download; the teacher's
// corner refuses an exercise with its line number, adds a correct one to tutorat3's choice, which
// runs it to its success rate, keeps it across a reload, and shows, downloads and empties the
// journal; the page installed with a folder of the school's exercises offers them, offline too; a
// new version put on the server takes over whole once no tab shows the old one.
// Pictures of the page at a whiteboard's and a tablet's size go into OUT_DIR.
//
//   node school.mjs PAGE_DIR NPM_DIR OUT_DIR [INSTALLED_PAGE_DIR]
import { appendFileSync, cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { startBrowser } from "./browser.mjs";
import { serve } from "../../web/serve.mjs";

const [pageDir, npmDir, outDir, installedDir] = process.argv.slice(2);
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });

let failed = 0;
function check(what, ok, detail = "") {
  console.log((ok ? "ok      " : "ÉCHEC   ") + what + (ok || !detail ? "" : "\n    " + detail));
  if (!ok) ++failed;
}

const browser = await startBrowser(npmDir);
const server = await serve(pageDir);
const url = `http://127.0.0.1:${server.address().port}/`;

// --- A page of the package, and the machine's trace it keeps (?trace).
async function openSchoolPage(query, viewport = { width: 1280, height: 800 }) {
  const context = await browser.newContext({ viewport, acceptDownloads: true, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  await page.goto(url + query);
  let seen = 0;  // trace lines already looked through
  const trace = async () => (await page.evaluate(() => Machine.trace())).split("\n");
  return {
    context, page, errors,
    // Waits until a trace line after those seen holds `text`; returns that line's fields.
    async until(text, seconds = 30) {
      const end = Date.now() + seconds * 1000;
      while (Date.now() < end) {
        const lines = await trace();
        const at = lines.findIndex((l, i) => i >= seen && l.includes(text));
        if (at >= 0) {
          seen = at + 1;
          return lines[at].split("\t");
        }
        await page.waitForTimeout(50);
      }
      throw new Error(`«${text}» jamais montré`);
    },
    // Whether a trace line after those seen holds `text` (and marks them seen).
    async shownSince(text) {
      const lines = await trace();
      const found = lines.slice(seen).some(l => l.includes(text));
      seen = lines.length;
      return found;
    },
    // Waits for the lines that the last key made, until none comes for a while; returns the last.
    async settled(quietMs = 250, seconds = 10) {
      const end = Date.now() + seconds * 1000;
      let count = seen, still = 0;
      while (Date.now() < end) {
        const lines = (await trace()).filter(l => l);
        if (lines.length > count) {
          count = lines.length;
          still = 0;
        } else if (count > seen && (still += 50) >= quietMs) {
          seen = count;
          return lines[count - 1].split("\t");
        }
        await page.waitForTimeout(50);
      }
      throw new Error("rien de nouveau dans la trace");
    },
    restart() { seen = 0; },
  };
}

// The machine time of the menu's next redraw after a key: the program's clock as it was then.
async function menuTimeAfterDown(s) {
  await s.page.keyboard.press("ArrowDown");
  return Number((await s.settled())[0]);
}

async function shot(page, name) { await page.screenshot({ path: join(outDir, name + ".png") }); }

try {
  // --- Opened once, then without the network: the title comes again; the page can be installed.
  const s = await openSchoolPage("?trace");
  const { page } = s;
  await s.until("<ENTREE> pour poursuivre");
  await page.keyboard.press("Enter");
  await s.until("Appuyez sur une touche");
  await page.keyboard.press("Space");
  await s.until("BUTINEUSE");
  const kept = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return !!registration.active;
  });
  check("the service worker keeps the page", kept);
  const cdp = await s.context.newCDPSession(page);
  // (A test's profile is a private one, where no browser installs anything: that reason aside.)
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  const refusals = installabilityErrors.filter(e => e.errorId !== "in-incognito");
  check("the browser can install the page (manifest, icons, service worker)", refusals.length === 0,
        JSON.stringify(refusals));
  await s.context.setOffline(true);
  server.closeAllConnections();
  await page.reload();
  s.restart();
  await s.until("BUTINEUSE");
  check("offline, the reloaded page starts APIVOL again", true);

  // --- The host controls on the title, where any key of the program would open the menu.
  const keys = ["F12", "F12", "Alt+p", "Alt+p", "Pause", "Pause", "Alt+m", "Alt+m", "Alt+r", "Alt+r", "Alt+v",
                "F11", "F11", "Alt+Enter", "Alt+Enter"];
  for (const k of keys) await page.keyboard.press(k);
  await page.waitForTimeout(300);
  check("the controls' keys do not reach the program", !(await s.shownSince("CHOISISSEZ")));
  const download = page.waitForEvent("download");
  await page.keyboard.press("Alt+i");
  const picture = await download;
  const bytes = await (async () => {
    const chunks = [];
    for await (const c of await picture.createReadStream()) chunks.push(c);
    return Buffer.concat(chunks);
  })();
  check("a screenshot is a PNG download named after its time",
        /^apivol-\d{4}-\d\d-\d\d-\d{6}\.png$/.test(picture.suggestedFilename()) &&
        bytes.subarray(1, 4).toString() === "PNG" && bytes.readUInt32BE(16) === 640,
        picture.suggestedFilename());

  const state = () => page.evaluate(() => ({
    help: !document.getElementById("help").hidden,
    paused: HostControls.state.paused,
    fast: HostControls.state.fastToggled,
    muted: HostControls.state.muted,
    silent: !!Machine.page.silent,
    full: document.fullscreenElement ? document.fullscreenElement.id : "",
    pace: Machine.page.pace,
  }));
  await page.keyboard.press("F12");
  await page.keyboard.press("Alt+p");
  await page.keyboard.press("Alt+m");
  await shot(page, "help_paused");
  let st = await state();
  check("F12 shows the help, Alt+P pauses, Alt+M mutes",
        st.help && st.paused && st.muted && st.silent && st.pace === 3, JSON.stringify(st));
  await page.keyboard.press("Escape");  // closes the help, not for the program
  await page.keyboard.press("Alt+p");
  await page.keyboard.press("Alt+m");
  st = await state();
  check("Échap closes the help; the second presses resume and give the sound back",
        !st.help && !st.paused && !st.muted && !st.silent && st.pace === 2, JSON.stringify(st));

  // The buttons, with the mouse and then with the keyboard alone.
  // Full screen answers when the browser has done it, not at the click: each state is awaited.
  const pressedBecomes = async (id, value) => {
    await page.waitForFunction(([sel, v]) => document.querySelector(sel).getAttribute("aria-pressed") === v,
                               ["#control-" + id, value], { timeout: 5000 }).catch(() => {});
    return page.getAttribute("#control-" + id, "aria-pressed");
  };
  // The F11 presses above may still be landing: the page leaves full screen before the buttons are tried.
  const leaveFullScreen = () => page.evaluate(() => document.fullscreenElement ? document.exitFullscreen().catch(() => {}) : null);
  for (let i = 0; i < 2; ++i) {
    await page.waitForTimeout(400);
    await leaveFullScreen();
    await pressedBecomes("full", "false");
  }
  for (const id of ["pause", "fast", "mute", "help", "full"]) {
    await page.click("#control-" + id);
    const on = await pressedBecomes(id, "true");
    await page.click("#control-" + id);
    const off = await pressedBecomes(id, "false");
    check(`the button ${id} acts and acts back`, on === "true" && off === "false", `${on} ${off}`);
  }
  const shotButton = page.waitForEvent("download");
  await page.click("#control-shot");
  check("the screenshot button downloads a picture", /\.png$/.test((await shotButton).suggestedFilename()));
  await page.focus("#screen");
  await page.keyboard.press("Tab");
  const focused = await page.evaluate(() => document.activeElement.id);
  await page.keyboard.press("Enter");
  st = await state();
  await page.keyboard.press("Space");
  const again = await state();
  await page.keyboard.press("Escape");  // from the button back to the picture
  const back = await page.evaluate(() => document.activeElement.id);
  await page.waitForTimeout(300);
  check("Tab reaches the buttons, ENTREE and ESPACE act on them, Échap goes back to the picture",
        focused === "control-pause" && st.paused && !again.paused && back === "screen", `${focused} ${back}`);
  check("keys typed on the buttons do not reach the program", !(await s.shownSince("CHOISISSEZ")));
  await page.keyboard.press("Space");
  await s.until("CHOISISSEZ");
  check("the program still has its own keys", true);

  // Pause stops the machine clock; fast forward runs it eight times as fast.
  await s.settled();
  const t0 = await menuTimeAfterDown(s);
  await page.keyboard.press("Alt+p");
  await page.waitForTimeout(1500);
  await page.keyboard.press("ArrowDown");  // not the program's: the machine is paused
  await page.waitForTimeout(100);
  await page.keyboard.press("Alt+p");
  await page.waitForTimeout(400);
  const keyOfThePause = await s.shownSince("\t");
  const t1 = await menuTimeAfterDown(s);
  await page.waitForTimeout(1000);
  const t2 = await menuTimeAfterDown(s);
  await page.keyboard.press("Alt+r");
  await page.waitForTimeout(1000);
  const t3 = await menuTimeAfterDown(s);
  await page.keyboard.press("Alt+r");
  await page.keyboard.down("Alt");
  await page.keyboard.down("v");
  const held = await state();
  await page.keyboard.up("v");
  await page.keyboard.up("Alt");
  const released = await state();
  check("Alt+V held runs fast while it is held", held.pace === 16 && released.pace === 2, `${held.pace} ${released.pace}`);
  // What the clock ran between the redraws before and after the pause is the settling, the wait after
  // it and the keys' handling (about 800 ms, more on a loaded machine); had it run through the pause,
  // 1.5 s more.
  check("a key typed during the pause does not reach the program, then or after", !keyOfThePause);
  check(`paused 1.5 s, the machine clock stands still (${t1 - t0} ms)`, t1 - t0 < 1800);
  check(`resumed 1 s, it runs again (${t2 - t1} ms)`, t2 - t1 >= 900);
  check(`on fast forward 1 s, it runs ahead several seconds (${t3 - t2} ms)`, t3 - t2 >= 4000);

  // A finger on the picture is the mouse: a tap on a menu item chooses it.
  const screen = await page.locator("#screen").boundingBox();
  await page.touchscreen.tap(screen.x + 262 * screen.width / 640, screen.y + 172 * screen.height / 350);
  await s.until("petite croix");
  check("a tap on the menu's item opens it", true);

  // The page at a whiteboard's and a tablet's size.
  for (const [name, viewport] of [["whiteboard_1920x1080", { width: 1920, height: 1080 }],
                                  ["tablet_768x1024", { width: 768, height: 1024 }]]) {
    await page.setViewportSize(viewport);
    await page.waitForTimeout(200);
    const box = await page.locator("#screen").boundingBox();
    const bar = await page.locator("#controls").boundingBox();
    const inside = r => r.x >= 0 && r.y >= 0 && r.x + r.width <= viewport.width + 1 && r.y + r.height <= viewport.height + 1;
    const apart = box.x + box.width <= bar.x + 1 || box.y + box.height <= bar.y + 1;
    check(`${name}: the picture 4:3 fills the screen beside its buttons`,
          inside(box) && inside(bar) && apart && Math.abs(box.width / box.height - 4 / 3) < 0.01 &&
          (box.width > viewport.width * 0.7 || box.height > viewport.height * 0.7), JSON.stringify({ box, bar }));
    await shot(page, name);
  }
  check("no error in the page", s.errors.length === 0, s.errors.join("\n"));
  await s.context.close();
  server.closeAllConnections();
  await s.context.close().catch(() => {});

  // --- The teacher's corner, in a page the test drives (?test): its own origin's storage.
  await teacherCorner();
  if (installedDir) await installedWithExercises();
  await newVersionTakesOver();
} catch (e) {
  ++failed;
  console.log("ÉCHEC   " + e.message);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);

async function teacherCorner() {
  const good = ["#Q1 Les butineuses de la ruche :", "#R1 sont des ouvrières.", "#R2 sont des mâles.",
                "#S1 Oui, des femelles stériles.", "#E1 Si : ce sont des ouvrières.", "#S2 En effet.",
                "#E2 Non : les mâles ne butinent pas.", "#B 1", ""].join("\n");
  const bad = good.replace("#R2 sont des mâles.", "#R3 sont des mâles.");
  const s = await openSchoolPage("?test");
  const { page } = s;
  await page.click("#teacher-link");
  // A file chosen: its name and its text come into the editor, and it is checked at once.
  await page.setInputFiles("#exercise-file", { name: "essai.qcm", mimeType: "text/plain", buffer: Buffer.from(bad) });
  await page.waitForSelector("#exercise-messages li.erreur");
  const faults = await page.locator("#exercise-messages li.erreur").allTextContents();
  check("a chosen file with one fault is refused with its line", faults.length === 1 && faults[0].startsWith("ligne 3") &&
        (await page.inputValue("#exercise-name")) === "ESSAI.QCM", faults.join(" | "));
  // A file dropped on the corner comes into the editor the same way.
  await page.fill("#exercise-name", "");
  await page.evaluate(text => {
    const dropped = new DataTransfer();
    dropped.items.add(new File([text], "depose.qcm", { type: "text/plain" }));
    document.getElementById("teacher").dispatchEvent(new DragEvent("drop", { dataTransfer: dropped, bubbles: true }));
  }, bad.replace("#B 1", "#B 1\n#Z"));
  await page.waitForFunction(() => document.getElementById("exercise-name").value === "DEPOSE.QCM");
  check("a dropped file comes into the editor", (await page.inputValue("#exercise-text")).includes("#B 1\n#Z"));
  await page.fill("#exercise-name", "essai.qcm");
  await page.fill("#exercise-name", "hypobs.qcm");
  await page.fill("#exercise-text", good);
  await page.click("#exercise-add");
  const taken = await page.locator("#exercise-messages li").allTextContents();
  check("the name of one of the package's files is refused", taken.length === 1 && taken[0].includes("celui d'un fichier du logiciel"),
        taken.join(" | "));
  await page.fill("#exercise-name", "essai.qcm");
  await page.click("#exercise-add");
  await page.waitForSelector("#exercise-messages li.added");
  check("the correct one is added", (await page.locator("#added-list li").allTextContents()).some(t => t.startsWith("ESSAI.QCM")));
  // The preview: the runner on the exercise, in its frame.
  const previewed = await (async () => {
    const end = Date.now() + 15000;
    while (Date.now() < end) {
      const f = page.frames().find(f => f.url().includes("preview.html"));
      if (f && (await f.evaluate(() => typeof Machine === "undefined" ? "" : Machine.trace()).catch(() => "")).includes("Question n°1"))
        return true;
      await page.waitForTimeout(100);
    }
    return false;
  })();
  check("the preview shows the exercise on the runner's screen", previewed);
  await page.locator("#teacher").screenshot({ path: join(outDir, "teacher_corner.png") });
  await page.setViewportSize({ width: 1920, height: 1080 });
  await shot(page, "teacher_corner_1920x1080");
  await page.setViewportSize({ width: 768, height: 1024 });
  await shot(page, "teacher_corner_768x1024");
  await page.setViewportSize({ width: 1280, height: 800 });
  const heldOpen = await page.evaluate(() => HostControls.state.paused);
  await page.keyboard.press("Escape");
  const closed = await page.evaluate(() => ({ hidden: document.getElementById("teacher").hidden, paused: HostControls.state.paused }));
  check("the machine is held paused while the corner is open; Échap closes it and gives the machine back",
        heldOpen && closed.hidden && !closed.paused, JSON.stringify({ heldOpen, closed }));

  // tutorat3 lists it among the package's exercises and runs it to its success rate.
  const run = script => page.evaluate(async script => {
    const r = await Machine.runOnce("tutorat3", ["ESSAI.QCM"], {}, script);
    const text = name => r.files[name] ? new TextDecoder().decode(r.files[name]) : "";
    return { code: r.code, choice: text("choice.txt"), success: text("success.txt") };
  }, script);
  const chosen = await run("until quitter\nsnap choice\nkey ENTER\nuntil Question\ntype VF\nkey ESC\n" +
                           "until (C)orrection\nkey C\nuntil Réussite\nsnap success\nkey SPACE\n");
  check("tutorat3's choice screen lists the exercise added", chosen.choice.includes("ESSAI.QCM"), chosen.choice);
  check("and runs it to its success rate", chosen.success.includes("Réussite 100%"), chosen.success);

  // The journal of this browser as a table, and as its CSV.
  await page.click("#teacher-link");
  await page.waitForFunction(() => document.querySelectorAll("#results tbody tr").length > 0, null, { timeout: 5000 }).catch(() => {});
  const rows = await page.locator("#results tbody tr").evaluateAll(rs => rs.map(r => [...r.cells].map(c => c.textContent)));
  check("the results table has the run's line", rows.length === 1 && rows[0][0] === "ESSAI.QCM" && rows[0][2] === "100 %" && rows[0][3] === "1",
        JSON.stringify(rows));
  const csvDownload = page.waitForEvent("download");
  await page.click("#results-download");
  const csv = await readDownload(await csvDownload);
  const journal = await page.evaluate(() => Machine.readUserFile("resultats.csv"));
  check("the results download is the journal's CSV", csv.toString() === journal && journal.startsWith("date;heure;"));

  // After a reload: the exercise is still there, its source downloads as it was typed.
  await page.goto(url + "?test");
  await page.evaluate(() => Machine.prepare());
  const after = await run("until quitter\nsnap choice\nkey ESC\n");
  check("after a reload tutorat3 still lists it", after.choice.includes("ESSAI.QCM"), after.choice);
  await page.click("#teacher-link");
  const sourceDownload = page.waitForEvent("download");
  await page.locator("#added-list li", { hasText: "ESSAI.QCM" }).locator("button", { hasText: "Télécharger" }).click();
  check("the exercise downloads as its source", (await readDownload(await sourceDownload)).toString() === good);
  page.once("dialog", d => d.accept());
  await page.click("#results-empty");
  await page.waitForFunction(() => document.querySelectorAll("#results tbody tr").length === 0);
  await page.goto(url + "?test");
  await page.evaluate(() => Machine.prepare());
  check("the emptied journal stays empty", (await page.evaluate(() => Machine.readUserFile("resultats.csv"))) === null);
  check("no error in the teacher's page", s.errors.length === 0, s.errors.join("\n"));
  await s.context.close();
}

// The page as installed with tests/web/fixtures/exercises: tutorat3 offers the school's exercise,
// whose name the installation put in capitals, and the page keeps it for offline use.
async function installedWithExercises() {
  const installed = await serve(installedDir);
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${installed.address().port}/?test`);
    const r = await page.evaluate(async () => {
      const r = await Machine.runOnce("tutorat3", ["ECOLE1.QCM"], {}, "until quitter\nsnap choice\nkey ENTER\nuntil Question\nsnap question\nkey ESC\nkey Q\n");
      const text = name => r.files[name] ? new TextDecoder().decode(r.files[name]) : "";
      return { choice: text("choice.txt"), question: text("question.txt"), offline: await (await fetch("offline-files.js")).text() };
    });
    check("the installed page's tutorat3 offers the school's exercise", r.choice.includes("ECOLE1.QCM"), r.choice);
    check("and shows it", r.question.includes("La butineuse rapporte à la ruche"), r.question);
    check("the installed page keeps it offline", r.offline.includes('"apivo/ECOLE1.QCM"'));
    await context.close();
  } finally {
    installed.closeAllConnections();
    installed.close();
  }
}

// A new version of the page put on the server replaces the kept one whole once no tab shows the
// old one (a copy of the page, changed after a first visit).
async function newVersionTakesOver() {
  const copy = join(outDir, "page-copy");
  cpSync(pageDir, copy, { recursive: true });
  const copyServer = await serve(copy);
  try {
    const context = await browser.newContext();
    const at = `http://127.0.0.1:${copyServer.address().port}/?test`;
    const versionShown = async () => {
      const page = await context.newPage();
      await page.goto(at);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const v = await page.evaluate(async () => (await (await fetch("controls.js")).text()).includes("// version 2"));
      return { page, v };
    };
    const first = await versionShown();
    appendFileSync(join(copy, "controls.js"), "// version 2\n");
    const list = join(copy, "offline-files.js");
    writeFileSync(list, readFileSync(list, "utf8").replace(/PageVersion = "[0-9a-f]+"/, 'PageVersion = "0000000000000002"'));
    await first.page.reload();  // the browser finds the new version; the old one still serves this tab
    await first.page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update();
      for (let i = 0; i < 100 && !r.waiting; ++i) await new Promise(done => setTimeout(done, 50));
    });
    const stillOld = await first.page.evaluate(async () => (await (await fetch("controls.js")).text()).includes("// version 2"));
    await first.page.close();
    const second = await versionShown();
    check("a new version of the page waits while a tab shows the old one, then takes over whole",
          !first.v && !stillOld && second.v, JSON.stringify({ first: first.v, stillOld, second: second.v }));
    await context.close();
  } finally {
    copyServer.closeAllConnections();
    copyServer.close();
    rmSync(copy, { recursive: true, force: true });
  }
}

async function readDownload(d) {
  const chunks = [];
  for await (const c of await d.createReadStream()) chunks.push(c);
  return Buffer.concat(chunks);
}
