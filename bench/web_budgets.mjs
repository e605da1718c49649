// The page's budgets for a school, each beside its goal, in headless Chromium on this machine, the
// page served from localhost:
//
//   first visit     from the page asked for to APIVOL's title, nothing of the page in the browser
//                   yet (no cache, no service worker) but the pupil's adaptation kept;
//   second visit    the same once the page has been opened: from the service worker's cache;
//   loaded          every byte the first visit's page asked for until the title, as a server sends it
//                   compressed (gzip), and the whole page that the service worker keeps offline;
//   waiting menu    the page's share of a core (its main thread's busy time) while APIVOL's menu waits;
//   animation       the same while the title's animation plays.
//
//   node web_budgets.mjs PAGE_DIR NPM_DIR [--quick]
// --quick measures for a fraction of a second. Exit code 0 when every figure was measured.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { startBrowser } from "../tests/web/browser.mjs";
import { serve } from "../web/serve.mjs";

const [pageDir, npmDir, ...flags] = process.argv.slice(2);
const quick = flags.includes("--quick");
const kib = n => `${(n / 1024).toFixed(0)} KiB`;
const gz = bytes => gzipSync(bytes, { level: 6 }).length;

function row(figure, value, goal, met) {
  console.log(`  ${figure.padEnd(56)} ${value.padEnd(18)} ${goal.padEnd(12)} ${met ? "ok" : "ABOVE"}`);
}

const browser = await startBrowser(npmDir);
const server = await serve(pageDir);
const url = `http://127.0.0.1:${server.address().port}/?trace`;
let measured = true;
console.log("APIVOL's page at school (headless Chromium, served from localhost)");
console.log(`  ${"budget".padEnd(56)} ${"measured".padEnd(18)} ${"goal".padEnd(12)}`);
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const shown = text => page.waitForFunction(t => Machine.trace().includes(t), text, { polling: 5, timeout: 60000 });
  const sinceAsked = () => page.evaluate(() => performance.now());

  // The adaptation, once, as the pupil's first start does it.
  await page.goto(url);
  await shown("<ENTREE> pour poursuivre");
  await page.keyboard.press("Enter");
  await shown("Appuyez sur une touche");
  await page.keyboard.press("Space");
  await shown("BUTINEUSE");
  await page.evaluate(() => navigator.serviceWorker.ready);

  // The first visit: the page's files gone from the browser (its cache, its service worker), the
  // pupil's files kept.
  await cdp.send("Storage.clearDataForOrigin", { origin: new URL(url).origin, storageTypes: "cache_storage,service_workers" });
  await cdp.send("Network.clearBrowserCache");
  const bodies = [];
  const count = response => bodies.push(response.body().then(gz, () => 0));  // none: a redirect, a failure
  page.on("response", count);
  await page.goto(url);
  await shown("BUTINEUSE");
  const first = await sinceAsked();
  page.off("response", count);
  const bytes = (await Promise.all(bodies)).reduce((a, b) => a + b, 0);
  row("first visit: to APIVOL's title", `${first.toFixed(0)} ms`, "< 2000 ms", first < 2000);
  row("first visit: all the page loaded for it (gzip)", kib(bytes), "< 1536 KiB", bytes < 1536 * 1024);
  await page.evaluate(() => navigator.serviceWorker.ready);

  // The second visit: from the service worker's cache.
  await page.goto(url);
  await shown("BUTINEUSE");
  const second = await sinceAsked();
  const fromCache = await page.evaluate(() => !!navigator.serviceWorker.controller);
  row("second visit: to APIVOL's title, from the cache", `${second.toFixed(0)} ms`, "< 1000 ms", second < 1000 && fromCache);
  const offline = JSON.parse(readFileSync(join(pageDir, "offline-files.js"), "utf8").match(/PageFiles = (\[[^\]]*\])/)[1]);
  let kept = 0;
  for (const f of offline) kept += gz(readFileSync(join(pageDir, f)));
  row("offline: the whole page the browser keeps (gzip)", kib(kept), "", true);

  // The page's main thread's share of a core over `s` seconds.
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find(m => m.name === "TaskDuration").value;
  const share = async s => {
    const b0 = await busy(), t0 = Date.now();
    await page.waitForTimeout(s * 1000);
    return (await busy() - b0) / ((Date.now() - t0) / 1000);
  };
  const animation = await share(quick ? 0.3 : 5);
  row("animation: the title playing, share of a core", `${(animation * 100).toFixed(1)} %`, "< 10 %", animation < 0.1);
  await page.keyboard.press("Space");
  await shown("CHOISISSEZ");
  await page.waitForTimeout(500);
  const waiting = await share(quick ? 0.3 : 10);
  row("waiting menu: APIVOL's menu, share of a core", `${(waiting * 100).toFixed(2)} %`, "< 1 %", waiting < 0.01);
  await context.close();
} catch (e) {
  measured = false;
  console.log(`  not measured: ${e.message}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(measured ? 0 : 1);
