#!/usr/bin/env python3
"""A web server for the HTTP client's tests, on 127.0.0.1 only.

usage: http_test_server.py PORT ROOT [CERT KEY]

Files under ROOT are served as they are; the paths below answer as named
(the special names also with any extension, /stall.jpg as /stall):
  /redirect/N/name   N redirects (302), then /name
  /loop              redirects to itself for ever
  /to-http           (TLS only) redirects to a plain http address
  /to-plain/HOW/PORT/name  redirects to http://127.0.0.1:PORT/name, the Location
                     value written as HOW says: padded (600 blanks first), tab
                     (a tab first), upper (HTTP:// in capitals), bare
  /seek-to-plain/WHICH/PORT/name  the file name, with ranges announced; a
                     request for a range after its start (WHICH: any) or into its
                     samples (WHICH: inside, from byte 1024 on) redirects to
                     http://127.0.0.1:PORT/mark-seek-WHICH.wav
  /seen              the paths asked for so far (and the range asked), one a line
  /big               announces 50 MB (and sends zeros until the client stops)
  /endless           sends zeros without announcing a length
  /flood             a chunked answer that never ends, sent as fast as taken
  /endless-headers   a header line after another, never an end of the header
  /gzip-bomb         64 MB of zeros gzip-compressed to a few hundred KB
  /bomb/ENC/MB       MB megabytes of zeros packed as ENC (gzip, deflate, or raw:
                     deflate without its zlib framing, as some servers send it)
  /packed/ENC/name   the file name packed as ENC
  /damaged/ENC       text that claims to be packed as ENC; /damaged/cut: a gzip
                     stream cut short
  /big-headers/N     a header block of about N bytes, then a short body
  /stall             sends the headers, then nothing
  /silent            accepts the request and never answers
  /cut               announces 1000 bytes, sends 10, closes
  /busy/KEY          429 with Retry-After: 1 on the first request per KEY, then 200
  /echo              answers the request's method, headers and body length as JSON
  /status/N          answers status N
  /html/NAME         answers a web page whatever NAME's extension
"""
import gzip
import json
import os
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from loopback_server import serve  # noqa: E402

PORT = int(sys.argv[1])
ROOT = sys.argv[2]
TLS = len(sys.argv) > 4
counts = {}
seen = []
lock = threading.Lock()
TYPES = {'.jpg': 'image/jpeg', '.png': 'image/png', '.gif': 'image/gif', '.html': 'text/html',
         '.mp3': 'audio/mpeg', '.bmp': 'image/bmp'}


BOMB = []
PACKED = {}


def pack(encoding, data):
    if encoding == 'gzip':
        return gzip.compress(data, 9)
    if encoding == 'deflate':
        return zlib.compress(data, 9)
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def packed_zeros(encoding, mb):
    key = (encoding, mb)
    with lock:
        if key not in PACKED:
            c = {'gzip': zlib.compressobj(9, zlib.DEFLATED, 31), 'deflate': zlib.compressobj(9),
                 'raw': zlib.compressobj(9, zlib.DEFLATED, -15)}[encoding]
            zeros = b'\0' * (1 << 20)
            PACKED[key] = b''.join(c.compress(zeros) for _ in range(mb)) + c.flush()
        return PACKED[key]


def gzip_bomb():
    """64 MB of zeros, compressed once per server."""
    with lock:
        if not BOMB:
            BOMB.append(gzip.compress(b'\0' * (64 << 20), 9))
        return BOMB[0]


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.0'

    def log_message(self, *args):
        pass

    def answer(self, status, body=b'', ctype='application/octet-stream', headers=()):
        self.send_response(status)
        self.send_header('Content-Type', ctype)
        self.send_header('Content-Length', str(len(body)))
        for k, v in headers:
            self.send_header(k, v)
        self.end_headers()
        if self.command != 'HEAD':
            self.wfile.write(body)

    def do_POST(self):
        self.do_GET()

    def do_PUT(self):
        self.do_GET()

    def do_GET(self):
        path = self.path.split('?')[0]
        length = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(length) if length else b''
        parts = path.strip('/').split('/')
        if path == '/seen':
            with lock:
                listed = '\n'.join(seen).encode()
            return self.answer(200, listed, 'text/plain')
        with lock:
            if len(seen) < 10000:
                seen.append(self.path + (' ' + self.headers['Range'] if self.headers.get('Range') else ''))
        if parts[0] == 'seek-to-plain':
            with open(os.path.join(ROOT, parts[3]), 'rb') as f:
                data = f.read()
            offset = int(self.headers.get('Range', 'bytes=0-')[len('bytes='):].split('-')[0] or 0)
            if offset > 0 and (parts[1] == 'any' or 1024 <= offset < len(data)):
                return self.answer(302, b'', 'text/plain',
                                   [('Location', 'http://127.0.0.1:%s/mark-seek-%s.wav' % (parts[2], parts[1]))])
            if offset > 0:
                self.send_response(206)
                self.send_header('Content-Type', 'audio/wav')
                self.send_header('Content-Range', 'bytes %d-%d/%d' % (offset, len(data) - 1, len(data)))
                self.send_header('Content-Length', str(max(0, len(data) - offset)))
                self.end_headers()
                self.wfile.write(data[offset:])
                return
            return self.answer(200, data, 'audio/wav', [('Accept-Ranges', 'bytes')])
        if parts[0] == 'to-plain':
            target = 'http://127.0.0.1:%s/%s' % (parts[2], '/'.join(parts[3:]))
            how = parts[1]
            location = {'padded': ' ' * 600 + target, 'tab': '\t' + target,
                        'upper': 'HTTP://' + target[len('http://'):], 'bare': target}[how]
            return self.answer(302, b'', 'text/plain', [('Location', location)])
        special = os.path.splitext(path)[0]
        if special in ('/loop', '/big', '/endless', '/stall', '/silent', '/cut', '/flood', '/endless-headers',
                       '/gzip-bomb'):
            path = special
        if parts[0] == 'redirect':
            n = int(parts[1])
            target = '/' + '/'.join(parts[2:]) if n <= 1 else '/redirect/%d/%s' % (n - 1, '/'.join(parts[2:]))
            return self.answer(302, b'moved', 'text/plain', [('Location', target)])
        if path == '/loop':
            return self.answer(302, b'', 'text/plain', [('Location', '/loop')])
        if path == '/to-http':
            return self.answer(302, b'', 'text/plain', [('Location', 'http://127.0.0.1:%d/x.jpg' % PORT)])
        if path == '/big':
            self.send_response(200)
            self.send_header('Content-Type', 'image/jpeg')
            self.send_header('Content-Length', str(50 << 20))
            self.end_headers()
            try:
                for _ in range(50 << 6):
                    self.wfile.write(b'\0' * 16384)
            except OSError:
                pass
            return
        if path == '/endless':
            self.send_response(200)
            self.send_header('Content-Type', 'image/jpeg')
            self.end_headers()
            try:
                for _ in range(4096):
                    self.wfile.write(b'\0' * 16384)
            except OSError:
                pass
            return
        if path == '/flood':
            self.wfile.write(b'HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nTransfer-Encoding: chunked\r\n\r\n')
            chunk = b'%x\r\n' % (1 << 20) + b'\x55' * (1 << 20) + b'\r\n'
            try:
                while True:
                    self.wfile.write(chunk)
            except OSError:
                pass
            return
        if path == '/endless-headers':
            self.wfile.write(b'HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n')
            line = b'X-Filler: ' + b'f' * 1000 + b'\r\n'
            try:
                while True:
                    self.wfile.write(line * 64)
            except OSError:
                pass
            return
        if parts[0] == 'bomb':
            body = packed_zeros(parts[1], int(os.path.splitext(parts[2])[0]))
            return self.answer(200, body, 'image/jpeg',
                               [('Content-Encoding', 'deflate' if parts[1] == 'raw' else parts[1])])
        if parts[0] == 'packed':
            with open(os.path.join(ROOT, parts[2]), 'rb') as f:
                body = pack(parts[1], f.read())
            return self.answer(200, body, TYPES.get(os.path.splitext(parts[2])[1].lower(), 'application/octet-stream'),
                               [('Content-Encoding', 'deflate' if parts[1] == 'raw' else parts[1])])
        if parts[0] == 'damaged':
            if parts[1] == 'cut':
                return self.answer(200, gzip.compress(b'picture ' * 5000)[:-40], 'image/jpeg',
                                   [('Content-Encoding', 'gzip')])
            return self.answer(200, b'not packed at all, just text', 'image/jpeg', [('Content-Encoding', parts[1])])
        if parts[0] == 'big-headers':
            size = int(parts[1])
            line = b'X-Filler: ' + b'f' * 990 + b'\r\n'
            self.wfile.write(b'HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n' +
                             line * (size // len(line)) + b'\r\nok')
            return
        if path == '/gzip-bomb':
            body = gzip_bomb()
            self.send_response(200)
            self.send_header('Content-Type', 'image/jpeg')
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if path == '/stall':
            self.send_response(200)
            self.send_header('Content-Type', 'image/jpeg')
            self.send_header('Content-Length', '1000')
            self.end_headers()
            self.wfile.flush()
            time.sleep(30)
            return
        if path == '/silent':
            time.sleep(30)
            return
        if path == '/cut':
            self.send_response(200)
            self.send_header('Content-Type', 'image/jpeg')
            self.send_header('Content-Length', '1000')
            self.end_headers()
            self.wfile.write(b'0123456789')
            self.wfile.flush()
            self.connection.shutdown(2)
            return
        if parts[0] == 'busy':
            with lock:
                counts[path] = counts.get(path, 0) + 1
                n = counts[path]
            if n == 1:
                return self.answer(429, b'{"error": "too_many_requests"}', 'application/json', [('Retry-After', '1')])
            return self.answer(200, b'done after %d' % n, 'text/plain')
        if path == '/echo':
            info = {'method': self.command, 'length': len(body), 'headers': dict(self.headers.items())}
            return self.answer(200, json.dumps(info).encode(), 'application/json')
        if parts[0] == 'html':
            return self.answer(200, b'<html><body>Sign in to see this photo</body></html>', 'text/html; charset=utf-8')
        if parts[0] == 'status':
            return self.answer(int(parts[1]), b'status', 'text/plain')
        full = os.path.realpath(os.path.join(ROOT, path.lstrip('/')))
        if not full.startswith(os.path.realpath(ROOT)) or not os.path.isfile(full):
            return self.answer(404, b'<html>Not Found</html>', 'text/html')
        with open(full, 'rb') as f:
            data = f.read()
        return self.answer(200, data, TYPES.get(os.path.splitext(full)[1].lower(), 'application/octet-stream'))

    do_HEAD = do_GET


class Server(ThreadingHTTPServer):
    daemon_threads = True


server = Server(('127.0.0.1', PORT), Handler)
serve(server, *(sys.argv[3:5] if TLS else []))
