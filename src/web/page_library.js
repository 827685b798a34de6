// The page's side of the game: Web Audio, the HTML dialogs and menu state,
// the text over the canvas, the browser's storage and the figures the tests
// and the benchmark read.
mergeInto(LibraryManager.library, {
  $tumbixPage__postset: 'tumbixPage.start();',
  $tumbixPage: {
    audio: null,
    gain: null,
    sounds: [],
    playing: 0,
    // The mixer's eight channels: a sound with none free is not played.
    channels: 8,
    // The text panel lines go into, and the line height they are laid out for.
    textPanel: null,
    lineHeight: 0,
    start: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (Context) {
        tumbixPage.audio = new Context();
        tumbixPage.gain = tumbixPage.audio.createGain();
        tumbixPage.gain.connect(tumbixPage.audio.destination);
      }
      // Browsers start audio only after the player has done something.
      var resume = function () {
        if (tumbixPage.audio && tumbixPage.audio.state === 'suspended') {
          tumbixPage.audio.resume();
        }
      };
      // A finger's tap counts as the player's doing once it is lifted.
      ['keydown', 'mousedown', 'pointerup'].forEach(function (type) {
        document.addEventListener(type, resume);
      });
      window.tumbix = { ticks: 0, frames: 0, state: -1, stage: 0, firstFrameMs: null, messages: [], frameWorkMs: [] };
    },
  },

  pageLoadSound__deps: ['$tumbixPage'],
  pageLoadSound: function (effect, bytes, length) {
    if (!tumbixPage.audio) {
      return;
    }
    var copy = HEAPU8.slice(bytes, bytes + length).buffer;
    tumbixPage.audio.decodeAudioData(copy, function (buffer) {
      tumbixPage.sounds[effect] = buffer;
    }, function () {});
  },

  // The mixer's volume runs from 0 to 128; -1 leaves its default, the full one.
  pageSetVolume__deps: ['$tumbixPage'],
  pageSetVolume: function (volume) {
    if (tumbixPage.gain) {
      tumbixPage.gain.gain.value = volume < 0 ? 1 : Math.min(volume, 128) / 128;
    }
  },

  pagePlaySound__deps: ['$tumbixPage'],
  pagePlaySound: function (effect) {
    var buffer = tumbixPage.sounds[effect];
    if (!buffer || tumbixPage.playing >= tumbixPage.channels) {
      return;
    }
    var source = tumbixPage.audio.createBufferSource();
    source.buffer = buffer;
    source.connect(tumbixPage.gain);
    tumbixPage.playing++;
    source.onended = function () { tumbixPage.playing--; };
    source.start();
  },

  pageShowMessage__deps: ['$tumbixPage'],
  pageShowMessage: function (caption, text) {
    var message = { caption: UTF8ToString(caption), text: UTF8ToString(text) };
    window.tumbix.messages.push(message);
    window.tumbixShowMessage(message);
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
