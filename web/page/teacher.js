// The teacher's corner: a panel of the page, opened from its link (never from the programs).
//
// An exercise written on any computer (a UTF-8 text file dropped or chosen, or typed here) goes
// through the package's own converter and checker, built for the page: its faults come back with
// their line numbers, or it joins the exercises that tutorat3 lists, shown meanwhile on the runner's
// own screen (preview.html). The exercises added stay in the browser's storage beside the programs'
// files; each can be downloaded again (its UTF-8 source, the form that the installation takes in a
// folder of exercises). The results of this browser: the journal as a table, the same CSV to
// download, emptied on request.
"use strict";

const TeacherCorner = (() => {
  const Added = "/m/user/exercices";        // the runner's form (code page 437, CR LF)
  const Sources = "/m/user/exercices-sources";  // what the teacher wrote (UTF-8)
  const Journal = "/m/user/apivol/resultats.csv";
  const NamePattern = /^[A-Z0-9_-]{1,8}\.(QCM|EXO)$/;
  const PreviewDelayMs = 600;

  // The panel's markup.
  const Markup = `
<div>
  <header><h1>Coin du professeur</h1><button type="button" id="teacher-close">Retour aux programmes</button></header>
  <h2>Ajouter un exercice</h2>
  <p class="note">Un questionnaire (NOM.QCM) ou un texte à trous (NOM.EXO) écrit dans n'importe quel éditeur de
  texte (UTF-8), comme ceux du logiciel : choisissez ou déposez le fichier, ou tapez-le ici. Le vérificateur
  du logiciel dit ce qui ne va pas, ligne par ligne ; un exercice sans erreur rejoint ceux que propose
  tutorat3, et l'aperçu le montre tel que l'élève le verra.</p>
  <div class="exercise">
    <div>
      <label for="exercise-name">Nom du fichier</label>
      <input id="exercise-name" size="14" placeholder="NOM.QCM" autocomplete="off" spellcheck="false">
      <label for="exercise-file">Fichier</label>
      <input id="exercise-file" type="file" accept=".qcm,.exo,.QCM,.EXO,.txt,text/plain">
      <label for="exercise-text">Texte de l'exercice</label>
      <textarea id="exercise-text" spellcheck="false" placeholder="#Q1 Texte de la question&#10;#R1 Proposition 1&#10;..."></textarea>
      <p><button type="button" id="exercise-check">Vérifier</button> <button type="button" id="exercise-add">Ajouter aux exercices</button></p>
      <ul id="exercise-messages" aria-live="polite"></ul>
    </div>
    <div>
      <label for="exercise-preview">Aperçu (cliquez dedans pour répondre au clavier)</label>
      <iframe id="exercise-preview" title="Aperçu de l'exercice"></iframe>
    </div>
  </div>
  <h2>Exercices ajoutés dans ce navigateur</h2>
  <p id="added-none" class="note">Aucun pour l'instant.</p>
  <ul id="added-list"></ul>
  <p class="note">Pour les mettre sur le serveur de l'école à côté du logiciel : téléchargez-les dans un dossier,
  puis <code>scripts/web.sh --install RÉPERTOIRE --exercises DOSSIER</code>.</p>
  <h2>Résultats de ce navigateur</h2>
  <table id="results"><thead><tr><th>Exercice</th><th>Date</th><th>Réussite</th><th>Essai</th></tr></thead><tbody></tbody></table>
  <p id="results-none" class="note">Aucun résultat pour l'instant.</p>
  <p><button type="button" id="results-download">Télécharger (CSV)</button> <button type="button" id="results-empty">Vider le journal</button></p>
</div>`;

  let panel = null;
  let converter = null;  // the converter's compiled module, once loaded
  let previewTimer = 0;
  let packageNames = new Set();  // the installation's own files: no exercise added may take their name

  const $ = id => document.getElementById(id);

  // --- The files, in the machine's store (Machine.store()).

  function fs() { return Machine.store().FS; }

  function exists(path) {
    try {
      fs().stat(path);
      return true;
    } catch (e) {
      return false;
    }
  }

  function listDir(dir) {
    return exists(dir) ? fs().readdir(dir).filter(n => n !== "." && n !== "..").sort() : [];
  }

  // The installation directory is read-only for the programs; the page itself puts an exercise in.
  function putInInstallation(name, bytes) {
    const F = fs(), dir = Machine.Install;
    F.chmod(dir, 0o755);
    try {
      F.writeFile(dir + "/" + name, bytes);
      F.chmod(dir + "/" + name, 0o444);
    } finally {
      F.chmod(dir, 0o555);
    }
  }

  function removeFromInstallation(name) {
    const F = fs(), dir = Machine.Install;
    F.chmod(dir, 0o755);
    try {
      if (exists(dir + "/" + name)) F.unlink(dir + "/" + name);
    } finally {
      F.chmod(dir, 0o555);
    }
  }

  // At every start of the page: the exercises added in this browser join the installation's.
  function installAdded() {
    packageNames = new Set(listDir(Machine.Install).map(n => n.toUpperCase()));
    for (const name of listDir(Added)) {
      packageNames.delete(name);
      putInInstallation(name, fs().readFile(Added + "/" + name));
    }
  }

  function keep(name, source, bytes) {
    const F = fs();
    for (const d of [Added, Sources]) if (!exists(d)) F.mkdir(d);
    F.writeFile(Added + "/" + name, bytes);
    F.writeFile(Sources + "/" + name, source);
    putInInstallation(name, bytes);
    return Machine.writeBack();
  }

  function forget(name) {
    for (const d of [Added, Sources]) if (exists(d + "/" + name)) fs().unlink(d + "/" + name);
    removeFromInstallation(name);
    return Machine.writeBack();
  }

  function download(name, bytes, type) { HostControls.offer(name, new Blob([bytes], { type })); }

  // --- The converter (tools/exercise_convert.cpp with its checker, built for the page).

  async function loadConverter() {
    if (!converter) {
      await new Promise((resolve, reject) => {
        const s = document.createElement("script");
        s.src = "convertir_exercice.js";
        s.onload = resolve;
        s.onerror = () => reject(new Error("chargement impossible : convertir_exercice.js"));
        document.head.appendChild(s);
      });
      const wasm = await (await fetch("convertir_exercice.wasm")).arrayBuffer();
      converter = { factory: window.ExerciseConvert, module: await WebAssembly.compile(wasm) };
    }
    return converter;
  }

  // Converts and checks `source` (the UTF-8 text) as NAME: { ok, bytes (the runner's form), lines
  // (what the converter said, in order: { line, kind, text } or { text }) }.
  async function convert(name, source) {
    const { factory, module } = await loadConverter();
    const said = [];
    const instance = await factory({
      noInitialRun: true,
      print: text => said.push(text),
      printErr: text => said.push(text),
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(module, imports).then(i => done(i, module));
        return {};
      },
    });
    const F = instance.FS;
    F.mkdir("/w");
    F.chdir("/w");
    F.writeFile("/w/" + name, new TextEncoder().encode(source));
    let code = 0;
    try {
      code = instance.callMain([name]);  // converted in place, so that what it says names the file alone
    } catch (e) {
      if (!(e && e.name === "ExitStatus")) throw e;
      code = e.status;
    }
    const written = code === 0 && (() => {
      try {
        return F.readFile("/w/" + name);
      } catch (e) {
        return null;
      }
    })();
    const lines = said.map(text => {
      const m = /^[^:]*:(\d+): (erreur|avertissement) : (.*)$/.exec(text);
      return m ? { line: Number(m[1]), kind: m[2], text: m[3] } : { text };
    });
    return { ok: !!written, bytes: written || null, lines };
  }

  // --- The panel.

  function exerciseName() {
    return $("exercise-name").value.trim().toUpperCase();
  }

  function say(lines, ok) {
    const list = $("exercise-messages");
    list.textContent = "";
    list.className = ok ? "ok" : "faults";
    for (const l of lines) {
      const li = document.createElement("li");
      if (l.line) {
        const a = document.createElement("a");
        a.href = "#enseignant";
        a.textContent = `ligne ${l.line}`;
        a.addEventListener("click", e => {
          e.preventDefault();
          selectLine(l.line);
        });
        li.append(a, ` : ${l.kind} : ${l.text}`);
        li.className = l.kind;
      } else {
        li.textContent = l.text;
      }
      list.appendChild(li);
    }
  }

  // The editor's line `n` (from 1) selected and in view.
  function selectLine(n) {
    const area = $("exercise-text");
    const lines = area.value.split("\n");
    let start = 0;
    for (let i = 0; i < n - 1 && i < lines.length; ++i) start += lines[i].length + 1;
    area.focus();
    area.setSelectionRange(start, start + (lines[n - 1] || "").length);
    const lineHeight = area.scrollHeight / Math.max(lines.length, 1);
    area.scrollTop = Math.max(0, (n - 3) * lineHeight);
  }

  // The name's own faults, before the converter is asked.
  function nameFault(name) {
    if (!NamePattern.test(name))
      return "le nom doit être de 1 à 8 lettres ou chiffres suivis de .QCM (questionnaire) ou .EXO (texte à trous)";
    if (packageNames.has(name)) return "ce nom est celui d'un fichier du logiciel : choisissez-en un autre";
    return "";
  }

  async function check() {
    const name = exerciseName();
    const fault = nameFault(name);
    if (fault) {
      say([{ text: `${name || "(sans nom)"} : ${fault}` }], false);
      return null;
    }
    const result = await convert(name, $("exercise-text").value);
    say(result.lines.length ? result.lines : [{ text: "Aucun défaut." }], result.ok);
    if (result.ok) showPreview(name, result.bytes);
    return result.ok ? { name, result } : null;
  }

  async function add() {
    const checked = await check();
    if (!checked) return;
    await keep(checked.name, $("exercise-text").value, checked.result.bytes);
    const list = $("exercise-messages");
    const li = document.createElement("li");
    li.className = "added";
    li.textContent = `${checked.name} est ajouté : tutorat3 le propose parmi ses exercices.`;
    list.appendChild(li);
    showAdded();
  }

  // The preview: the runner in a frame of its own, on the exercise as the pupil will see it.
  function showPreview(name, bytes) {
    const frame = $("exercise-preview");
    const send = () => frame.contentWindow.postMessage({ name, bytes }, location.origin);
    frame.onload = send;
    frame.src = "preview.html?" + encodeURIComponent(name) + "&" + Date.now();
  }

  function previewSoon() {
    clearTimeout(previewTimer);
    previewTimer = setTimeout(() => { check().catch(e => say([{ text: "Erreur : " + e.message }], false)); }, PreviewDelayMs);
  }

  function readChosen(file) {
    const reader = new FileReader();
    reader.onload = () => {
      $("exercise-text").value = reader.result;
      if (!$("exercise-name").value) $("exercise-name").value = file.name.replace(/\.txt$/i, "").toUpperCase();
      previewSoon();
    };
    reader.readAsText(file, "utf-8");
  }

  function showAdded() {
    const list = $("added-list");
    list.textContent = "";
    const names = listDir(Added);
    $("added-none").hidden = names.length > 0;
    for (const name of names) {
      const li = document.createElement("li");
      li.append(name + " ");
      const get = button("Télécharger", () => {
        const path = exists(Sources + "/" + name) ? Sources + "/" + name : Added + "/" + name;
        download(name, fs().readFile(path), "text/plain;charset=utf-8");
      });
      const edit = button("Modifier", () => {
        $("exercise-name").value = name;
        $("exercise-text").value = exists(Sources + "/" + name) ? fs().readFile(Sources + "/" + name, { encoding: "utf8" }) : "";
        previewSoon();
      });
      const drop = button("Retirer", async () => {
        await forget(name);
        showAdded();
      });
      li.append(get, " ", edit, " ", drop);
      list.appendChild(li);
    }
  }

  function button(label, act) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    b.addEventListener("click", act);
    return b;
  }

  // --- The results journal of this browser.

  // The fields of one line of the journal (';' between them, a field with ';' or '"' quoted).
  function fields(line) {
    const out = [];
    let field = "", quoted = false;
    for (let i = 0; i < line.length; ++i) {
      const c = line[i];
      if (quoted) {
        if (c === '"' && line[i + 1] === '"') {
          field += '"';
          ++i;
        } else if (c === '"') {
          quoted = false;
        } else {
          field += c;
        }
      } else if (c === '"') {
        quoted = true;
      } else if (c === ";") {
        out.push(field);
        field = "";
      } else {
        field += c;
      }
    }
    out.push(field);
    return out;
  }

  function journalText() {
    return exists(Journal) ? fs().readFile(Journal, { encoding: "utf8" }) : "";
  }

  function showResults() {
    const body = $("results").tBodies[0];
    body.textContent = "";
    const lines = journalText().split(/\r?\n/).filter(l => l);
    const header = lines.length ? fields(lines[0]) : [];
    const at = name => header.indexOf(name);
    for (const line of lines.slice(1)) {
      const f = fields(line);
      const row = body.insertRow();
      row.insertCell().textContent = f[at("exercice")] || "";
      row.insertCell().textContent = `${f[at("date")] || ""} ${f[at("heure")] || ""}`.trim();
      row.insertCell().textContent = (f[at("reussite")] || "") + " %";
      row.insertCell().textContent = f[at("essai")] || "";
    }
    $("results-none").hidden = body.rows.length > 0;
  }

  async function emptyResults() {
    if (!confirm("Vider le journal des résultats de ce navigateur ?")) return;
    if (exists(Journal)) fs().unlink(Journal);
    await Machine.writeBack();
    showResults();
  }

  // --- Opening and closing.

  // While the corner is open the machine is held paused (as it was left when the corner closes).
  async function open(shown) {
    if (shown === !panel.hidden) return;
    panel.hidden = !shown;
    HostControls.hold(shown);
    if (shown) {
      await Machine.prepare();
      showAdded();
      showResults();
      $("exercise-name").focus();
    } else {
      Machine.page.canvas.focus({ preventScroll: true });
    }
  }

  function follow() { open(location.hash === "#enseignant"); }

  function close() { history.replaceState(null, "", location.pathname + location.search); follow(); }

  async function attach() {
    panel = $("teacher");
    panel.innerHTML = Markup;
    $("exercise-check").addEventListener("click", () => check());
    $("exercise-add").addEventListener("click", () => add());
    $("exercise-file").addEventListener("change", e => { if (e.target.files[0]) readChosen(e.target.files[0]); });
    const area = $("exercise-text");
    area.addEventListener("input", previewSoon);
    panel.addEventListener("dragover", e => e.preventDefault());
    panel.addEventListener("drop", e => {
      e.preventDefault();
      if (e.dataTransfer.files[0]) readChosen(e.dataTransfer.files[0]);
    });
    $("exercise-name").addEventListener("change", previewSoon);
    $("results-download").addEventListener("click", () =>
      download("resultats.csv", new TextEncoder().encode(journalText()), "text/csv;charset=utf-8"));
    $("results-empty").addEventListener("click", () => emptyResults());
    $("teacher-close").addEventListener("click", close);
    panel.addEventListener("keydown", e => { if (e.key === "Escape") close(); });
    window.addEventListener("hashchange", follow);
    Machine.onFilesReady(installAdded);
    follow();
  }

  return { attach, convert, showResults, showAdded };
})();
