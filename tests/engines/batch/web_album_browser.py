#!/usr/bin/env python3
"""Checks a modern web album in headless Chromium, driven through chromedriver
(WebDriver over loopback HTTP), and its page with html5lib's strict parser.

usage: web_album_browser.py PAGE [--caption TEXT] [--screenshots DIR]
       web_album_browser.py PAGE --classic [--screenshots DIR]

PAGE: the album's page (an absolute path; it is opened as a file:// URL).
--caption: the caption the first picture must show in the viewer, as text.
--screenshots: also writes webalbum-grid-phone.png, webalbum-grid-desktop.png
and webalbum-viewer.png.
--classic: PAGE is a page of the classic album; checks that every thumbnail
on it shows, and writes batch-album-page.png with --screenshots.

Chromium talks to nothing but this machine: the album is opened from the
disk, background services are off, and every request that would leave goes
to a proxy on 127.0.0.1:9, where nothing listens, so it fails at once.

Prints one line per check and "N passed, N failed" at the end; exits 1 when a
check failed, 77 (skipped) when chromium or chromedriver is missing and the
checks without a browser passed."""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

SKIPPED = 77

CHROMIUM_FLAGS = [
    "--headless=new", "--no-first-run", "--no-default-browser-check",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--no-pings", "--disable-domain-reliability",
    "--metrics-recording-only",
    "--disable-features=OptimizationHints,MediaRouter,Translate,AutofillServerCommunication",
    "--proxy-server=127.0.0.1:9", "--proxy-bypass-list=<-loopback>",
    "--no-sandbox", "--disable-dev-shm-usage",
    "--allow-file-access-from-files",
]

KEYS = {"Enter": "\ue007", "Tab": "\ue004", "Escape": "\ue00c",
        "ArrowLeft": "\ue012", "ArrowRight": "\ue014"}

# urllib must not go through a proxy from the environment to reach chromedriver.
OPENER = urllib.request.build_opener(urllib.request.ProxyHandler({}))


class Failures:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what, detail=""):
        if ok:
            self.passed += 1
            print("ok   " + what)
        else:
            self.failed += 1
            print("FAIL " + what + (": " + str(detail) if detail != "" else ""))
        return ok


class Driver:
    """A chromedriver on a free loopback port and one Chromium session."""

    def __init__(self, chromium, chromedriver, profile):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        self.log = open(os.path.join(profile, "chromedriver.log"), "w")
        self.process = subprocess.Popen(
            [chromedriver, "--port=%d" % self.port, "--allowed-ips=127.0.0.1"],
            stdout=self.log, stderr=subprocess.STDOUT)
        self.base = "http://127.0.0.1:%d" % self.port
        deadline = time.time() + 20
        while True:
            try:
                self.call("GET", "/status")
                break
            except OSError:
                if time.time() > deadline or self.process.poll() is not None:
                    raise RuntimeError("chromedriver did not start")
                time.sleep(0.1)
        options = {"binary": chromium,
                   "args": CHROMIUM_FLAGS + ["--user-data-dir=" + os.path.join(profile, "chromium")]}
        value = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": options,
            "goog:loggingPrefs": {"performance": "ALL"}}}})
        self.session = "/session/" + value["sessionId"]

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with OPENER.open(request, timeout=60) as response:
                return json.loads(response.read().decode())["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError("%s %s: %s" % (method, path, e.read().decode(errors="replace")[:500]))

    def cmd(self, method, path, body=None):
        return self.call(method, self.session + path, body)

    def cdp(self, command, params):
        return self.cmd("POST", "/goog/cdp/execute", {"cmd": command, "params": params})

    def js(self, script, *args):
        return self.cmd("POST", "/execute/sync", {"script": script, "args": list(args)})

    def wait(self, script, timeout=10.0):
        deadline = time.time() + timeout
        while True:
            value = self.js(script)
            if value or time.time() > deadline:
                return value
            time.sleep(0.05)

    def keys(self, *names):
        actions = []
        for name in names:
            actions += [{"type": "keyDown", "value": KEYS[name]}, {"type": "keyUp", "value": KEYS[name]}]
        self.cmd("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def viewport(self, width, height, mobile):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def go(self, url):
        self.cmd("POST", "/url", {"url": url})
        self.wait("return document.readyState === 'complete'")

    def requested(self):
        """The URLs the page asked for since the last call (the browser's
        network log)."""
        urls = []
        for entry in self.cmd("POST", "/se/log", {"type": "performance"}):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.cmd("GET", "/screenshot")))

    def quit(self):
        try:
            self.call("DELETE", self.session)
        except (OSError, RuntimeError):
            pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()


def local_references(page, text):
    """Every file the page refers to inside the album (links, images, srcset
    candidates, the originals), unquoted; file:// URLs as full paths."""
    import html.parser

    class Refs(html.parser.HTMLParser):
        def __init__(self):
            super().__init__()
            self.refs = []

        def handle_starttag(self, tag, attrs):
            for name, value in attrs:
                if value is None:
                    continue
                if name in ("href", "src", "data-original"):
                    self.refs.append(value)
                elif name == "srcset":
                    self.refs += [c.strip().split(" ")[0] for c in value.split(",")]

    p = Refs()
    p.feed(text)
    folder = os.path.dirname(page)
    out = []
    for ref in p.refs:
        if ref == "#":
            continue
        url = urllib.parse.urlsplit(ref)
        if url.scheme == "file":
            out.append((ref, urllib.parse.unquote(url.path)))
        elif not url.scheme:
            out.append((ref, os.path.join(folder, urllib.parse.unquote(url.path))))
        else:
            out.append((ref, None))
    return out


def static_checks(page, f):
    import html5lib
    with open(page, "rb") as fh:
        raw = fh.read()
    text = raw.decode("utf-8")
    try:
        html5lib.HTMLParser(strict=True, namespaceHTMLElements=False).parse(raw, transport_encoding="utf-8")
        f.check(True, "html5lib strict parse")
    except Exception as e:  # html5lib raises ParseError with the position
        f.check(False, "html5lib strict parse", e)
    missing = [ref for ref, path in local_references(page, text) if path is None or not os.path.isfile(path)]
    f.check(not missing, "every link, image and srcset candidate is a file of the album", missing[:5])
    f.check("http://" not in text and "https://" not in text and "//" not in text.replace("file://", ""),
            "nothing is loaded from another site")


def grid_checks(d, url, width, height, f, shot=None):
    mobile = width < 600
    d.viewport(width, height, mobile)
    d.go(url)
    size = "%dx%d" % (width, height)
    f.check(d.js("return window.innerWidth") == width, size + ": the window is that wide")
    d.wait("var i = document.querySelector('.grid img'); return i.complete && i.naturalWidth > 0")
    widths = d.js("var e = document.documentElement; return [e.scrollWidth, e.clientWidth, document.body.scrollWidth]")
    f.check(widths[0] <= widths[1] and widths[2] <= widths[1], size + ": no horizontal scrollbar", widths)
    outside = d.js("""var w = document.documentElement.clientWidth, out = [];
        document.querySelectorAll('.grid li').forEach(function (li) {
          var r = li.getBoundingClientRect(); if (r.left < -0.5 || r.right > w + 0.5) out.push(li.id); });
        return out;""")
    f.check(not outside, size + ": every cell inside the page's width", outside)
    # Cells of a full row are equally high (the grid is justified).
    rows = d.js("""var rows = {}; document.querySelectorAll('.grid li').forEach(function (li) {
          var r = li.getBoundingClientRect(); var k = Math.round(r.top); (rows[k] = rows[k] || []).push(r.height); });
        return Object.keys(rows).map(function (k) { return rows[k]; });""")
    uneven = [r for r in rows if max(r) - min(r) > 1.5]
    f.check(not uneven, size + ": the cells of each row are equally high", uneven[:2])
    bad = d.js("""var bad = [];
        document.querySelectorAll('.grid img').forEach(function (img, k) {
          var w = parseInt(img.getAttribute('width'), 10), h = parseInt(img.getAttribute('height'), 10);
          if (!(w > 0) || !(h > 0) || !img.getAttribute('alt') || img.getAttribute('loading') !== 'lazy')
            bad.push(k + 1);
        }); return bad;""")
    f.check(not bad, size + ": every thumbnail has width, height, alt and loading=lazy", bad)
    loaded = d.js("""return Array.prototype.filter.call(document.querySelectorAll('.grid img'), function (img) {
          var r = img.getBoundingClientRect(); return r.bottom > 0 && r.top < innerHeight; })
        .every(function (img) { return img.complete && img.naturalWidth > 0; });""")
    f.check(loaded, size + ": the thumbnails in view are loaded")
    if shot:
        d.screenshot(shot)


def viewer_checks(d, url, caption, f, shot=None):
    d.viewport(1280, 800, False)
    d.go(url)
    count = d.js("return document.querySelectorAll('.grid a.photo').length")
    state = "var v = document.getElementById('viewer'); return [v.hidden, location.hash, " \
            "v.querySelector('.position').textContent, document.activeElement === v || v.contains(document.activeElement)];"
    f.check(d.js(state)[0], "the viewer is closed at first")
    # Keyboard: Tab reaches the first thumbnail, Enter opens it.
    d.keys("Tab")
    f.check(d.js("return document.activeElement === document.querySelector('.grid a.photo')"),
            "Tab reaches the first thumbnail")
    d.keys("Enter")
    s = d.js(state)
    f.check(not s[0] and s[1] == "#photo-1" and s[2] == "1 / %d" % count and s[3],
            "Enter opens the first picture (#photo-1, focus in the viewer)", s)
    f.check(d.wait("var i = document.querySelector('.viewer-image'); return i.complete && i.naturalWidth > 0"),
            "the screen-size copy shows")
    if caption is not None:
        info = d.js("var i = document.querySelector('.viewer-info'); "
                    "return [i.querySelector('.caption') ? i.querySelector('.caption').textContent : null, "
                    "i.querySelectorAll('script, b').length, i.textContent]")
        f.check(info[0] == caption and info[1] == 0, "the caption shows as text, escaped", info)
        f.check(len(info[2]) > len(caption), "the date, camera and exposure show under it", info[2])
    d.keys("Tab", "Tab", "Tab", "Tab", "Tab")
    f.check(d.js("return document.getElementById('viewer').contains(document.activeElement)"),
            "Tab stays in the viewer while it is open")
    if shot:
        d.screenshot(shot)
    d.keys("ArrowRight")
    s = d.js(state)
    f.check(s[1] == "#photo-2" and s[2] == "2 / %d" % count, "ArrowRight moves to the next picture", s)
    d.keys("ArrowRight", "ArrowLeft")
    s = d.js(state)
    f.check(s[1] == "#photo-2", "ArrowRight then ArrowLeft comes back", s)
    d.keys("ArrowLeft", "ArrowLeft")
    f.check(d.js(state)[1] == "#photo-1", "ArrowLeft stops at the first picture")
    d.keys("ArrowRight", "ArrowRight")
    d.keys("Escape")
    s = d.js(state)
    focus = d.js("return document.activeElement === document.querySelectorAll('.grid a.photo')[2]")
    f.check(s[0] and s[1] == "", "Esc closes the viewer and the address loses #photo-N", s)
    f.check(focus, "focus returns to the thumbnail of the picture last shown")
    # Back closes the viewer, and one Back is enough after moving.
    d.keys("Enter", "ArrowRight")
    f.check(d.js(state)[1] == "#photo-4", "Enter on a focused thumbnail opens that picture", d.js(state))
    d.cmd("POST", "/back", {})
    s = d.wait("return document.getElementById('viewer').hidden && location.hash === ''", 5)
    f.check(s and d.js("return location.href.split('#')[0]") == url.split('#')[0], "Back closes the viewer")
    # A click opens, the close button closes.
    d.js("document.querySelectorAll('.grid a.photo')[1].click()")
    f.check(d.js(state)[1] == "#photo-2", "a click opens the picture")
    d.js("document.querySelector('.viewer .close').click()")
    f.check(d.wait("return document.getElementById('viewer').hidden", 5), "the close button closes")
    # An address with #photo-N opens that picture.
    n = min(3, count)
    d.go(url + "#photo-%d" % n)
    s = d.js(state)
    f.check(not s[0] and s[2] == "%d / %d" % (n, count), "#photo-%d opens that picture" % n, s)
    f.check(d.wait("var i = document.querySelector('.viewer-image'); return i.complete && i.naturalWidth > 0"),
            "its picture shows")
    d.go(url + "#photo-%d" % (count + 5))
    f.check(d.js(state)[0], "#photo-N past the last picture leaves the viewer closed")
    # The next picture is loaded ahead.
    d.go(url)
    d.requested()
    d.js("document.querySelector('.grid a.photo').click()")
    second = d.js("return document.querySelectorAll('.grid a.photo')[1].href")
    deadline, seen = time.time() + 5, []
    while second not in seen and time.time() < deadline:
        time.sleep(0.1)
        seen += d.requested()
    f.check(second in seen, "the next picture is loaded ahead", seen[:6])


def swipe_checks(d, url, f):
    d.viewport(390, 844, True)
    d.go(url + "#photo-1")

    def swipe(x0, x1):
        d.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x0, "y": 400}]})
        for k in range(1, 6):
            d.cdp("Input.dispatchTouchEvent",
                  {"type": "touchMove", "touchPoints": [{"x": x0 + (x1 - x0) * k / 5, "y": 402}]})
        d.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    swipe(320, 60)
    f.check(d.wait("return location.hash === '#photo-2'", 3), "a swipe to the left shows the next picture")
    swipe(60, 320)
    f.check(d.wait("return location.hash === '#photo-1'", 3), "a swipe to the right shows the previous one")
    wide = d.js("var e = document.documentElement; return e.scrollWidth <= e.clientWidth")
    f.check(wide, "390x844: no horizontal scrollbar with the viewer open")


def colour_checks(d, url, f):
    d.viewport(1280, 800, False)
    for scheme, dark in (("dark", True), ("light", False)):
        d.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        d.go(url)
        rgb = d.js("return getComputedStyle(document.body).backgroundColor.match(/[0-9.]+/g).slice(0, 3).map(Number)")
        f.check((sum(rgb) < 200) == dark, "the page follows a %s system setting" % scheme, rgb)
    d.cdp("Emulation.setEmulatedMedia", {"features": []})


def no_script_checks(d, url, f):
    # Scripts off: the grid still shows and the thumbnails are plain links.
    d.viewport(1280, 800, False)
    d.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
    d.go(url)
    first = d.cmd("POST", "/element", {"using": "css selector", "value": ".grid a.photo"})
    element = list(first.values())[0]
    rect = d.cmd("GET", "/element/%s/rect" % element)
    f.check(rect["width"] > 50 and rect["height"] > 50, "scripts off: the grid shows", rect)
    d.cmd("POST", "/element/%s/click" % element, {})
    time.sleep(0.5)
    current = d.cmd("GET", "/url")
    f.check("/screen/" in current, "scripts off: a thumbnail opens its picture", current)
    d.cdp("Emulation.setScriptExecutionDisabled", {"value": False})


def modern_checks(d, url, caption, f, shots):
    """The modern album's page at phone and desktop size, its viewer, swipes,
    colours and the page without scripts."""
    grid_checks(d, url, 390, 844, f, shots and os.path.join(shots, "webalbum-grid-phone.png"))
    grid_checks(d, url, 1920, 1080, f, shots and os.path.join(shots, "webalbum-grid-desktop.png"))
    viewer_checks(d, url, caption, f, shots and os.path.join(shots, "webalbum-viewer.png"))
    swipe_checks(d, url, f)
    colour_checks(d, url, f)
    no_script_checks(d, url, f)


def classic_checks(d, url, f, shot=None):
    """The classic album's first page on a desktop: every thumbnail shows."""
    d.viewport(1100, 680, False)
    d.go(url)
    d.wait("return Array.prototype.every.call(document.images, function (i) { return i.complete; })")
    broken = d.js("""var b = []; Array.prototype.forEach.call(document.images, function (i) {
          if (!(i.naturalWidth > 0)) b.push(i.getAttribute('src')); }); return b;""")
    count = d.js("return document.images.length")
    f.check(count > 0 and not broken, "classic album: every thumbnail shows (%d)" % count, broken)
    if shot:
        d.screenshot(shot)


def main(argv):
    page = os.path.abspath(argv[1])
    caption = argv[argv.index("--caption") + 1] if "--caption" in argv else None
    shots = argv[argv.index("--screenshots") + 1] if "--screenshots" in argv else None
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    chromedriver = shutil.which("chromedriver")
    classic = "--classic" in argv
    f = Failures()
    if not classic:
        static_checks(page, f)
    if not chromium or not chromedriver:
        print("%d passed, %d failed" % (f.passed, f.failed))
        if f.failed:
            return 1
        print("SKIPPED: the checks in the browser need chromium and chromedriver (Debian: chromium chromium-driver)")
        return SKIPPED
    url = "file://" + urllib.parse.quote(page)
    with tempfile.TemporaryDirectory(prefix="web-album-chromium-") as profile:
        d = Driver(chromium, chromedriver, profile)
        try:
            if classic:
                classic_checks(d, url, f, shots and os.path.join(shots, "batch-album-page.png"))
            else:
                modern_checks(d, url, caption, f, shots)
        except Exception as e:
            f.check(False, "the browser run", e)
        finally:
            d.quit()
    print("%d passed, %d failed" % (f.passed, f.failed))
    return 1 if f.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
