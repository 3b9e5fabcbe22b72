// Runs inside the game module before main: the settings folder lives in the browser's
// storage (IndexedDB), read back before the game starts and written after every change, so
// settings outlast a reload and closing the page. A storage that fails is told once and the
// game plays on with what it has.
var lhSettings = (function () {
  var dir = '/home/web_user/.config/lockhouse';
  var file = dir + '/settings.cfg';
  var mounted = false, busy = false, again = false, lastStamp = '';
  function stamp() {
    try { var st = FS.stat(file); return st.mtime.getTime() + ':' + st.size; } catch (e) { return ''; }
  }
  function save() {
    if (!mounted) return;
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) lhPage.sayOnce('store', 'This browser refuses to store the settings; they last until the page closes.');
      if (again) { again = false; save(); }
    });
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    try {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
      mounted = true;
    } catch (e) {
      lhPage.sayOnce('store', 'This browser has no storage for the settings; they last until the page closes.');
      return;
    }
    addRunDependency('lh-settings');
    FS.syncfs(true, function (err) {
      if (err) lhPage.sayOnce('store', 'The stored settings could not be read; the game starts with the defaults.');
      lastStamp = stamp();
      removeRunDependency('lh-settings');
    });
    // Every write is a new file renamed over the old one: save when it changed.
    setInterval(function () {
      var s = stamp();
      if (s !== lastStamp) { lastStamp = s; save(); }
    }, 250);
  });
  return { save: save };
})();
