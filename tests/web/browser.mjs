// The page in headless Chromium for the tests and the benchmarks: the system's Chromium (on PATH, or
// APIVOL_CHROMIUM) driven by playwright-core from the build's npm directory.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { serve } from "../../web/serve.mjs";

export function chromiumPath() {
  if (process.env.APIVOL_CHROMIUM) return process.env.APIVOL_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("aucun Chromium trouvé (PATH ou APIVOL_CHROMIUM)");
}

// A headless Chromium, driven by playwright-core from `npmDir` (its node_modules).
export async function startBrowser(npmDir) {
  const driver = join(npmDir, "node_modules/playwright-core/index.mjs");
  if (!existsSync(driver)) throw new Error(`playwright-core introuvable : ${driver}`);
  const { chromium } = await import(pathToFileURL(driver));
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
}

// Opens the page of `pageDir` (served on localhost) in a fresh headless Chromium. `npmDir` holds
// node_modules/playwright-core.
export async function openPage(pageDir, npmDir, { query = "?test", viewport = { width: 1024, height: 800 }, hasTouch = false } = {}) {
  const server = await serve(pageDir);
  const browser = await startBrowser(npmDir);
  const context = await browser.newContext({ viewport, hasTouch });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  const url = `http://127.0.0.1:${server.address().port}/`;
  await page.goto(url + query);
  return {
    page, context, browser, url, errors,
    async close() {
      await browser.close();
      server.close();
    },
  };
}
