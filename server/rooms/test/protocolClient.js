'use strict';
// A small player of the rooms protocol for the service tests and the benchmarks: lobby seat over HTTP,
// then the room's WebSocket with msgpack messages.
const WebSocket = require('ws');
const { pack, unpackMultiple } = require('msgpackr');

const JOIN_ROOM = 10;
const ROOM_DATA = 13;
const ROOM_DATA_BYTES = 17;
const LEAVE_ROOM = 12;
// How often a socket pings the service; the tests keep it short, the benchmarks use the game's 1 s.
let pingEveryMs = 150;
function setPingInterval(ms) { pingEveryMs = ms; }

async function reserve(base, method, roomName, options) {
  const answer = await fetch(`${base}/matchmake/${method}/${roomName}`, {
    method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(options),
  });
  const body = await answer.json();
  if (!answer.ok) throw Object.assign(new Error(body.error ?? `HTTP ${answer.status}`), { status: answer.status });
  return body;
}

// [17][msgpack text: the name][raw bytes]
function splitBytesFrame(bytes) {
  let offset = 1;
  let length = 0;
  if ((bytes[offset] & 0xe0) === 0xa0) length = bytes[offset++] & 0x1f;
  else if (bytes[offset] === 0xd9) { length = bytes[offset + 1]; offset += 2; }
  else throw new Error('a bytes frame without its name');
  const type = Buffer.from(bytes.subarray(offset, offset + length)).toString('utf8');
  return [type, bytes.subarray(offset + length)];
}

// A stream frame of a view: [view id: u32 big-endian][data].
function streamBytes(view, data) {
  const frame = new Uint8Array(4 + data.byteLength);
  new DataView(frame.buffer).setUint32(0, view);
  frame.set(data, 4);
  return frame;
}

class Socket {
  constructor(address, seat) {
    this.inbox = [];
    this.waiters = [];
    this.closed = null;
    this.ws = new WebSocket(`ws://${address}/${seat.processId}/${seat.roomId}?sessionId=${seat.sessionId}`);
    this.ready = new Promise((resolve, reject) => {
      this.ws.on('message', (data) => {
        const bytes = new Uint8Array(data);
        if (bytes[0] === JOIN_ROOM) {
          this.ws.send(Uint8Array.of(JOIN_ROOM));
          // Like the game's client, keep talking so the service does not take the player for gone.
          this.pinger = setInterval(() => this.send('ping', { t: 0 }), pingEveryMs);
          resolve();
        } else if (bytes[0] === ROOM_DATA) {
          const [type, message] = unpackMultiple(bytes.subarray(1));
          this.deliver({ type, message, at: process.hrtime.bigint() });
        } else if (bytes[0] === ROOM_DATA_BYTES) {
          const [type, raw] = splitBytesFrame(bytes);
          const v = new DataView(raw.buffer, raw.byteOffset, raw.byteLength).getUint32(0);
          this.deliver({ type, message: { s: Math.floor(v / 1000), v, d: raw.subarray(4) }, at: process.hrtime.bigint() });
        }
      });
      this.ws.on('close', (code) => {
        this.quiet();
        this.closed = code;
        reject(new Error(`closed ${code}`));
        this.deliver({ type: '#closed', message: { code } });
      });
      this.ws.on('error', () => {});
    });
  }

  deliver(event) {
    const index = this.waiters.findIndex((w) => w.match(event));
    if (index >= 0) {
      const [waiter] = this.waiters.splice(index, 1);
      waiter.resolve(event.message);
    } else {
      this.inbox.push(event);
    }
  }

  send(type, message) { this.ws.send(Buffer.concat([Uint8Array.of(ROOM_DATA), pack(type), pack(message)])); }

  sendBytes(type, bytes) { this.ws.send(Buffer.concat([Uint8Array.of(ROOM_DATA_BYTES), pack(type), bytes])); }

  stream(view, data) { this.sendBytes('str', streamBytes(view, data)); }

  sendRaw(bytes) { this.ws.send(bytes); }

  quiet() { clearInterval(this.pinger); }

  // The next message of the type (and passing the test), waiting up to the time-out.
  next(type, test = () => true, timeoutMs = 3000) {
    const match = (event) => event.type === type && test(event.message);
    const index = this.inbox.findIndex(match);
    if (index >= 0) return Promise.resolve(this.inbox.splice(index, 1)[0].message);
    return new Promise((resolve, reject) => {
      const waiter = { match, resolve };
      this.waiters.push(waiter);
      setTimeout(() => {
        const at = this.waiters.indexOf(waiter);
        if (at >= 0) {
          this.waiters.splice(at, 1);
          reject(new Error(`no "${type}" message within ${timeoutMs} ms`));
        }
      }, timeoutMs);
    });
  }

  received(type) { return this.inbox.filter((e) => e.type === type).map((e) => e.message); }

  leave() { if (this.ws.readyState === WebSocket.OPEN) this.ws.send(Uint8Array.of(LEAVE_ROOM)); }

  close() {
    this.quiet();
    this.ws.terminate();
  }
}

class Player {
  constructor(port, version = 'v1.0', name = 'Player') {
    this.base = `http://127.0.0.1:${port}`;
    this.address = `127.0.0.1:${port}`;
    this.version = version;
    this.name = name;
    this.request = 0;
  }

  async enterLobby() {
    const seat = await reserve(this.base, 'joinOrCreate', 'lobby', { version: this.version, player: this.name });
    this.lobby = new Socket(seat.publicAddress ?? this.address, seat);
    await this.lobby.ready;
    return this.lobby.next('rooms');
  }

  // Sends a lobby request and, when a seat comes back, joins that room. Resolves to the room's "joined"
  // message, or rejects with the refusal's code.
  async ask(type, message = {}) {
    const req = ++this.request;
    this.lobby.send(type, Object.assign({ req }, message));
    const answer = await Promise.race([
      this.lobby.next('seat', (m) => m.req === req).then((m) => ({ seat: m })),
      this.lobby.next('refused', (m) => m.req === req).then((m) => ({ refused: m })),
    ]);
    if (answer.refused) throw Object.assign(new Error(answer.refused.reason), { code: answer.refused.code });
    const { seat, at } = answer.seat;
    this.room = new Socket(seat.publicAddress ?? (at || this.address), seat);
    await this.room.ready;
    this.joined = await this.room.next('joined');
    return this.joined;
  }

  create(name) { return this.ask('create', name === undefined ? {} : { name }); }
  join(name) { return this.ask('join', { name }); }
  random() { return this.ask('random'); }

  close() {
    this.lobby?.close();
    this.room?.close();
  }
}

module.exports = { Player, Socket, reserve, setPingInterval, streamBytes, ROOM_DATA };
