// The page as a person uses it, on the real clock, in headless Chromium: keys and clicks into the
// canvas from the first run's adaptation through APIVOL to sociale and back, then the morphology's
// screen printed (offered as a download) and its pointing with the mouse and with a finger; a screenshot of the canvas at each step (into OUT_DIR); then a reload,
// which keeps par_ab.dat and the journal and starts APIVOL at once.
//
//   node live.mjs PAGE_DIR NPM_DIR OUT_DIR
// The machine's trace (kept by the page with ?trace) tells when each screen is there.
import { mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { openPage } from "./browser.mjs";

const [pageDir, npmDir, outDir] = process.argv.slice(2);
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });

const session = await openPage(pageDir, npmDir, { query: "?trace", hasTouch: true });
const { page } = session;
const canvas = page.locator("#screen");
let step = 0, failed = 0;
let seenLines = 0;  // the trace lines already looked through

// Waits until the trace shows `text` in a line after those already seen (the screen is there).
async function until(text, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const lines = (await page.evaluate(() => Machine.trace())).split("\n");
    const at = lines.findIndex((l, i) => i >= seenLines && l.includes(text));
    if (at >= 0) {
      seenLines = at + 1;
      await page.waitForTimeout(300);  // the picture drawn after the text
      return true;
    }
    await page.waitForTimeout(100);
  }
  throw new Error(`«${text}» jamais montré`);
}

async function shot(name) {
  const file = join(outDir, `${String(++step).padStart(2, "0")}_${name}.png`);
  await canvas.screenshot({ path: file });
}

// A click (or a tap of a finger) at the mouse driver's X, Y of a 640 x 350 screen.
async function clickAt(x, y, tap = false) {
  const box = await canvas.boundingBox();
  const px = box.x + (x + 0.5) * box.width / 640, py = box.y + (y + 0.5) * box.height / 350;
  if (tap) await page.touchscreen.tap(px, py);
  else await page.mouse.click(px, py);
}

function check(what, ok) {
  console.log((ok ? "ok      " : "ÉCHEC   ") + what);
  if (!ok) ++failed;
}

try {
  // The first run: adapte /CARTE, its calibration run of sociale.
  await until("<ENTREE> pour poursuivre");
  await shot("adapte");
  await page.keyboard.press("Enter");
  await until("Appuyez sur une touche");
  await shot("calibration");
  await page.keyboard.press("Space");
  // APIVOL: the title, its menu, the experiments, sociale started from them.
  await until("BUTINEUSE");
  await shot("title");
  await page.keyboard.press("Space");
  await until("CHOISISSEZ");
  await shot("menu");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await until("EXPERIENCES");
  await shot("experiments");
  for (let i = 0; i < 4; ++i) await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await until("EXPERIENCES SUR LA VIE SOCIALE");
  await shot("sociale");
  await page.keyboard.press("Escape");
  await until("Pour QUITTER");
  await page.keyboard.press("o");
  await until("exit\t0");
  await until("EXPERIENCES");
  await shot("back_in_apivol");
  check("the speaker sounded through the page's audio", (await page.evaluate(() => Machine.page.tones || 0)) > 0);
  check("APIVOL → sociale → APIVOL", (await page.evaluate(() => Machine.trace())).includes("exec\t.\\sociale.exe"));
  // Back to the main menu, the morphology, one wrong pointing with the mouse.
  await page.keyboard.press("Escape");
  await until("Pour QUITTER");
  await page.keyboard.press("o");
  await until("CHOISISSEZ");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await until("petite croix");
  await shot("morphology");
  await page.keyboard.press("Space");  // the notice goes, the cross is there
  await page.waitForTimeout(800);
  // I prints the screen: the page offers the printed page as a PNG download.
  await page.waitForTimeout(300);
  await page.keyboard.press("i");
  await until("print\t");
  const printed = await page.waitForFunction(() => {
    const a = document.querySelector("#printed a");
    return a && fetch(a.href).then(r => r.arrayBuffer()).then(b => [a.download, [...new Uint8Array(b, 0, 4)]]);
  }, null, { timeout: 20000 }).then(h => h.jsonValue());
  check("the printed page offered as a PNG download",
        /^LPT1\.PRN-1\.png$/.test(printed[0]) && printed[1].join() === "137,80,78,71");
  await page.screenshot({ path: join(outDir, `${String(++step).padStart(2, "0")}_printed_link.png`) });
  await page.waitForTimeout(300);
  await page.keyboard.press("s");
  await until("Pointez");
  await clickAt(20, 20);
  await until("Echecs:1");
  await shot("pointed_outside");
  await page.waitForTimeout(2500);  // the notice stays its while
  // Not leaving after all; the question answered again, by a finger: a tap is a click.
  await page.keyboard.press("Escape");
  await until("QUITTER");
  await page.keyboard.press("n");
  await page.waitForTimeout(300);
  await clickAt(20, 20, true);
  await until("Echecs:2");
  await shot("tapped_outside");
  await page.waitForTimeout(2500);
  await page.keyboard.press("Escape");
  await until("QUITTER");
  await page.keyboard.press("o");
  await until("CHOISISSEZ");
  await page.evaluate(() => Machine.writeBack());
  const journal = await page.evaluate(() => Machine.readUserFile("resultats.csv"));
  check("the journal has the morphology's line", !!journal && journal.includes("MORPHOLOGIE ANATOMIE"));
  check("par_ab.dat written", (await page.evaluate(() => Machine.readUserFile("par_ab.dat"))) !== null);

  // A reload: the files are still there, and APIVOL starts without adapting again.
  await page.reload();
  seenLines = 0;
  await until("BUTINEUSE");
  await shot("title_after_reload");
  const trace = await page.evaluate(() => Machine.trace());
  check("no adaptation after the reload", !trace.includes("\tadapte\t"));
  check("par_ab.dat kept by the reload", (await page.evaluate(() => Machine.readUserFile("par_ab.dat"))) !== null);
  const kept = await page.evaluate(() => Machine.readUserFile("resultats.csv"));
  check("the journal kept by the reload", !!kept && kept.includes("MORPHOLOGIE ANATOMIE"));
  check("no error in the page", session.errors.length === 0);
  for (const e of session.errors) console.log("    " + e);
} catch (e) {
  ++failed;
  console.log("ÉCHEC   " + e.message);
  await shot("failure").catch(() => {});
} finally {
  await session.close();
}
console.log(`captures : ${outDir}`);
process.exit(failed ? 1 : 0);
