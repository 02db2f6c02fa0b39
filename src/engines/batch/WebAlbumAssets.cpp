// The modern web album's style sheet and script, written into the album's
// folder. Nothing here loads anything from another site.
#include "engines/batch/WebAlbum.h"

namespace orvane::batch {

// A justified grid without a script: each cell grows in proportion to its
// picture's width-to-height ratio from a basis of that ratio times the row
// height, so the cells of a row end up equally high and fill the width; the
// filler after the last cell keeps the last row at its natural size. Light
// and dark follow the viewer's system setting.
QByteArray webAlbumStyleSheet()
{
    // A justified grid worked through with the row height of 220px: a 4000 by 3000 picture gets a
    // basis of 293px and a grow of 133, and a 3000 by 4000 one gets 165px and 75. Leftover row
    // width is shared in those proportions, so both cells widen by the same factor of their ratio
    // and stay equally high. The filler's huge grow takes almost all the spare width of the last
    // row. Each cell must carry --w and --h. .viewer[hidden] is needed because the viewer's
    // display: flex would otherwise override the hidden attribute.
    return QByteArrayLiteral(R"CSS(:root {
  color-scheme: light dark;
  --bg: #f7f7f5; --fg: #1c1c1e; --muted: #5d6066; --cell: #e3e3df; --accent: #1a73e8;
  --row: 220px; --gap: 4px;
}
@media (prefers-color-scheme: dark) {
  :root { --bg: #111214; --fg: #ececec; --muted: #a3a7ad; --cell: #26282b; --accent: #8ab4f8; }
}
@media (max-width: 600px) { :root { --row: 130px; --gap: 3px; } }
*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
html.viewing { overflow: hidden; }
body {
  margin: 0; background: var(--bg); color: var(--fg);
  font: 16px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "Helvetica Neue", Arial, sans-serif;
}
.album-head { padding: 24px 16px 14px; max-width: 72rem; }
.album-head h1 { margin: 0 0 .2em; font-size: clamp(1.5rem, 4vw, 2.4rem); line-height: 1.15; overflow-wrap: anywhere; }
.album-head .description { margin: 0 0 .4em; max-width: 48rem; white-space: pre-line; overflow-wrap: anywhere; }
.album-head .count { margin: 0; color: var(--muted); font-size: .9rem; }
main { padding: 0 var(--gap) var(--gap); }
.grid { list-style: none; margin: 0; padding: 0; display: flex; flex-wrap: wrap; gap: var(--gap); }
.grid::after { content: ""; flex-grow: 1000000000; }
.grid li {
  position: relative; min-width: 0; max-width: 100%;
  flex-grow: calc(var(--w) / var(--h) * 100);
  flex-basis: calc(var(--w) / var(--h) * var(--row));
  background: var(--cell);
}
.grid a { display: block; color: inherit; }
.grid img { display: block; width: 100%; height: auto; }
.grid a:focus-visible { outline: 3px solid var(--accent); outline-offset: -3px; }
.grid a:focus-visible img { opacity: .85; }

.viewer {
  position: fixed; inset: 0; z-index: 10; display: flex; flex-direction: column;
  background: #0b0b0d; color: #eee; outline: none;
}
.viewer[hidden] { display: none; }
.viewer .stage { flex: 1 1 auto; min-height: 0; display: flex; align-items: center; justify-content: center; padding: 48px 8px 8px; }
.viewer-image { display: block; width: 100%; height: 100%; object-fit: contain; user-select: none; -webkit-user-drag: none; }
.viewer-info { flex: 0 0 auto; max-height: 30vh; overflow-y: auto; padding: 4px 16px 14px; text-align: center; overflow-wrap: anywhere; }
.viewer-info p { margin: .15em 0; }
.viewer-info .caption { white-space: pre-line; }
.viewer-info .meta { color: #b8bcc2; font-size: .9rem; }
.viewer .position { position: absolute; top: 0; left: 0; margin: 0; padding: 12px 16px; font-size: .9rem; color: #c9ccd1; }
.viewer .original { position: absolute; top: 0; right: 56px; padding: 12px; color: #c9ccd1; font-size: .9rem; }
.viewer button {
  position: absolute; border: 0; margin: 0; padding: 0; width: 48px; height: 48px; border-radius: 24px;
  background: rgba(40, 40, 44, .55); color: #fff; font: 32px/48px system-ui, sans-serif; cursor: pointer;
}
.viewer button:hover, .viewer button:focus-visible { background: rgba(80, 80, 88, .8); }
.viewer button:focus-visible, .viewer .original:focus-visible { outline: 2px solid #8ab4f8; }
.viewer button[disabled] { opacity: .25; cursor: default; }
.viewer .close { top: 0; right: 0; background: transparent; }
.viewer .previous { left: 8px; top: calc(50% - 24px); }
.viewer .next { right: 8px; top: calc(50% - 24px); }
)CSS");
}

// The viewer: a click (or Enter on a thumbnail) opens a picture; the arrow
// keys, swipes and the buttons move; Esc, the close button or Back close.
// The address names the picture shown (#photo-N): opening adds one history
// entry, moving replaces it, so Back always closes the viewer; an address
// with #photo-N opens that picture. The pictures on either side are loaded
// ahead.
QByteArray webAlbumScript()
{
    // current is -1 while the viewer is closed. pushed is true only when this page's click added a
    // history entry; close then goes Back, and popstate runs followAddress, which hides the
    // viewer. A picture opened straight from the address pushed nothing, so closing only strips
    // the hash. #photo-N counts from 1: #photo-3 shows index 2, and an out-of-range N counts as no
    // picture. ahead keeps each preloaded Image so no picture is fetched twice. A swipe needs more
    // than 50px sideways and 1.5 times its vertical travel: dx -80 with dy 30 moves to the next
    // picture.
    return QByteArrayLiteral(R"JS((function () {
  'use strict';
  var links = Array.prototype.slice.call(document.querySelectorAll('.grid a.photo'));
  var viewer = document.getElementById('viewer');
  if (!viewer || !links.length) return;
  var image = viewer.querySelector('.viewer-image');
  var info = viewer.querySelector('.viewer-info');
  var position = viewer.querySelector('.position');
  var original = viewer.querySelector('.original');
  var previous = viewer.querySelector('.previous');
  var next = viewer.querySelector('.next');
  var closer = viewer.querySelector('.close');
  var current = -1, pushed = false, ahead = {};
  // While the viewer is open the page behind it takes neither focus nor clicks.
  var behind = Array.prototype.slice.call(document.querySelectorAll('body > header, body > main'));
  function setBehind(inert) {
    behind.forEach(function (e) { e.inert = inert; if (inert) e.setAttribute('aria-hidden', 'true'); else e.removeAttribute('aria-hidden'); });
  }

  function fromHash() {
    var m = /^#photo-([0-9]+)$/.exec(window.location.hash);
    if (!m) return -1;
    var i = parseInt(m[1], 10) - 1;
    return i >= 0 && i < links.length ? i : -1;
  }
  function preload(i) {
    if (i < 0 || i >= links.length || ahead[i]) return;
    var im = new Image();
    im.decoding = 'async';
    im.src = links[i].href;
    ahead[i] = im;
  }
  function show(i) {
    var a = links[i];
    var thumb = a.querySelector('img');
    current = i;
    image.removeAttribute('src');
    image.width = parseInt(a.getAttribute('data-width'), 10) || 0;
    image.height = parseInt(a.getAttribute('data-height'), 10) || 0;
    image.alt = thumb ? thumb.alt : '';
    image.src = a.href;
    while (info.firstChild) info.removeChild(info.firstChild);
    var details = a.parentNode.querySelector('.info');
    if (details) {
      var copy = details.cloneNode(true);
      copy.hidden = false;
      copy.className = '';
      info.appendChild(copy);
    }
    position.textContent = (i + 1) + ' / ' + links.length;
    var source = a.getAttribute('data-original');
    original.hidden = !source;
    if (source) original.href = source;
    previous.disabled = i === 0;
    next.disabled = i === links.length - 1;
    viewer.hidden = false;
    setBehind(true);
    document.documentElement.classList.add('viewing');
    preload(i + 1);
    preload(i - 1);
  }
  function hide() {
    if (current < 0) return;
    var back = links[current];
    current = -1;
    viewer.hidden = true;
    image.removeAttribute('src');
    document.documentElement.classList.remove('viewing');
    setBehind(false);
    back.focus();
  }
  function address(i) {
    return window.location.pathname + window.location.search + (i >= 0 ? '#photo-' + (i + 1) : '');
  }
  function open(i, push) {
    show(i);
    if (push) {
      history.pushState({ photo: i + 1 }, '', address(i));
      pushed = true;
    }
    viewer.focus();
  }
  function move(step) {
    if (current < 0) return;
    var i = current + step;
    if (i < 0 || i >= links.length) return;
    show(i);
    history.replaceState(history.state, '', address(i));
  }
  function close() {
    if (current < 0) return;
    if (pushed) {
      pushed = false;
      history.back(); // the popstate that follows hides the viewer
    } else {
      history.replaceState(null, '', address(-1));
      hide();
    }
  }
  function followAddress() {
    var i = fromHash();
    if (i >= 0) {
      if (i !== current) show(i);
      viewer.focus();
    } else {
      pushed = false;
      hide();
    }
  }

  links.forEach(function (a, i) {
    a.addEventListener('click', function (e) {
      if (e.button !== 0 || e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
      e.preventDefault();
      open(i, true);
    });
  });
  previous.addEventListener('click', function () { move(-1); });
  next.addEventListener('click', function () { move(1); });
  closer.addEventListener('click', close);
  viewer.addEventListener('click', function (e) {
    if (e.target === viewer || e.target.classList.contains('stage')) close();
  });
  document.addEventListener('keydown', function (e) {
    if (current < 0 || e.ctrlKey || e.metaKey || e.altKey) return;
    switch (e.key) {
      case 'ArrowLeft': case 'Left': move(-1); break;
      case 'ArrowRight': case 'Right': move(1); break;
      case 'Home': move(-current); break;
      case 'End': move(links.length - 1 - current); break;
      case 'Escape': case 'Esc': close(); break;
      default: return;
    }
    e.preventDefault();
  });
  var touchX = null, touchY = null;
  viewer.addEventListener('touchstart', function (e) {
    if (e.touches.length !== 1) { touchX = null; return; }
    touchX = e.touches[0].clientX;
    touchY = e.touches[0].clientY;
  }, { passive: true });
  viewer.addEventListener('touchend', function (e) {
    if (touchX === null || !e.changedTouches.length) return;
    var dx = e.changedTouches[0].clientX - touchX, dy = e.changedTouches[0].clientY - touchY;
    touchX = null;
    if (Math.abs(dx) > 50 && Math.abs(dx) > 1.5 * Math.abs(dy)) move(dx < 0 ? 1 : -1);
  }, { passive: true });
  window.addEventListener('popstate', followAddress);
  window.addEventListener('hashchange', followAddress);
  var first = fromHash();
  if (first >= 0) open(first, false);
})();
)JS");
}

} // namespace orvane::batch
