// Linked into the program's JavaScript (after its own code): keeps the game's
// data folder in the browser's IndexedDB, and lets only one tab play.
//
// The data folder is the game's usual one under HOME. Its files are read back
// from IndexedDB before main() starts; every write, rename or removal inside
// it queues a copy back, so what the game saved is stored within moments, and
// once more when the page is hidden or closed. A browser that refuses storage
// (private browsing, storage turned off, full) leaves the folder read-only, so
// the game plays on and says "PROGRESS CANNOT BE SAVED" as on any machine.
if (!ENVIRONMENT_IS_PTHREAD) (function () {
  var HOME = '/home/web_user';
  var MOUNT = HOME + '/.local/share/Tessera';
  var page = Module['tesseraPage'] || {};
  // Nothing is copied back until the stored files have been read in.
  var syncing = true, again = false, told = false;

  function tell(problem) {
    if (told) return;
    told = true;
    if (page.storageProblem) page.storageProblem(problem);
  }

  function inData(path) { return typeof path === 'string' && (path === MOUNT || path.indexOf(MOUNT + '/') === 0); }

  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    again = false;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) tell('the browser would not store it (' + (error.message || error) + ')');
      if (page.synced) page.synced(!error);
      if (again) sync();
    });
  }
  var queued = false;
  function queueSync() {
    if (queued) return;
    queued = true;
    setTimeout(function () { queued = false; sync(); }, 0);
  }
  Module['tesseraSyncNow'] = sync;

  // Every change to the data folder passes through these (the game's threads
  // reach the file system through this one, the page's, thread).
  function watchStream(name) {
    var original = FS[name];
    FS[name] = function (stream) {
      var result = original.apply(this, arguments);
      // A file only read changes nothing (O_WRONLY and O_RDWR are the low bits).
      if (stream && inData(stream.path) && (stream.flags & 3) !== 0) queueSync();
      return result;
    };
  }
  function watchPaths(name) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      for (var i = 0; i < arguments.length; i++) if (inData(arguments[i])) { queueSync(); break; }
      return result;
    };
  }
  ['write', 'close'].forEach(watchStream);
  var ftruncate = FS.ftruncate;
  FS.ftruncate = function (fd) {
    var result = ftruncate.apply(this, arguments);
    var stream = FS.getStream(fd);
    if (stream && inData(stream.path)) queueSync();
    return result;
  };
  ['rename', 'unlink', 'rmdir', 'mkdir', 'truncate'].forEach(watchPaths);

  function readOnly(problem) {
    try { FS.chmod(MOUNT, 365 /* r-x for all: 0555 */); } catch (e) { /* the game finds it unwritable all the same */ }
    tell(problem);
  }

  addRunDependency('tessera-storage');
  FS.mkdirTree(MOUNT);
  var mounted = false;
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser has no IndexedDB');
    FS.mount(IDBFS, {}, MOUNT);
    mounted = true;
  } catch (e) {
    readOnly('the browser offers no storage (' + e.message + ')');
  }
  function start() {
    syncing = false;
    again = false;
    removeRunDependency('tessera-storage');
  }
  if (!mounted) {
    start();
  } else {
    FS.syncfs(true, function (error) {
      if (error) {
        // Nothing can be read or kept: play from a read-only folder rather than pretend.
        try { FS.unmount(MOUNT); } catch (e) { /* it stays mounted, read-only */ }
        readOnly('the browser refused its storage (' + (error.message || error) + ')');
      }
      start();
    });
    var flush = function () { if (!told) sync(); };
    addEventListener('pagehide', flush);
    document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') flush(); });
  }
})();
