// The page's side of the game: Web Audio, the HTML dialogs and menu state,
// the text over the canvas, the browser's storage and the figures the tests
// and the benchmark read.
mergeInto(LibraryManager.library, {
  $tumbixPage__postset: 'tumbixPage.start();',
  $tumbixPage: {
    audio: null,
    gain: null,
    volume: 1,
    // The worker that searches for hints, once one is asked for.
    hints: null,
    // Each effect's file until there is a context to decode it in, then its
    // decoded sound; and the effects asked for while they were decoding.
    encoded: [],
    sounds: [],
    asked: [],
    playing: 0,
    // The mixer's eight channels: a sound with none free is not played.
    channels: 8,
    // The text panel lines go into, and the line height they are laid out for.
    textPanel: null,
    lineHeight: 0,
    start: function () {
      // Browsers start audio only after the player has done something, and
      // a context made before would only slow the first frame: the first
      // key or tap makes it, and a finger's tap counts once it is lifted.
      // It listens as the game's keys do, in the capture phase, and ahead of
      // them, so that the key's own sound finds the context there.
      var wake = function () {
        if (!tumbixPage.audio) {
          tumbixPage.openAudio();
        } else if (tumbixPage.audio.state === 'suspended') {
          tumbixPage.audio.resume();
        }
      };
      ['keydown', 'mousedown', 'pointerup'].forEach(function (type) {
        document.addEventListener(type, wake, true);
      });
      window.tumbix = { ticks: 0, frames: 0, state: -1, stage: 0, firstFrameMs: null, messages: [], frameWorkMs: [] };
    },
    openAudio: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        return;
      }
      tumbixPage.audio = new Context();
      tumbixPage.gain = tumbixPage.audio.createGain();
      tumbixPage.gain.gain.value = tumbixPage.volume;
      tumbixPage.gain.connect(tumbixPage.audio.destination);
      tumbixPage.encoded.forEach(function (bytes, effect) {
        tumbixPage.decode(effect, bytes);
      });
      tumbixPage.encoded = [];
    },
    decode: function (effect, bytes) {
      tumbixPage.audio.decodeAudioData(bytes, function (buffer) {
        tumbixPage.sounds[effect] = buffer;
        if (tumbixPage.asked[effect]) {
          tumbixPage.asked[effect] = false;
          tumbixPage.play(effect);
        }
      }, function () {});
    },
    play: function (effect) {
      var buffer = tumbixPage.sounds[effect];
      if (!buffer) {
        // The key that made the context asks for its sound before it is decoded.
        tumbixPage.asked[effect] = tumbixPage.audio !== null;
        return;
      }
      if (tumbixPage.playing >= tumbixPage.channels) {
        return;
      }
      var source = tumbixPage.audio.createBufferSource();
      source.buffer = buffer;
      source.connect(tumbixPage.gain);
      tumbixPage.playing++;
      source.onended = function () { tumbixPage.playing--; };
      source.start();
    },
  },

  pageLoadSound__deps: ['$tumbixPage'],
  pageLoadSound: function (effect, bytes, length) {
    var copy = HEAPU8.slice(bytes, bytes + length).buffer;
    if (tumbixPage.audio) {
      tumbixPage.decode(effect, copy);
    } else {
      tumbixPage.encoded[effect] = copy;
    }
  },

  // The mixer's volume runs from 0 to 128; -1 leaves its default, the full one.
  pageSetVolume__deps: ['$tumbixPage'],
  pageSetVolume: function (volume) {
    tumbixPage.volume = volume < 0 ? 1 : Math.min(volume, 128) / 128;
    if (tumbixPage.gain) {
      tumbixPage.gain.gain.value = tumbixPage.volume;
    }
  },

  pagePlaySound__deps: ['$tumbixPage'],
  pagePlaySound: function (effect) {
    tumbixPage.play(effect);
  },

  pageShowMessage__deps: ['$tumbixPage'],
  pageShowMessage: function (caption, text) {
    var message = { caption: UTF8ToString(caption), text: UTF8ToString(text) };
    window.tumbix.messages.push(message);
    window.tumbixShowMessage(message);
  },

  // One worker at a time; ending it is the only way to stop its search. A
  // worker that cannot start leaves the hint searching, as a search that
  // never ends would.
  pageStartHint__deps: ['$tumbixPage'],
  pageStartHint: function (bytes, length) {
    if (!tumbixPage.hints) {
      try {
        tumbixPage.hints = new Worker('hint_worker.js');
      } catch (e) {
        return;
      }
      tumbixPage.hints.onmessage = function (event) {
        Module._tumbixHintAnswer(event.data);
      };
    }
    var copy = HEAPU8.slice(bytes, bytes + length);
    tumbixPage.hints.postMessage(copy.buffer, [copy.buffer]);
  },

  pageStopHint__deps: ['$tumbixPage'],
  pageStopHint: function () {
    if (tumbixPage.hints) {
      tumbixPage.hints.terminate();
      tumbixPage.hints = null;
    }
  },

  pageShowFailure__deps: ['$tumbixPage'],
  pageShowFailure: function (kind) {
    window.tumbixShowFailure(UTF8ToString(kind));
  },

  pageBusy__deps: ['$tumbixPage'],
  pageBusy: function () {
    return window.tumbixPageBusy() ? 1 : 0;
  },

  // The font's advance set to the width the panels are laid out for, since
  // monospace fonts differ a little in it.
  pageBeginText__deps: ['$tumbixPage'],
  pageBeginText: function (charWidth, lineHeight) {
    var layer = document.getElementById('screen-text');
    var font = lineHeight + 'px monospace';
    var probe = document.createElement('canvas').getContext('2d');
    probe.font = font;
    layer.replaceChildren();
    layer.style.font = font;
    layer.style.lineHeight = lineHeight + 'px';
    layer.style.letterSpacing = (charWidth - probe.measureText('M').width) + 'px';
    tumbixPage.lineHeight = lineHeight;
  },

  pageAddTextPanel__deps: ['$tumbixPage'],
  pageAddTextPanel: function (backdrop, x, y, width, height) {
    var panel = document.createElement('div');
    panel.className = backdrop ? 'panel backdrop' : 'panel';
    panel.style.cssText = 'left:' + x + 'px;top:' + y + 'px;width:' + width + 'px;height:' + height + 'px';
    document.getElementById('screen-text').appendChild(panel);
    tumbixPage.textPanel = { element: panel, x: x, y: y };
  },

  // A line's box is one line high and ends at its baseline.
  pageAddTextLine__deps: ['$tumbixPage'],
  pageAddTextLine: function (x, baseline, text) {
    var panel = tumbixPage.textPanel;
    var line = document.createElement('div');
    line.className = 'line';
    line.style.cssText = 'left:' + (x - panel.x) + 'px;top:' + (baseline - tumbixPage.lineHeight - panel.y) + 'px';
    line.textContent = UTF8ToString(text);
    panel.element.appendChild(line);
  },

  pageStoredSettings__deps: ['$tumbixPage'],
  pageStoredSettings: function (text, capacity) {
    var stored = null;
    try {
      stored = window.localStorage.getItem('tumbix-settings');
    } catch (e) {
      return 0;
    }
    if (!stored) {
      return 0;
    }
    stringToUTF8(stored, text, capacity);
    return lengthBytesUTF8(stored);
  },

  pageStoreSettings__deps: ['$tumbixPage'],
  pageStoreSettings: function (bytes, length) {
    try {
      window.localStorage.setItem('tumbix-settings', Array.from(HEAPU8.subarray(bytes, bytes + length)).join(','));
    } catch (e) {
      // Storage refused (a private window): the settings last for this visit.
    }
  },

  pageFrameDrawn__deps: ['$tumbixPage'],
  // The frame times kept are the latest few thousand, for the benchmark.
  pageFrameDrawn: function (ticks, state, stage, workMs) {
    var t = window.tumbix;
    if (t.firstFrameMs === null) {
      t.firstFrameMs = performance.now();
    }
    if (t.frameWorkMs.push(workMs) > 4096) {
      t.frameWorkMs.shift();
    }
    t.frames++;
    t.ticks = ticks;
    t.state = state;
    t.stage = stage;
  },
});
