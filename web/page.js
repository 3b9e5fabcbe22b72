// The page around the game: the module's set-up, full screen and landscape on the first tap,
// the sound suspended while the page is hidden, the offline cache, and one line at the bottom
// for what the player must know (loading, a storage that refuses writes, the game has ended).
'use strict';
var lhPage = (function () {
  var note = document.getElementById('note');
  var said = {};
  function say(text) { note.textContent = text; }
  // Each problem is told once; the game plays on.
  function sayOnce(key, text) {
    if (said[key]) return;
    said[key] = true;
    console.warn('lockhouse: ' + text);
    say(text);
    setTimeout(function () { if (note.textContent === text) say(''); }, 6000);
  }

  function goFullscreen() {
    var el = document.documentElement;
    var ask = el.requestFullscreen || el.webkitRequestFullscreen;
    if (!ask || document.fullscreenElement) return;
    try {
      var p = ask.call(el, { navigationUI: 'hide' });
      if (p && p.then) {
        p.then(function () {
          if (screen.orientation && screen.orientation.lock)
            screen.orientation.lock('landscape').catch(function () {});
        }).catch(function () {});
      }
    } catch (e) { /* the browser does not allow it here: play in the page */ }
  }
  ['touchend', 'mouseup', 'keyup'].forEach(function (type) {
    document.addEventListener(type, function once() {
      document.removeEventListener(type, once, true);
      goFullscreen();
    }, true);
  });

  // The game's sound is WebAudio under OpenAL: suspend it while the page is hidden.
  function audioContexts() {
    var list = [];
    if (typeof AL !== 'undefined' && AL.contexts)
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) list.push(AL.contexts[id].audioCtx);
    return list;
  }
  document.addEventListener('visibilitychange', function () {
    var hidden = document.visibilityState === 'hidden';
    audioContexts().forEach(function (ctx) {
      if (hidden) ctx.suspend().catch(function () {});
      else ctx.resume().catch(function () {});
    });
    if (hidden && typeof lhSettings !== 'undefined') lhSettings.save();
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('lockhouse: no offline copy: ' + e);
    });
  }

  return {
    say: say,
    sayOnce: sayOnce,
    ended: function () { say('The game has ended. You can close this tab.'); },
    audioContexts: audioContexts,
  };
})();

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: [],
  print: function (t) { console.log(t); },
  printErr: function (t) { console.warn(t); },
  onRuntimeInitialized: function () { lhPage.say(''); },
  onAbort: function (what) { lhPage.say('The game stopped: ' + what); },
};
window.addEventListener('error', function (e) {
  if (e && e.target && e.target.tagName === 'SCRIPT') lhPage.say('The game could not be loaded.');
}, true);
