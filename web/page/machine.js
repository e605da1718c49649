// The machine's host in the page: the files, the program runs, the canvas, the input, the speaker.
//
// Each program run is a fresh instance of the program's module (its own globals, as a DOS program
// had); Exec suspends the parent, runs the child's instance on a copy of the machine's block, and
// gives the parent the block back with the exit code. Every instance sees one set of files: the
// store, an instance made first that only holds them, is mounted into each under /m:
//   /m/APIVO  the installation directory, read-only (the data, and one entry a program)
//   /m/user   the programs' own files (par_ab.dat, the pictures made for the display, the journal,
//             printed pages), kept in the browser's storage and written back at each file closed
//   /m/out    the snapshots and the trace of a run that asks for them
"use strict";

const Machine = (() => {
  const Programs = ["APIVOL", "sociale", "tutorat3", "adapte"];
  const Install = "/m/APIVO";
  const User = "/m/user/apivol";

  const page = {
    store: null,        // the instance that holds the files
    factories: {},      // program name -> its module factory, once its script is loaded
    queue: [],          // input events for the running program: [kind, a, b]
    wake: null,         // ends the running program's wait at once
    canvas: null,
    context: null,
    picture: null,      // ImageData of the mode's size
    env: {},            // the machine's settings for every program
    audio: null,
    oscillator: null,
    sodium: null,
    syncing: null,      // the write-back to the browser's storage under way
    syncAgain: false,
    printed: [],        // printed pages offered so far (their paths)
    onPrinted: null,
    onFatal: null,
    runs: 0,            // programs started (for the tests)
    preparing: null,    // the files being prepared (once)
    filesReady: [],     // called once the files are there, before any program runs
    memoryOnly: false,  // true: nothing is read from or kept in the browser's storage (a preview)
    pace: 2,            // the host controls' pace for the machine: paused (bit 0), rate (the rest)
    silent: false,      // the speaker held silent (muted or paused)
    soundHz: 0,         // what the program last asked the speaker for
  };

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement("script");
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error("chargement impossible : " + src));
      document.head.appendChild(s);
    });
  }

  async function factory(name) {
    if (!page.factories[name]) {
      await loadScript(name + ".js");
      page.factories[name] = window["Program_" + name];
    }
    return page.factories[name];
  }

  // --- The files.

  function exists(fs, path) {
    try {
      fs.stat(path);
      return true;
    } catch (e) {
      return false;
    }
  }

  function syncStore() {
    if (page.memoryOnly) return Promise.resolve();
    return new Promise(resolve => page.store.FS.syncfs(false, () => resolve()));
  }

  // Writes the user files back to the browser's storage (one write-back at a time; one more after it
  // when files were closed meanwhile).
  function writeBack() {
    if (page.syncing) {
      page.syncAgain = true;
      return page.syncing;
    }
    page.syncing = (async () => {
      do {
        page.syncAgain = false;
        await syncStore();
      } while (page.syncAgain);
      page.syncing = null;
    })();
    return page.syncing;
  }

  // A printed page (LPT1.PRN-N.png) is offered as a download.
  function offerPrinted(path) {
    if (!/-\d+\.png$/i.test(path) || page.printed.includes(path)) return;
    page.printed.push(path);
    const bytes = page.store.FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
    if (page.onPrinted) page.onPrinted(path.replace(/^.*\//, ""), url);
  }

  async function prepareFiles(base) {
    const make = await factory("tutorat3");
    page.store = await make({ noInitialRun: true, print: () => {}, printErr: () => {} });
    const FS = page.store.FS;
    for (const dir of ["/m", Install, "/m/user", "/m/out"]) FS.mkdir(dir);
    if (!page.memoryOnly) {
      FS.mount(page.store.IDBFS, {}, "/m/user");
      await new Promise(resolve => FS.syncfs(true, () => resolve()));
    }
    if (!exists(FS, User)) FS.mkdir(User);
    const names = (await (await fetch(base + "apivo/files.txt")).text()).split("\n").filter(n => n);
    await Promise.all(names.map(async name => {
      const data = new Uint8Array(await (await fetch(base + "apivo/" + name)).arrayBuffer());
      FS.writeFile(Install + "/" + name, data);
      FS.chmod(Install + "/" + name, 0o444);
    }));
    for (const name of Programs) {
      FS.writeFile(Install + "/" + name, "");
      FS.chmod(Install + "/" + name, 0o555);
    }
    FS.chmod(Install, 0o555);
    for (const ready of page.filesReady) ready();
  }

  // The store's files as a file system of an instance (`FS` the instance's): each call goes to the
  // store's file system by path, its errors passed on as they are.
  function sharedFiles(FS, storeFS, root) {
    const remote = f => {
      try {
        return f();
      } catch (e) {
        throw e instanceof storeFS.ErrnoError ? new FS.ErrnoError(e.errno) : e;
      }
    };
    const pathOf = node => {
      const parts = [];
      while (node.parent !== node) {
        parts.push(node.name);
        node = node.parent;
      }
      return [root, ...parts.reverse()].join("/");
    };
    const type = {
      mount: () => create(null, "/", remote(() => storeFS.lstat(root)).mode),
      node_ops: {
        getattr: node => {
          const st = remote(() => storeFS.lstat(pathOf(node)));
          return Object.assign({}, st);
        },
        setattr: (node, attr) => remote(() => {
          const path = pathOf(node);
          if (attr.mode !== undefined) {
            storeFS.chmod(path, attr.mode);
            node.mode = attr.mode;
          }
          if (attr.timestamp !== undefined) storeFS.utime(path, attr.timestamp, attr.timestamp);
          if (attr.size !== undefined) storeFS.truncate(path, attr.size);
        }),
        lookup: (parent, name) => create(parent, name, remote(() => storeFS.lstat(pathOf(parent) + "/" + name)).mode),
        mknod: (parent, name, mode) => {
          const path = pathOf(parent) + "/" + name;
          remote(() => FS.isDir(mode) ? storeFS.mkdir(path, mode) : storeFS.writeFile(path, "", { mode }));
          return create(parent, name, mode);
        },
        rename: (node, dir, name) => remote(() => storeFS.rename(pathOf(node), pathOf(dir) + "/" + name)),
        unlink: (parent, name) => remote(() => storeFS.unlink(pathOf(parent) + "/" + name)),
        rmdir: (parent, name) => remote(() => storeFS.rmdir(pathOf(parent) + "/" + name)),
        readdir: node => remote(() => storeFS.readdir(pathOf(node))),
        symlink: (parent, name, target) => remote(() => storeFS.symlink(target, pathOf(parent) + "/" + name)),
        readlink: node => remote(() => storeFS.readlink(pathOf(node))),
      },
      stream_ops: {
        open: stream => { stream.shared = remote(() => storeFS.open(pathOf(stream.node), stream.flags)); },
        close: stream => remote(() => storeFS.close(stream.shared)),
        read: (stream, buffer, offset, length, position) =>
          remote(() => storeFS.read(stream.shared, buffer, offset, length, position)),
        write: (stream, buffer, offset, length, position) =>
          remote(() => storeFS.write(stream.shared, buffer, offset, length, position)),
        llseek: (stream, offset, whence) => {
          let position = offset;
          if (whence === 1) position += stream.position;
          else if (whence === 2 && FS.isFile(stream.node.mode))
            position += remote(() => storeFS.lstat(pathOf(stream.node))).size;
          if (position < 0) throw new FS.ErrnoError(28);
          return position;
        },
      },
    };
    function create(parent, name, mode) {
      const node = FS.createNode(parent, name, mode);
      node.node_ops = type.node_ops;
      node.stream_ops = type.stream_ops;
      return node;
    }
    return type;
  }

  // --- A program run.

  // Runs `name` with `args`, on a copy of `parentBlock` (a child) or on a new machine (null); resolves
  // to its exit code and the machine's block as it left it.
  async function run(name, args, parentBlock) {
    const make = await factory(name);
    if (name === "adapte" && !page.sodium) await loadSodium();
    let finish;
    const ended = new Promise(resolve => { finish = resolve; });
    const host = {
      parentBlock,
      programDirectory: Install,
      sodium: page.sodium,
      runChild,
      ended: (code, block) => finish({ code, block }),
      fileWritten: path => {
        writeBack();
        offerPrinted(path);
      },
      show,
      wait,
      sound,
      fatal,
      takeEvents: max => page.queue.splice(0, max),
      pace: () => page.pace,
    };
    ++page.runs;
    const instance = await make({
      apivol: host,
      noInitialRun: true,
      thisProgram: Install + "/" + name,
      print: text => console.log(name + ": " + text),
      printErr: text => console.warn(name + ": " + text),
      onAbort: what => {
        fatal(name + " : arrêt (" + what + ")");
        finish({ code: 255, block: null });
      },
      preRun: [m => {
        m.FS.mkdir("/m");
        m.FS.mount(sharedFiles(m.FS, page.store.FS, "/m"), {}, "/m");
        m.FS.chdir(Install);
        Object.assign(m.ENV, page.env);
      }],
    });
    try {
      instance.callMain(args);
    } catch (e) {
      if (!(e && e.name === "ExitStatus")) {
        fatal(name + " : " + e);
        finish({ code: 255, block: null });
      }
    }
    const end = await ended;
    await writeBack();
    return end;
  }

  async function runChild(hostName, args, block) {
    const name = Programs.find(p => p.toLowerCase() === hostName.toLowerCase());
    if (!name) return { code: -1, block: null };
    return run(name, args, block);
  }

  async function loadSodium() {
    window.sodium = undefined;
    await loadScript("sodium/libsodium-sumo.js");
    await loadScript("sodium/libsodium-wrappers.js");
    await window.sodium.ready;
    page.sodium = window.sodium;
  }

  // --- What the programs call.

  // The picture of the screen; the page's own arrow only where the driver draws no pointer.
  function show(pixels, width, height, pointer) {
    const c = page.canvas;
    if (!c) return;
    if (c.width !== width || c.height !== height || !page.picture) {
      c.width = width;
      c.height = height;
      page.picture = page.context.createImageData(width, height);
    }
    page.picture.data.set(pixels);
    page.context.putImageData(page.picture, 0, 0);
    c.style.cursor = pointer ? "none" : "default";
  }

  // Resolves to 1 when an input arrived, 0 when `ms` passed.
  function wait(ms) {
    if (page.queue.length) return Promise.resolve(1);
    return new Promise(resolve => {
      const timer = setTimeout(() => {
        page.wake = null;
        resolve(0);
      }, ms);
      page.wake = () => {
        clearTimeout(timer);
        page.wake = null;
        resolve(1);
      };
    });
  }

  function sound(hz) {
    page.soundHz = hz;
    if (!page.audio) return;
    if (hz > 0 && !page.silent) {
      if (!page.oscillator) {
        page.oscillator = page.audio.createOscillator();
        page.oscillator.type = "square";
        const gain = page.audio.createGain();
        gain.gain.value = 0.08;
        page.oscillator.connect(gain).connect(page.audio.destination);
        page.oscillator.start();
      }
      page.oscillator.frequency.setValueAtTime(hz, page.audio.currentTime);
      page.tones = (page.tones || 0) + 1;  // tones sounded so far (the tests look)
    } else if (page.oscillator) {
      page.oscillator.stop();
      page.oscillator = null;
    }
  }

  function fatal(line) {
    if (page.onFatal) page.onFatal(line);
  }

  // --- Input from the page.

  function input(event) {
    page.queue.push(event);
    if (page.wake) page.wake();
  }

  // Audio may only start after a gesture of the person.
  function audioOnGesture() {
    if (!page.audio && window.AudioContext) page.audio = new AudioContext();
    else if (page.audio && page.audio.state === "suspended") page.audio.resume();
  }

  function attach(canvas) {
    page.canvas = canvas;
    page.context = canvas.getContext("2d");
    window.addEventListener("keydown", e => {
      const key = PcKeys.fromEvent(e);
      audioOnGesture();
      if (!key) return;
      e.preventDefault();
      input(key);
    });
    // Mouse, pen and touch alike: the pointer where it is in the picture, a tap a click.
    const at = e => {
      const r = canvas.getBoundingClientRect();
      const fx = Math.floor((e.clientX - r.left) / r.width * 10000);
      const fy = Math.floor((e.clientY - r.top) / r.height * 10000);
      input([3, Math.min(Math.max(fx, 0), 9999), Math.min(Math.max(fy, 0), 9999)]);
    };
    let buttons = 0;
    const press = (e, down) => {
      const bit = e.button === 2 ? 2 : e.button === 0 ? 1 : 0;
      if (!bit) return;
      buttons = down ? buttons | bit : buttons & ~bit;
      at(e);
      input([4, buttons, 0]);
    };
    canvas.addEventListener("pointermove", at);
    canvas.addEventListener("pointerdown", e => {
      audioOnGesture();
      canvas.setPointerCapture(e.pointerId);
      press(e, true);
      e.preventDefault();
    });
    canvas.addEventListener("pointerup", e => press(e, false));
    canvas.addEventListener("pointercancel", e => press(e, false));
    canvas.addEventListener("contextmenu", e => e.preventDefault());
  }

  // --- The package in the page, as the launcher starts it.

  function userSettings() {
    return {
      APIVOL_USERDIR: User,
      APIVOL_JOURNAL: User + "/resultats.csv",
      APIVOL_PRINTER: User + "/LPT1.PRN",
    };
  }

  function prepare(base = "") {
    if (!page.preparing) page.preparing = prepareFiles(base);
    return page.preparing;
  }

  // The host controls hold the speaker silent (or let it sound what the program asks).
  function silence(silent) {
    page.silent = silent;
    sound(page.soundHz);
  }

  // The first run adapts the package to the display (adapte /CARTE, with its calibration run of
  // sociale); then APIVOL. Resolves to APIVOL's exit code.
  async function start(settings = {}) {
    await prepare();
    page.env = Object.assign({ APIVOL_SCREEN: "window" }, userSettings(), settings);
    const FS = page.store.FS;
    if (!exists(FS, User + "/par_ab.dat") && !exists(FS, Install + "/par_ab.dat"))
      await run("adapte", ["/CARTE"], null);
    return (await run("APIVOL", [], null)).code;
  }

  // One program run with the given settings and input script (the tests): the trace, the text dumps
  // and the snapshots it wrote, and its exit code.
  async function runOnce(name, args, settings, script) {
    await prepare();
    const FS = page.store.FS;
    for (const f of FS.readdir("/m/out")) if (f !== "." && f !== "..") FS.unlink("/m/out/" + f);
    FS.writeFile("/m/script.txt", script);
    page.env = Object.assign(userSettings(), { APIVOL_OUT: "/m/out", APIVOL_INPUT: "/m/script.txt" }, settings);
    const end = await run(name, args, null);
    const files = {};
    for (const f of FS.readdir("/m/out"))
      if (f !== "." && f !== "..") files[f] = FS.readFile("/m/out/" + f);
    return { code: end.code, files };
  }

  function readFile(path) {
    return page.store && exists(page.store.FS, path) ? page.store.FS.readFile(path, { encoding: "utf8" }) : null;
  }

  function readUserFile(name) {
    const path = User + "/" + name;
    return exists(page.store.FS, path) ? page.store.FS.readFile(path, { encoding: "utf8" }) : null;
  }

  return {
    attach, prepare, start, runOnce, readFile, readUserFile, writeBack, page, silence, Install,
    store: () => page.store,
    onFilesReady: f => { page.filesReady.push(f); },
    trace: () => readFile("/m/out/trace.log") || "",
    set onPrinted(f) { page.onPrinted = f; },
    set onFatal(f) { page.onFatal = f; },
  };
})();
