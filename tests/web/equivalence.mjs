// The same input script on the virtual clock, run by the programs built for this machine (headless)
// and by the page in headless Chromium, gives the same trace (the installation directory's path
// aside), the same text dumps and the same snapshot pixels; a run that stops on a fatal error shows
// its line on the page.
//
//   node equivalence.mjs PAGE_DIR HOST_APIVO NPM_DIR [CASE...]
// Prints a table, one line a case; exits 1 when a case differs.
import { spawnSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openPage } from "./browser.mjs";
import { Cases } from "./cases.mjs";
import { readPng } from "./png.mjs";

const [pageDir, hostApivo, npmDir, ...only] = process.argv.slice(2);
const Settings = { APIVOL_SCREEN: "headless", APIVOL_CLOCK: "virtual", APIVOL_SEED: "1", APIVOL_SOUND: "0",
                   APIVOL_IDLE: "5" };

// The native runs: a copy of the installation directory, its own user directory.
const work = mkdtempSync(join(tmpdir(), "apivol-web-"));
const install = join(work, "APIVO"), user = join(work, "user"), out = join(work, "out");
cpSync(hostApivo, install, { recursive: true });
rmSync(join(install, "par_ab.dat"), { force: true });
mkdirSync(user);

function runNative(c) {
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out);
  writeFileSync(join(work, "script.txt"), c.script);
  const r = spawnSync(join(install, c.program), c.args, {
    cwd: install, timeout: 120000,
    env: Object.assign({}, process.env, Settings, {
      APIVOL_OUT: out, APIVOL_INPUT: join(work, "script.txt"), APIVOL_USERDIR: user,
      APIVOL_JOURNAL: join(user, "resultats.csv"), APIVOL_PRINTER: join(user, "LPT1.PRN"),
    }),
  });
  const files = {};
  for (const f of readdirSync(out)) files[f] = readFileSync(join(out, f));
  return { code: r.status, files };
}

async function runPage(page, c) {
  const r = await page.evaluate(async ([c, settings]) => {
    const line = document.getElementById("fatal");
    line.textContent = "";
    const r = await Machine.runOnce(c.program, c.args, settings, c.script);
    const files = {};
    for (const [name, bytes] of Object.entries(r.files)) {
      let text = "";
      for (let i = 0; i < bytes.length; i += 32768) text += String.fromCharCode(...bytes.subarray(i, i + 32768));
      files[name] = btoa(text);
    }
    return { code: r.code, files, fatal: line.textContent };
  }, [c, Settings]);
  for (const name of Object.keys(r.files)) r.files[name] = Buffer.from(r.files[name], "base64");
  return r;
}

// The trace with each run's installation and user directories named alike.
function normalTrace(bytes, places) {
  let text = bytes ? bytes.toString("utf8") : "";
  for (const [path, name] of places) {
    const dos = "C:" + path.replaceAll("/", "\\");
    text = text.split(dos).join(name).split(path).join(name);
  }
  return text.split("\n");
}

function compare(c, native, inPage) {
  const differences = [];
  if ((c.fatal || "") !== inPage.fatal) differences.push(`the page's error line «${inPage.fatal}»`);
  if (native.code !== inPage.code) differences.push(`code ${native.code} / ${inPage.code}`);
  const a = normalTrace(native.files["trace.log"], [[install, "<APIVO>"], [user, "<USER>"]]);
  const b = normalTrace(inPage.files["trace.log"], [["/m/APIVO", "<APIVO>"], ["/m/user/apivol", "<USER>"]]);
  const line = a.findIndex((l, i) => l !== b[i]);
  if (line >= 0 || a.length !== b.length) {
    const at = line >= 0 ? line : Math.min(a.length, b.length);
    differences.push(`trace line ${at + 1}: «${a[at] ?? ""}» / «${b[at] ?? ""}»`);
  }
  const names = new Set([...Object.keys(native.files), ...Object.keys(inPage.files)]);
  let pictures = 0, dumps = 0;
  for (const name of [...names].sort()) {
    if (name === "trace.log") continue;
    const x = native.files[name], y = inPage.files[name];
    if (!x || !y) {
      differences.push(`${name} ${x ? "missing in the page" : "missing natively"}`);
    } else if (name.endsWith(".png")) {
      ++pictures;
      const p = readPng(x), q = readPng(y);
      const same = p.width === q.width && p.height === q.height && p.rgb.every((v, i) => v === q.rgb[i]);
      if (!same) differences.push(`${name} pixels differ`);
    } else {
      ++dumps;
      if (!x.equals(y)) differences.push(`${name} differs`);
    }
  }
  return { differences, pictures, dumps, traceLines: a.length - 1 };
}

const session = await openPage(pageDir, npmDir);
let failed = 0;
console.log("cas".padEnd(28) + "trace".padEnd(8) + "images".padEnd(8) + "textes".padEnd(8) + "résultat");
try {
  for (const c of Cases) {
    if (only.length && !only.includes(c.name)) continue;
    const native = runNative(c);
    const inPage = await runPage(session.page, c);
    const r = compare(c, native, inPage);
    const pictured = r.pictures + r.dumps > 0 || c.fatal;  // a fatal error may come before any snapshot
    const ok = r.differences.length === 0 && pictured;
    if (!ok) ++failed;
    console.log(c.name.padEnd(28) + String(r.traceLines).padEnd(8) + String(r.pictures).padEnd(8) +
                String(r.dumps).padEnd(8) + (ok ? "identiques" : "DIFFÉRENTS"));
    for (const d of r.differences.slice(0, 6)) console.log("    " + d);
    if (!pictured) console.log("    no snapshot was taken");
  }
  if (session.errors.length) {
    ++failed;
    console.log("page errors: " + session.errors.join(" | "));
  }
} finally {
  await session.close();
  if (!process.env.APIVOL_KEEP_TEMP) rmSync(work, { recursive: true, force: true });
  else console.log("kept: " + work);
}
process.exit(failed ? 1 : 0);
