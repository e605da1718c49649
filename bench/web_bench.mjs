// The page's performance figures, each beside its goal, in headless Chromium on this machine:
//
//   load to title   from the page asked for to APIVOL's title shown, the package already adapted (a
//                   pupil's every visit after the first), and the first visit to adapte's first screen;
//   idle cost       the page's share of a core (its main thread's busy time, as the browser counts it)
//                   while APIVOL's menu waits for the pupil;
//   title           the same share while the title's animation plays;
//   sizes           each program's module and the data, compressed as a web server sends them (gzip).
//
//   node web_bench.mjs PAGE_DIR NPM_DIR [--quick]
// --quick measures for a fraction of a second. Exit code 0 when every figure was measured.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { openPage } from "../tests/web/browser.mjs";

const [pageDir, npmDir, ...flags] = process.argv.slice(2);
const quick = flags.includes("--quick");
const seconds = quick ? 0.3 : 10;
let measured = true;

function row(figure, value, goal, met) {
  console.log(`  ${figure.padEnd(52)} ${value.padEnd(26)} ${goal.padEnd(14)} ${met ? "ok" : "ABOVE"}`);
}

// --- Sizes.
const gz = path => gzipSync(readFileSync(path), { level: 9 }).length;
const kb = n => `${(n / 1024).toFixed(0)} KiB`;
let total = 0;
console.log("APIVOL in the page (headless Chromium)");
console.log(`  ${"figure".padEnd(52)} ${"measured".padEnd(26)} ${"goal".padEnd(14)}`);
for (const name of ["APIVOL", "sociale", "tutorat3", "adapte"]) {
  const wasm = join(pageDir, name + ".wasm"), js = join(pageDir, name + ".js");
  const size = gz(wasm) + gz(js);
  total += size;
  row(`size: ${name} (wasm + glue, gzip)`, `${kb(size)} (${kb(statSync(wasm).size)} wasm)`, "< 1024 KiB", size < 1024 * 1024);
}
let data = 0;
for (const f of readdirSync(join(pageDir, "apivo"))) data += gz(join(pageDir, "apivo", f));
total += data;
row("size: the package's data (gzip)", kb(data), "< 1024 KiB", data < 1024 * 1024);
let sodium = 0;
for (const f of readdirSync(join(pageDir, "sodium"))) sodium += gz(join(pageDir, "sodium", f));
row("size: libsodium, loaded for adapte only (gzip)", kb(sodium), "", true);
row("size: all a first visit loads (gzip)", kb(total + sodium), "< 4096 KiB", total + sodium < 4096 * 1024);

// --- Load, idle, title.
const session = await openPage(pageDir, npmDir, { query: "?trace" });
const { page } = session;
const cdp = await page.context().newCDPSession(page);
await cdp.send("Performance.enable");
const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find(m => m.name === "TaskDuration").value;
const shown = text => page.waitForFunction(t => Machine.trace().includes(t), text, { polling: 5, timeout: 60000 });

// The share of a core the page's main thread was busy over `s` seconds.
async function share(s) {
  const b0 = await busy(), t0 = Date.now();
  await page.waitForTimeout(s * 1000);
  return (await busy() - b0) / ((Date.now() - t0) / 1000);
}

try {
  // The first visit: to adapte's first screen; then the adaptation done as a person does.
  await shown("<ENTREE> pour poursuivre");
  const first = await page.evaluate(() => performance.now());
  row("load: first visit, to the adaptation's screen", `${first.toFixed(0)} ms`, "< 3000 ms", first < 3000);
  await page.keyboard.press("Enter");
  await shown("Appuyez sur une touche");
  await page.keyboard.press("Space");
  await shown("BUTINEUSE");
  // Every later visit: to APIVOL's title.
  await page.reload();
  await shown("BUTINEUSE");
  const toTitle = await page.evaluate(() => performance.now());
  row("load: a later visit, to APIVOL's title", `${toTitle.toFixed(0)} ms`, "< 2000 ms", toTitle < 2000);
  const title = await share(quick ? seconds : 5);
  row("title animation: the page's share of a core", `${(title * 100).toFixed(1)} %`, "< 15 %", title < 0.15);
  await page.keyboard.press("Space");
  await shown("CHOISISSEZ");
  await page.waitForTimeout(500);
  const idle = await share(seconds);
  row(`idle: APIVOL's menu waiting, ${seconds} s`, `${(idle * 100).toFixed(2)} %`, "< 2 %", idle < 0.02);
} catch (e) {
  measured = false;
  console.log(`  not measured: ${e.message}`);
} finally {
  await session.close();
}
process.exit(measured ? 0 : 1);
