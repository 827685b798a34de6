// Touch play on the canvas: one finger taps and swipes, two fingers turn and
// tilt the camera and pinch it nearer or farther, a long press opens the
// menu. The gestures are read here and handed to the game as the inputs it
// already takes (touch_play.h, mouse_camera.h); a mouse is left alone.
(function () {
  var canvas = document.getElementById('canvas');
  // In CSS pixels and milliseconds: a finger that moves less than a slop is
  // still tapping, a swipe goes at least its length.
  var TAP_SLOP = 12;
  var SWIPE_LENGTH = 30;
  var LONG_PRESS_MS = 500;
  var PINCH_PER_NOTCH = 24;
  // The game's Swipe: up, down, left, right.
  var SWIPE = { up: 0, down: 1, left: 2, right: 3 };

  var fingers = new Map();
  var single = null;
  var pair = null;

  function isFinger(event) {
    return event.pointerType === 'touch' || event.pointerType === 'pen';
  }

  // Canvas pixels per CSS pixel of the scaled canvas.
  function canvasScale() {
    return canvas.offsetWidth / canvas.getBoundingClientRect().width;
  }

  function canvasPoint(x, y) {
    var box = canvas.getBoundingClientRect();
    var scale = canvasScale();
    return { x: (x - box.left) * scale, y: (y - box.top) * scale };
  }

  function firstTwo() {
    var both = Array.from(fingers.values()).slice(0, 2);
    return {
      x: (both[0].x + both[1].x) / 2,
      y: (both[0].y + both[1].y) / 2,
      spread: Math.hypot(both[0].x - both[1].x, both[0].y - both[1].y),
    };
  }

  function endSingle() {
    if (single) {
      clearTimeout(single.timer);
      single = null;
    }
  }

  function startSingle(event) {
    single = { x: event.clientX, y: event.clientY, moved: false };
    single.timer = setTimeout(function () {
      single = null;
      window.tumbixOpenMenu(event.clientX, event.clientY);
    }, LONG_PRESS_MS);
  }

  function finishSingle(event) {
    var dx = event.clientX - single.x;
    var dy = event.clientY - single.y;
    var length = Math.hypot(dx, dy);
    endSingle();
    if (length < TAP_SLOP) {
      var point = canvasPoint(event.clientX, event.clientY);
      Module._tumbixTap(point.x, point.y);
    } else if (length >= SWIPE_LENGTH) {
      var way = Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? 'right' : 'left') : (dy > 0 ? 'down' : 'up');
      Module._tumbixSwipe(SWIPE[way]);
    }
  }

  // The two fingers' move since the last report as whole canvas pixels of
  // camera drag, and their spread as whole zoom notches; the rest carries on.
  function movePair() {
    var now = firstTwo();
    var scale = canvasScale();
    var dx = Math.trunc((now.x - pair.x) * scale);
    var dy = Math.trunc((now.y - pair.y) * scale);
    var notches = Math.trunc((now.spread - pair.spread) / PINCH_PER_NOTCH);
    if (dx !== 0 || dy !== 0) {
      Module._tumbixCameraDrag(dx, dy);
      pair.x += dx / scale;
      pair.y += dy / scale;
    }
    if (notches !== 0) {
      Module._tumbixZoom(notches);
      pair.spread += notches * PINCH_PER_NOTCH;
    }
  }

  function endPair() {
    if (pair) {
      pair = null;
      Module._tumbixCameraDragEnd();
    }
  }

  canvas.addEventListener('pointerdown', function (event) {
    if (!isFinger(event) || !Module.calledRun || window.tumbixPageBusy()) {
      return;
    }
    event.preventDefault();
    canvas.setPointerCapture(event.pointerId);
    fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (fingers.size === 1) {
      startSingle(event);
    } else if (fingers.size === 2) {
      endSingle();
      pair = firstTwo();
    }
  });

  canvas.addEventListener('pointermove', function (event) {
    if (!fingers.has(event.pointerId)) {
      return;
    }
    fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (single && Math.hypot(event.clientX - single.x, event.clientY - single.y) >= TAP_SLOP) {
      clearTimeout(single.timer);
    }
    if (pair && fingers.size >= 2) {
      movePair();
    }
  });

  // A finger lifted ends its gesture; one left behind by a pair does nothing.
  function lift(event, finished) {
    if (!fingers.delete(event.pointerId)) {
      return;
    }
    if (single && finished) {
      finishSingle(event);
    }
    endSingle();
    if (fingers.size < 2) {
      endPair();
    }
  }
  canvas.addEventListener('pointerup', function (event) { lift(event, true); });
  canvas.addEventListener('pointercancel', function (event) { lift(event, false); });
})();
