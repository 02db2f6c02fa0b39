#!/usr/bin/env python3
"""Fake cloud services for the tests, on 127.0.0.1 only.

usage: cloud_fake.py PORT PICTURES_DIR [CERT KEY]

Speaks the part of each service's interface the program uses, under a
prefix per service:
  /dropbox   Dropbox API v2 (OAuth 2 with PKCE, refresh tokens, files, upload sessions)
  /flickr    flickr REST and upload, OAuth 1.0a with HMAC-SHA1 signatures checked
  /google    Google Photos Library API (app-created albums and uploads)
  /picker    Google Photos Picker API (sessions the "browser" fills)
  /facebook  Facebook Graph API (albums, photos, feed)
Sign-in pages answer at once with a redirect to the program's loopback
address, as a browser would after the user agreed.

Faults for tests: POST /_control/fault with JSON {"path": ..., "kind": ...,
"count": n}: kind "429" (with Retry-After: 1), "500", "cut" (connection
closed mid-answer), or "expire" (the service's access tokens stop working
until refreshed). GET /_control/state returns counters as JSON.
Application keys: dropbox "dbkey"; google "gkey"/"gsecret"; facebook
"fbkey"/"fbsecret"; flickr "flkey"/"flsecret".
"""
import base64
import hashlib
import hmac
import json
import os
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from loopback_server import serve  # noqa: E402

PORT = int(sys.argv[1])
PICTURES = sys.argv[2]
TLS = len(sys.argv) > 4
SCHEME = 'https' if TLS else 'http'
BASE = '%s://127.0.0.1:%d' % (SCHEME, PORT)
KEYS = {'dropbox': ('dbkey', None), 'google': ('gkey', 'gsecret'), 'facebook': ('fbkey', 'fbsecret')}
FLICKR_KEY, FLICKR_SECRET = 'flkey', 'flsecret'

lock = threading.RLock()
counter = [1000]
faults = []          # dicts: path, kind, count
stats = {}           # counters for tests
codes = {}           # code -> (service, challenge, redirect_uri)
access = {}          # access token -> service
expired = set()      # services whose current tokens are expired
refresh_tokens = {}  # refresh token -> service


def next_id(prefix=''):
    with lock:
        counter[0] += 1
        return '%s%d' % (prefix, counter[0])


def count(name, n=1):
    with lock:
        stats[name] = stats.get(name, 0) + n


def picture(name):
    with open(os.path.join(PICTURES, name), 'rb') as f:
        return f.read()


# ---- Dropbox state ----
db_files = {}  # path_lower -> entry
db_sessions = {}
db_cursors = {}


def db_put(path, data=None, folder=False):
    name = path.rsplit('/', 1)[1]
    entry = {'.tag': 'folder' if folder else 'file', 'name': name, 'path_display': path, 'path_lower': path.lower(),
             'id': next_id('id:')}
    if not folder:
        entry.update({'size': len(data), 'server_modified': '2026-12-01T10:20:30Z',
                      'client_modified': '2026-12-01T10:20:30Z'})
        entry['_data'] = data
    db_files[path.lower()] = entry
    return entry


def public(entry):
    return {k: v for k, v in entry.items() if not k.startswith('_')}


# ---- Google state ----
g_albums = []        # app-created albums
g_items = {}         # item id -> item (with _data, _album)
g_uploads = {}       # upload token -> bytes
g_user_items = []    # the user's own photos (reachable through the picker only)
g_sessions = {}

# ---- flickr state ----
fl_tokens = {}       # token -> (secret, kind)
fl_verifiers = {}
fl_sets = []
fl_photos = {}

# ---- Facebook state ----
fb_albums = []
fb_photos = {}


def seed():
    sea, hills, red = picture('sea.jpg'), picture('hills.jpg'), picture('red.png')
    db_put('/Photos', folder=True)
    db_put('/Photos/sea.jpg', sea)
    db_put('/Photos/hills.JPG', hills)
    db_put('/Photos/scan.gif', red)
    db_put('/notes.txt', b'shopping list')
    db_put('/Empty', folder=True)
    for i in range(4):
        db_put('/Photos/extra%d.png' % i, red)

    album = {'id': 'galb1', 'title': 'Trip to the sea', 'coverPhotoBaseUrl': BASE + '/google/media/gi1',
             'mediaItemsCount': '2'}
    g_albums.append(album)
    for iid, name, desc, data in (('gi1', 'sea.jpg', 'The sea at noon', sea), ('gi2', 'hills.jpg', 'Green hills', hills)):
        g_items[iid] = {'id': iid, 'filename': name, 'description': desc, 'mimeType': 'image/jpeg',
                        'baseUrl': BASE + '/google/media/' + iid, '_data': data, '_album': 'galb1'}
    g_user_items.append({'id': 'pick1', 'filename': 'family.jpg', 'data': hills})
    g_user_items.append({'id': 'pick2', 'filename': 'garden.png', 'data': red})

    fl_sets.append({'id': 'set1', 'title': {'_content': 'Coast'}, 'description': {'_content': 'Walks on the coast'},
                    'primary': 'fp1', '_photos': ['fp1', 'fp2']})
    fl_photos['fp1'] = {'id': 'fp1', 'title': 'Harbour', 'description': {'_content': 'Boats at dawn'},
                        'tags': 'boats dawn', 'latitude': '48.1', 'longitude': '-4.25', '_data': sea}
    fl_photos['fp2'] = {'id': 'fp2', 'title': 'Cliffs', 'description': {'_content': ''}, 'tags': '',
                        'latitude': 0, 'longitude': 0, '_data': hills}

    fb_albums.append({'id': 'fba1', 'name': 'Summer', 'description': 'Summer days',
                      'updated_time': '2026-07-05T09:07:02+0000', 'cover_photo': {'id': 'fbp1'}})
    fb_albums.append({'id': 'fba2', 'name': 'Empty album', 'updated_time': '2026-01-02T03:04:05+0000'})
    fb_photos['fbp1'] = {'id': 'fbp1', 'name': '', 'created_time': '2026-07-01T10:00:00+0000', '_album': 'fba1',
                         '_data': sea}
    fb_photos['fbp2'] = {'id': 'fbp2', 'name': '', 'created_time': '2026-07-02T11:00:00+0000', '_album': 'fba1',
                         '_data': hills}
    fb_photos['fbp3'] = {'id': 'fbp3', 'name': 'Picnic', 'created_time': '2026-07-03T12:00:00+0000', '_album': 'fba1',
                         '_data': red}


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.0'

    def log_message(self, *args):
        pass

    # ---- answers ----
    def send(self, status, body=b'', ctype='application/json', headers=()):
        if isinstance(body, (dict, list)):
            body = json.dumps(body).encode()
        elif isinstance(body, str):
            body = body.encode()
        self.send_response(status)
        self.send_header('Content-Type', ctype)
        self.send_header('Content-Length', str(len(body)))
        for k, v in headers:
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send(302, b'', 'text/plain', [('Location', location)])

    def fault(self, path):
        with lock:
            for f in faults:
                if f['path'] == path and f['count'] > 0:
                    f['count'] -= 1
                    return f['kind']
        return None

    # ---- dispatch ----
    def do_GET(self):
        self.handle_any()

    def do_POST(self):
        self.handle_any()

    def do_DELETE(self):
        self.handle_any()

    def handle_any(self):
        url = urllib.parse.urlsplit(self.path)
        self.query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        length = int(self.headers.get('Content-Length') or 0)
        self.body = self.rfile.read(length) if length else b''
        path = url.path
        count('requests ' + path)
        if path.startswith('/_control/'):
            return self.control(path)
        kind = self.fault(path)
        if kind == '429':
            return self.send(429, {'error': 'too_many_requests'}, headers=[('Retry-After', '1')])
        if kind == '500':
            return self.send(500, {'error': {'message': 'internal error'}})
        if kind == 'cut':
            self.send_response(200)
            self.send_header('Content-Type', 'application/json')
            self.send_header('Content-Length', '5000')
            self.end_headers()
            self.wfile.write(b'{"entries": [')
            self.wfile.flush()
            self.connection.shutdown(2)
            return
        if kind == 'expire':
            with lock:
                expired.add(path.split('/')[1])
        service = path.split('/')[1]
        try:
            handler = getattr(self, 'svc_' + service)
        except AttributeError:
            return self.send(404, {'error': 'no such service'})
        return handler(path[len(service) + 1:])

    def control(self, path):
        if path == '/_control/fault':
            with lock:
                f = json.loads(self.body)
                f.setdefault('count', 1)
                faults.append(f)
            return self.send(200, {'ok': True})
        if path == '/_control/state':
            with lock:
                state = {'stats': stats, 'dropbox': sorted(e['path_display'] for e in db_files.values()),
                         'google_albums': [a['title'] for a in g_albums],
                         'google_items': [{k: v for k, v in i.items() if not k.startswith('_')} | {'album': i['_album']}
                                          for i in g_items.values()],
                         'flickr_sets': [{'id': s['id'], 'title': s['title']['_content'], 'photos': s['_photos'],
                                          'description': s['description']['_content']} for s in fl_sets],
                         'flickr_photos': {k: {kk: vv for kk, vv in v.items() if not kk.startswith('_')}
                                           for k, v in fl_photos.items()},
                         'sessions': {k: len(v['chunks']) for k, v in db_sessions.items()}}
            return self.send(200, state)
        return self.send(404, {})

    # ---- OAuth 2 (Dropbox, Google, Facebook) ----
    def oauth2(self, service, path):
        key, secret = KEYS[service]
        if path.endswith('/authorize'):
            q = self.query
            if q.get('client_id') != key:
                return self.send(400, '<html>Invalid client_id</html>', 'text/html')
            if q.get('code_challenge_method') != 'S256' or not q.get('code_challenge'):
                return self.send(400, '<html>PKCE required</html>', 'text/html')
            if not q.get('redirect_uri', '').startswith('http://127.0.0.1:'):
                return self.send(400, '<html>Bad redirect</html>', 'text/html')
            code = next_id('code')
            with lock:
                codes[code] = (service, q['code_challenge'], q['redirect_uri'])
            target = q['redirect_uri'] + '?' + urllib.parse.urlencode({'code': code, 'state': q.get('state', '')})
            return self.redirect(target)
        if path.endswith('/token') or path.endswith('/access_token'):
            form = dict(urllib.parse.parse_qsl(self.body.decode()))
            if form.get('client_id') != key or (secret and form.get('client_secret') != secret):
                return self.send(401, {'error': 'invalid_client', 'error_description': 'unknown application'})
            if form.get('grant_type') == 'authorization_code':
                with lock:
                    entry = codes.pop(form.get('code', ''), None)
                if not entry or entry[0] != service:
                    return self.send(400, {'error': 'invalid_grant', 'error_description': 'code not valid'})
                verifier = form.get('code_verifier', '')
                challenge = base64.urlsafe_b64encode(hashlib.sha256(verifier.encode()).digest()).decode().rstrip('=')
                if challenge != entry[1]:
                    return self.send(400, {'error': 'invalid_grant', 'error_description': 'PKCE verifier does not match'})
                if form.get('redirect_uri') != entry[2]:
                    return self.send(400, {'error': 'invalid_grant', 'error_description': 'redirect_uri mismatch'})
                count(service + ' codes exchanged')
                return self.send(200, self.issue(service, with_refresh=service != 'facebook'))
            if form.get('grant_type') == 'refresh_token':
                with lock:
                    ok = refresh_tokens.get(form.get('refresh_token', '')) == service
                if not ok:
                    return self.send(400, {'error': 'invalid_grant', 'error_description': 'refresh token revoked'})
                count(service + ' refreshed')
                return self.send(200, self.issue(service, with_refresh=False))
            return self.send(400, {'error': 'unsupported_grant_type'})
        return None

    def issue(self, service, with_refresh):
        token = next_id(service + '-access-')
        with lock:
            for t in [t for t, s in access.items() if s == service]:
                del access[t]
            access[token] = service
            expired.discard(service)
            answer = {'access_token': token, 'token_type': 'bearer', 'expires_in': 14400}
            if with_refresh:
                r = next_id(service + '-refresh-')
                refresh_tokens[r] = service
                answer['refresh_token'] = r
        return answer

    def authorized(self, service):
        header = self.headers.get('Authorization', '')
        token = header[7:] if header.startswith('Bearer ') else None
        with lock:
            good = token is not None and access.get(token) == service and service not in expired
        if good:
            return True
        count(service + ' refused tokens')
        if service == 'dropbox':
            self.send(401, {'error_summary': 'expired_access_token/', 'error': {'.tag': 'expired_access_token'}})
        elif service in ('google', 'picker'):
            self.send(401, {'error': {'code': 401, 'message': 'Request had invalid authentication credentials.',
                                      'status': 'UNAUTHENTICATED'}})
        else:
            self.send(400, {'error': {'message': 'Error validating access token: Session has expired',
                                      'type': 'OAuthException', 'code': 190}})
        return False

    # ---- Dropbox ----
    def svc_dropbox(self, path):
        if path.startswith('/oauth2/'):
            return self.oauth2('dropbox', path)
        if path.startswith('/tmp/'):
            entry = next((e for e in db_files.values() if e['id'] == 'id:' + path[5:]), None)
            if not entry:
                return self.send(404, b'gone', 'text/plain')
            return self.send(200, entry['_data'], 'application/octet-stream')
        if not self.authorized('dropbox'):
            return
        route = path.split('/2/', 1)[1] if '/2/' in path else ''
        if path.startswith('/content/'):
            arg = json.loads(self.headers.get('Dropbox-API-Arg', '{}'))
            return self.db_content(route, arg)
        arg = json.loads(self.body or b'null') or {}
        if route == 'users/get_current_account':
            return self.send(200, {'account_id': 'dbid:1', 'name': {'display_name': 'Test User'}})
        if route == 'users/get_space_usage':
            return self.send(200, {'used': 1234567, 'allocation': {'.tag': 'individual', 'allocated': 2147483648}})
        if route == 'files/list_folder':
            base = arg.get('path', '').lower()
            entries = sorted((public(e) for p, e in db_files.items()
                              if p.startswith(base + '/') and (arg.get('recursive') or '/' not in p[len(base) + 1:])),
                             key=lambda e: e['path_lower'])
            return self.db_page(entries)
        if route == 'files/list_folder/continue':
            with lock:
                entries = db_cursors.pop(arg.get('cursor'), None)
            if entries is None:
                return self.send(409, {'error_summary': 'reset/'})
            count('dropbox continue')
            return self.db_page(entries)
        if route == 'files/create_folder_v2':
            p = arg['path']
            if p.lower() in db_files:
                return self.send(409, {'error_summary': 'path/conflict/folder/...'})
            return self.send(200, {'metadata': public(db_put(p, folder=True))})
        if route == 'files/get_temporary_link':
            entry = db_files.get(arg.get('path', '').lower())
            if not entry:
                return self.send(409, {'error_summary': 'path/not_found/'})
            return self.send(200, {'metadata': public(entry), 'link': BASE + '/dropbox/tmp/' + entry['id'][3:]})
        return self.send(400, {'error_summary': 'unknown route ' + route})

    def db_page(self, entries):
        page, rest = entries[:4], entries[4:]
        cursor = next_id('cursor')
        with lock:
            if rest:
                db_cursors[cursor] = rest
        return self.send(200, {'entries': page, 'cursor': cursor, 'has_more': bool(rest)})

    def db_unique(self, path):
        if path.lower() not in db_files:
            return path
        stem, dot, ext = path.rpartition('.')
        if not dot:
            stem, ext = path, ''
        n = 1
        while True:
            candidate = '%s (%d)%s' % (stem, n, '.' + ext if dot else '')
            if candidate.lower() not in db_files:
                return candidate
            n += 1

    def db_content(self, route, arg):
        if route == 'files/upload':
            if len(self.body) > 150 * 1024 * 1024:
                return self.send(400, {'error_summary': 'payload_too_large/'})
            return self.send(200, public(db_put(self.db_unique(arg['path']), self.body)))
        if route == 'files/upload_session/start':
            sid = next_id('session')
            with lock:
                db_sessions[sid] = {'data': bytearray(self.body), 'chunks': [len(self.body)]}
            return self.send(200, {'session_id': sid})
        if route in ('files/upload_session/append_v2', 'files/upload_session/finish'):
            cursor = arg['cursor']
            with lock:
                s = db_sessions.get(cursor['session_id'])
                if s is None:
                    return self.send(409, {'error_summary': 'lookup_failed/not_found/'})
                if cursor['offset'] != len(s['data']):
                    return self.send(409, {'error_summary': 'lookup_failed/incorrect_offset/',
                                           'error': {'correct_offset': len(s['data'])}})
                s['data'] += self.body
                s['chunks'].append(len(self.body))
            if route.endswith('finish'):
                return self.send(200, public(db_put(self.db_unique(arg['commit']['path']), bytes(s['data']))))
            return self.send(200, b'null')
        if route == 'files/download':
            entry = db_files.get(arg.get('path', '').lower())
            if not entry or entry['.tag'] != 'file':
                return self.send(409, {'error_summary': 'path/not_found/'})
            return self.send(200, entry['_data'], 'application/octet-stream',
                             [('Dropbox-API-Result', json.dumps(public(entry)))])
        return self.send(400, {'error_summary': 'unknown route ' + route})

    # ---- Google Photos Library ----
    def svc_google(self, path):
        if path.startswith('/oauth2/'):
            return self.oauth2('google', path)
        if path.startswith('/media/'):
            iid = path[7:].split('=')[0]
            item = g_items.get(iid) or next((u for u in g_user_items if u['id'] == iid), None)
            if not item:
                return self.send(404, b'', 'text/plain')
            return self.send(200, item.get('_data') or item.get('data'), 'image/jpeg')
        if not self.authorized('google'):
            return
        if path == '/v1/albums' and self.command == 'GET':
            if self.query.get('excludeNonAppCreatedData') != 'true':
                return self.send(403, {'error': {'code': 403, 'message': 'Insufficient authentication scopes.'}})
            size = int(self.query.get('pageSize', '20'))
            start = int(self.query.get('pageToken') or 0)
            page = g_albums[start:start + min(size, 2)]
            answer = {'albums': page} if page else {}
            if start + len(page) < len(g_albums):
                answer['nextPageToken'] = str(start + len(page))
            return self.send(200, answer)
        if path == '/v1/albums' and self.command == 'POST':
            title = json.loads(self.body)['album']['title']
            album = {'id': next_id('galb'), 'title': title, 'mediaItemsCount': '0'}
            with lock:
                g_albums.append(album)
            return self.send(200, album)
        if path == '/v1/mediaItems:search':
            arg = json.loads(self.body)
            items = [{k: v for k, v in i.items() if not k.startswith('_')}
                     for i in g_items.values() if i['_album'] == arg.get('albumId')]
            return self.send(200, {'mediaItems': items} if items else {})
        if path == '/v1/uploads':
            if self.headers.get('X-Goog-Upload-Protocol') != 'raw':
                return self.send(400, {'error': {'message': 'raw uploads only'}})
            token = next_id('upload')
            with lock:
                g_uploads[token] = (self.body, self.headers.get('X-Goog-Upload-Content-Type'))
            return self.send(200, token, 'text/plain')
        if path == '/v1/mediaItems:batchCreate':
            arg = json.loads(self.body)
            album = arg.get('albumId')
            if album and not any(a['id'] == album for a in g_albums):
                return self.send(400, {'error': {'message': 'Invalid album ID'}})
            results = []
            for new in arg['newMediaItems']:
                simple = new['simpleMediaItem']
                with lock:
                    upload = g_uploads.pop(simple['uploadToken'], None)
                if upload is None:
                    results.append({'uploadToken': simple['uploadToken'],
                                    'status': {'code': 3, 'message': 'upload token not found'}})
                    continue
                iid = next_id('gi')
                item = {'id': iid, 'filename': simple.get('fileName', ''), 'description': new.get('description', ''),
                        'mimeType': upload[1], 'baseUrl': BASE + '/google/media/' + iid, '_data': upload[0],
                        '_album': album}
                with lock:
                    g_items[iid] = item
                results.append({'uploadToken': simple['uploadToken'], 'status': {'message': 'Success'},
                                'mediaItem': {k: v for k, v in item.items() if not k.startswith('_')}})
            return self.send(200, {'newMediaItemResults': results})
        return self.send(404, {'error': {'message': 'no such method'}})

    # ---- Google Photos Picker ----
    def svc_picker(self, path):
        if path.startswith('/choose/'):
            # The user picks their photos in the browser.
            with lock:
                s = g_sessions.get(path[8:])
                if s:
                    s['mediaItemsSet'] = True
            return self.send(200 if s else 404, '<html>Done. Return to the program.</html>', 'text/html')
        if not self.authorized('google'):
            return
        if path == '/v1/sessions' and self.command == 'POST':
            sid = next_id('psess')
            s = {'id': sid, 'pickerUri': BASE + '/picker/choose/' + sid,
                 'pollingConfig': {'pollInterval': '0.2s', 'timeoutIn': '60s'}, 'mediaItemsSet': False}
            with lock:
                g_sessions[sid] = s
            return self.send(200, s)
        if path.startswith('/v1/sessions/'):
            sid = path.rsplit('/', 1)[1]
            with lock:
                s = g_sessions.get(sid)
                if s and self.command == 'DELETE':
                    del g_sessions[sid]
                    return self.send(200, {})
            if not s:
                return self.send(404, {'error': {'message': 'session not found'}})
            count('picker polls')
            return self.send(200, s)
        if path == '/v1/mediaItems':
            s = g_sessions.get(self.query.get('sessionId'))
            if not s or not s['mediaItemsSet']:
                return self.send(400, {'error': {'message': 'FAILED_PRECONDITION: the user has not chosen yet'}})
            items = [{'id': u['id'], 'type': 'PHOTO',
                      'mediaFile': {'baseUrl': BASE + '/google/media/' + u['id'], 'mimeType': 'image/jpeg',
                                    'filename': u['filename']}} for u in g_user_items]
            return self.send(200, {'mediaItems': items})
        return self.send(404, {'error': {'message': 'no such method'}})

    # ---- Facebook Graph ----
    def svc_facebook(self, path):
        if path.startswith('/oauth/') or path.endswith('/oauth/access_token'):
            return self.oauth2('facebook', path)
        if path.startswith('/img/'):
            photo = fb_photos.get(path[5:].split('.')[0])
            return self.send(200, photo['_data'], 'image/jpeg') if photo else self.send(404, b'', 'text/plain')
        if not self.authorized('facebook'):
            return
        node = path.split('/v19.0/', 1)[1] if '/v19.0/' in path else ''
        if node == 'me':
            return self.send(200, {'id': 'fbu1', 'name': 'Test User'})
        if node == 'me/albums':
            return self.send(200, {'data': fb_albums})
        if node.endswith('/photos'):
            album = node.split('/')[0]
            photos = [self.fb_photo(p) for p in fb_photos.values() if p['_album'] == album]
            return self.send(200, {'data': photos})
        if node == 'me/feed':
            limit = int(self.query.get('limit', '25'))
            items = []
            for i in range(12):
                item = {'id': 'post%d' % i, 'created_time': '2026-12-%02dT08:%02d:00+0000' % (12 - i % 10, i),
                        'from': {'name': 'Friend %d' % i}, 'likes': {'data': [], 'summary': {'total_count': i * 2}}}
                if i % 3 == 2:
                    item['story'] = 'Friend %d shared a memory.' % i
                else:
                    item['message'] = 'Post number %d' % i
                items.append(item)
            return self.send(200, {'data': items[:limit]})
        if node in fb_photos:
            return self.send(200, self.fb_photo(fb_photos[node]))
        if node.endswith('/photos') or self.command == 'POST':
            return self.send(403, {'error': {'message': '(#200) Permissions error', 'type': 'OAuthException',
                                             'code': 200}})
        return self.send(404, {'error': {'message': 'Unknown path components: /' + node, 'code': 2500}})

    def fb_photo(self, p):
        out = {k: v for k, v in p.items() if not k.startswith('_') and v != ''}
        out['images'] = [{'width': 130, 'height': 90, 'source': BASE + '/facebook/img/%s.small.jpg' % p['id']},
                         {'width': 720, 'height': 480, 'source': BASE + '/facebook/img/%s.jpg' % p['id']}]
        return out

    # ---- flickr ----
    def fl_check(self, params, token_secret):
        """True when the OAuth 1.0a signature of the request is right."""
        sig = params.pop('oauth_signature', None)
        for required in ('oauth_consumer_key', 'oauth_nonce', 'oauth_timestamp', 'oauth_signature_method'):
            if required not in params:
                return False
        if params['oauth_consumer_key'] != FLICKR_KEY or params['oauth_signature_method'] != 'HMAC-SHA1':
            return False
        if abs(int(params['oauth_timestamp']) - time.time()) > 300:
            return False
        enc = lambda s: urllib.parse.quote(s, safe='~')
        pairs = sorted((enc(k), enc(v)) for k, v in params.items())
        norm = '&'.join('%s=%s' % kv for kv in pairs)
        url = BASE + urllib.parse.urlsplit(self.path).path
        base = '&'.join([self.command.upper(), enc(url), enc(norm)])
        key = enc(FLICKR_SECRET) + '&' + enc(token_secret)
        good = base64.b64encode(hmac.new(key.encode(), base.encode(), hashlib.sha1).digest()).decode()
        ok = hmac.compare_digest(good, sig or '')
        count('flickr signatures ' + ('good' if ok else 'bad'))
        if not ok and os.environ.get('CLOUD_FAKE_DEBUG'):
            sys.stderr.write('bad signature over %s\n' % base)
        return ok

    def fl_params(self):
        params = dict(self.query)
        ctype = self.headers.get('Content-Type', '')
        if ctype.startswith('application/x-www-form-urlencoded'):
            params.update(dict(urllib.parse.parse_qsl(self.body.decode(), keep_blank_values=True)))
        files = {}
        if ctype.startswith('multipart/form-data'):
            boundary = ctype.split('boundary=')[1].encode()
            for part in self.body.split(b'--' + boundary)[1:-1]:
                head, _, value = part[2:].partition(b'\r\n\r\n')
                value = value[:-2]
                disposition = head.split(b'\r\n')[0].decode()
                name = disposition.split('name="')[1].split('"')[0]
                if 'filename="' in disposition:
                    files[name] = value
                else:
                    params[name] = value.decode()
        return params, files

    def svc_flickr(self, path):
        params, files = self.fl_params()
        if path == '/oauth/request_token':
            if 'oauth_callback' not in params or not self.fl_check(params, ''):
                return self.send(401, 'oauth_problem=signature_invalid', 'text/plain')
            token, secret = next_id('rt'), next_id('rts')
            with lock:
                fl_tokens[token] = (secret, 'request', params['oauth_callback'])
            return self.send(200, urllib.parse.urlencode({'oauth_callback_confirmed': 'true', 'oauth_token': token,
                                                          'oauth_token_secret': secret}), 'text/plain')
        if path == '/oauth/authorize':
            entry = fl_tokens.get(params.get('oauth_token'))
            if not entry or entry[1] != 'request':
                return self.send(400, '<html>Invalid token</html>', 'text/html')
            verifier = next_id('ver')
            with lock:
                fl_verifiers[params['oauth_token']] = verifier
            return self.redirect(entry[2] + '?' + urllib.parse.urlencode(
                {'oauth_token': params['oauth_token'], 'oauth_verifier': verifier}))
        if path == '/oauth/access_token':
            entry = fl_tokens.get(params.get('oauth_token'))
            if not entry or entry[1] != 'request' or not self.fl_check(dict(params), entry[0]):
                return self.send(401, 'oauth_problem=signature_invalid', 'text/plain')
            if fl_verifiers.get(params['oauth_token']) != params.get('oauth_verifier'):
                return self.send(401, 'oauth_problem=verifier_invalid', 'text/plain')
            token, secret = next_id('at'), next_id('ats')
            with lock:
                fl_tokens[token] = (secret, 'access', None)
            return self.send(200, urllib.parse.urlencode({'fullname': 'Test User', 'oauth_token': token,
                                                          'oauth_token_secret': secret, 'user_nsid': '1@N01',
                                                          'username': 'testuser'}), 'text/plain')
        if path.startswith('/photos/'):
            photo = fl_photos.get(path[8:].split('_')[0])
            return self.send(200, photo['_data'], 'image/jpeg') if photo else self.send(404, b'', 'text/plain')
        entry = fl_tokens.get(params.get('oauth_token'))
        if not entry or entry[1] != 'access':
            return self.send(200, {'stat': 'fail', 'code': 98, 'message': 'Invalid auth token'})
        if not self.fl_check(params, entry[0]):
            return self.send(200, {'stat': 'fail', 'code': 96, 'message': 'Invalid signature'})
        if path == '/upload':
            if 'photo' not in files:
                return self.send(200, '<rsp stat="fail"><err code="2" msg="No photo specified" /></rsp>', 'text/xml')
            pid = next_id('fp')
            with lock:
                fl_photos[pid] = {'id': pid, 'title': params.get('title', ''),
                                  'description': {'_content': params.get('description', '')},
                                  'tags': params.get('tags', ''), 'latitude': 0, 'longitude': 0, '_data': files['photo']}
            return self.send(200, '<?xml version="1.0" encoding="utf-8" ?>\n<rsp stat="ok">\n<photoid>%s</photoid>\n'
                                  '</rsp>' % pid, 'text/xml')
        if path != '/rest':
            return self.send(404, b'', 'text/plain')
        method = params.get('method')
        if method == 'flickr.test.login':
            return self.send(200, {'user': {'id': '1@N01', 'username': {'_content': 'testuser'}}, 'stat': 'ok'})
        if method == 'flickr.photosets.getList':
            sets = [{k: v for k, v in s.items() if not k.startswith('_')} | {'photos': len(s['_photos'])}
                    for s in fl_sets]
            return self.send(200, {'photosets': {'page': 1, 'pages': 1, 'photoset': sets}, 'stat': 'ok'})
        if method == 'flickr.photosets.getPhotos':
            s = next((s for s in fl_sets if s['id'] == params.get('photoset_id')), None)
            if not s:
                return self.send(200, {'stat': 'fail', 'code': 1, 'message': 'Photoset not found'})
            extras = params.get('extras', '')
            photos = []
            for pid in s['_photos']:
                p = fl_photos[pid]
                item = {'id': pid, 'title': p['title']}
                if 'description' in extras:
                    item['description'] = p['description']
                if 'tags' in extras:
                    item['tags'] = p['tags']
                if 'geo' in extras:
                    item.update({'latitude': p['latitude'], 'longitude': p['longitude']})
                photos.append(item)
            return self.send(200, {'photoset': {'id': s['id'], 'photo': photos, 'page': 1, 'pages': 1}, 'stat': 'ok'})
        if method == 'flickr.photos.getSizes':
            pid = params.get('photo_id')
            if pid not in fl_photos:
                return self.send(200, {'stat': 'fail', 'code': 1, 'message': 'Photo not found'})
            sizes = [{'label': 'Thumbnail', 'width': 100, 'height': 75, 'source': BASE + '/flickr/photos/%s_t.jpg' % pid},
                     {'label': 'Original', 'width': 800, 'height': 600, 'source': BASE + '/flickr/photos/%s_o.jpg' % pid}]
            return self.send(200, {'sizes': {'size': sizes}, 'stat': 'ok'})
        if self.command != 'POST':
            return self.send(200, {'stat': 'fail', 'code': 99, 'message': 'Write methods need POST'})
        if method == 'flickr.photosets.create':
            if params.get('primary_photo_id') not in fl_photos:
                return self.send(200, {'stat': 'fail', 'code': 2, 'message': 'Invalid primary photo id'})
            sid = next_id('set')
            with lock:
                fl_sets.append({'id': sid, 'title': {'_content': params['title']},
                                'description': {'_content': params.get('description', '')},
                                'primary': params['primary_photo_id'], '_photos': [params['primary_photo_id']]})
            return self.send(200, {'photoset': {'id': sid}, 'stat': 'ok'})
        if method == 'flickr.photosets.addPhoto':
            s = next((s for s in fl_sets if s['id'] == params.get('photoset_id')), None)
            if not s or params.get('photo_id') not in fl_photos:
                return self.send(200, {'stat': 'fail', 'code': 1, 'message': 'Photoset or photo not found'})
            if params['photo_id'] in s['_photos']:
                return self.send(200, {'stat': 'fail', 'code': 3, 'message': 'Photo already in set'})
            s['_photos'].append(params['photo_id'])
            return self.send(200, {'stat': 'ok'})
        if method in ('flickr.photos.setMeta', 'flickr.photos.setTags'):
            p = fl_photos.get(params.get('photo_id'))
            if not p:
                return self.send(200, {'stat': 'fail', 'code': 1, 'message': 'Photo not found'})
            if method.endswith('setMeta'):
                p['title'] = params.get('title', '')
                p['description'] = {'_content': params.get('description', '')}
            else:
                p['tags'] = params.get('tags', '')
            return self.send(200, {'stat': 'ok'})
        return self.send(200, {'stat': 'fail', 'code': 112, 'message': 'Method "%s" not found' % method})


class Server(ThreadingHTTPServer):
    daemon_threads = True


seed()
server = Server(('127.0.0.1', PORT), Handler)
serve(server, *(sys.argv[3:5] if TLS else []))
