'use strict';
// The rooms service's benchmark, run by hand (never by ./test): node bench/rooms_service.js [flags]
//   --calls N          relay latency: N calls one after another from one player to the other (10000)
//   --rooms LIST       capacity: the room counts to try in turn, e.g. 100,200,400 (100,250,500,600,750,1000,1500)
//   --seconds S        how long each room count is measured (5)
//   --workers W        client processes that play the rooms (4)
//   --smoke            a few hundred calls and 20 rooms, for a quick check that the benchmark runs and
//                      calls arrive; it judges no latency and asks only a few of the calls to be
//                      timed within the window, so a loaded machine cannot fail it
// 1. Relay latency: median and p99 of a call through the service against a raw WebSocket echo (Node's
//    ws) on loopback, both timed from send to receipt at the same client process.
// 2. Capacity: two-player rooms, each player streaming 10 frames a second of 3 KB and calling twice a
//    second; the call latency's p99 at each room count, up to the first count past 50 ms.
const { fork, spawn } = require('node:child_process');
const path = require('node:path');
const readline = require('node:readline');

const rooms = path.join(__dirname, '..', 'server', 'rooms');
const requireRooms = (name) => require(require.resolve(name, { paths: [rooms] }));
const WebSocket = requireRooms('ws');
const { Player, setPingInterval, streamBytes } = require(path.join(rooms, 'test', 'protocolClient.js'));
const { pack } = requireRooms('msgpackr');

setPingInterval(1000);
const now = () => performance.timeOrigin + performance.now();

function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}
function summary(samples) {
  const sorted = Float64Array.from(samples).sort();
  return { median: percentile(sorted, 50), p99: percentile(sorted, 99), count: sorted.length };
}
const ms = (x) => `${x.toFixed(3)} ms`;

// A node program of the benchmark; its stdin is ours, so a service started with --stop-with-stdin ends with us.
function startNode(args, pattern) {
  const child = spawn(process.execPath, args, { stdio: ['pipe', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).once('line', (line) => {
      const match = pattern.exec(line);
      if (match) resolve({ child, port: Number(match[1]) });
      else reject(new Error(`unexpected line: ${line}`));
    });
    child.once('exit', (code) => reject(new Error(`exited with ${code}`)));
  });
}

// A room of two players in this process: a creates, b joins; the lobby sockets close as the game's do.
async function pairUp(port, name) {
  const a = new Player(port, 'v1.0', 'A');
  const b = new Player(port, 'v1.0', 'B');
  await a.enterLobby();
  await a.create(name);
  await b.enterLobby();
  await b.join(name);
  for (const p of [a, b]) {
    p.lobby.leave();
    p.lobby.close();
  }
  return [a, b];
}

// ---------------------------------------------------------------- the capacity worker

if (process.argv[2] === '--worker') {
  const played = [];
  let measuring = false;
  let latencies = [];
  // Whole socket frames of 3 KB stream data, built once: the clients' cost stays out of the figures.
  const streamFrame = (view) => Buffer.concat([Uint8Array.of(17), pack('str'), streamBytes(view, new Uint8Array(3 * 1024))]);
  const frames = { a: streamFrame(1001), b: streamFrame(2001) };
  let tick = 0;
  setInterval(() => {
    tick++;
    // Rooms are spread over the ten 10 ms slots of each 100 ms, as real players are spread in time.
    for (let i = tick % 10; i < played.length; i += 10) {
      const { a, b } = played[i];
      a.room.sendRaw(frames.a);
      b.room.sendRaw(frames.b);
      if (Math.floor(tick / 10) % 5 === i % 5) {
        a.room.send('rpc', { v: 1, m: 'Bench', t: 1, a: String(now()) });
        b.room.send('rpc', { v: 1, m: 'Bench', t: 1, a: String(now()) });
      }
    }
  }, 10);
  process.on('message', async (message) => {
    if (message.cmd === 'add') {
      // Rooms open 25 at a time, as players arrive over time rather than all in one instant.
      const pairs = [];
      for (let first = 0; first < message.count; first += 25) {
        const batch = [];
        for (let i = first; i < Math.min(message.count, first + 25); i++) batch.push(pairUp(message.port, `${message.prefix}-${i}`));
        pairs.push(...(await Promise.all(batch)));
      }
      for (const [a, b] of pairs) {
        a.room.send('inst', { t: 'PreSyncServer', v: 1001, p: [0, 0, 0], r: [0, 0, 0, 1] });
        b.room.send('inst', { t: 'PreSyncClient', v: 2001, p: [0, 0, 0], r: [0, 0, 0, 1] });
        for (const p of [a, b]) {
          // Calls are timed here; everything else is dropped from the inbox so memory stays flat.
          p.room.deliver = (event) => {
            if (measuring && event.type === 'rpc') latencies.push(now() - Number(event.message.a));
          };
        }
        played.push({ a, b });
      }
      process.send({ done: 'add' });
    } else if (message.cmd === 'measure') {
      latencies = [];
      measuring = true;
      setTimeout(() => {
        measuring = false;
        process.send({ done: 'measure', latencies });
      }, message.ms);
    } else if (message.cmd === 'stop') {
      for (const { a, b } of played) { a.close(); b.close(); }
      process.exit(0);
    }
  });
  return;
}

// ---------------------------------------------------------------- the run

function flags() {
  const options = { calls: 10000, rooms: [100, 250, 500, 600, 750, 1000, 1500], seconds: 5, workers: 4, p99Limit: 50, minShare: 0.9 };
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--calls') options.calls = Number(argv[++i]);
    else if (argv[i] === '--rooms') options.rooms = argv[++i].split(',').map(Number);
    else if (argv[i] === '--seconds') options.seconds = Number(argv[++i]);
    else if (argv[i] === '--workers') options.workers = Number(argv[++i]);
    else if (argv[i] === '--smoke') Object.assign(options, { calls: 300, rooms: [20], seconds: 2, workers: 1, p99Limit: Infinity, minShare: 0.05 });
    else throw new Error(`unknown flag ${argv[i]}`);
  }
  return options;
}

async function relayLatency(port, calls) {
  const [a, b] = await pairUp(port, 'relay');
  const samples = [];
  for (let i = 0; i < calls; i++) {
    const received = b.room.next('rpc');
    const sent = now();
    a.room.send('rpc', { v: 1, m: 'Ping', t: 1, a: null });
    await received;
    samples.push(now() - sent);
  }
  a.close();
  b.close();
  return summary(samples);
}

async function echoLatency(calls) {
  const echo = await startNode(['-e', `
    const { WebSocketServer } = require(${JSON.stringify(require.resolve('ws', { paths: [rooms] }))});
    const server = new WebSocketServer({ host: '127.0.0.1', port: 0 });
    server.on('listening', () => console.log('listening on 127.0.0.1:' + server.address().port));
    server.on('connection', (ws) => ws.on('message', (data) => ws.send(data)));`], /:(\d+)$/);
  const ws = new WebSocket(`ws://127.0.0.1:${echo.port}`);
  await new Promise((resolve) => ws.once('open', resolve));
  const samples = [];
  const payload = Buffer.alloc(24);
  for (let i = 0; i < calls; i++) {
    const sent = now();
    await new Promise((resolve) => { ws.once('message', resolve); ws.send(payload); });
    samples.push(now() - sent);
  }
  ws.close();
  echo.child.kill();
  return summary(samples);
}

function ask(worker, message) {
  return new Promise((resolve) => {
    const answer = (reply) => {
      if (reply.done === message.cmd) {
        worker.off('message', answer);
        resolve(reply);
      }
    };
    worker.on('message', answer);
    worker.send(message);
  });
}

async function capacity(port, options) {
  const workers = Array.from({ length: options.workers }, () => fork(__filename, ['--worker'], { stdio: 'inherit' }));
  let placed = 0;
  let carried = 0;
  try {
    for (const target of options.rooms) {
      const add = target - placed;
      await Promise.all(workers.map((w, i) => {
        const share = Math.floor(add / workers.length) + (i < add % workers.length ? 1 : 0);
        return share > 0 ? ask(w, { cmd: 'add', count: share, port, prefix: `cap-${target}-${i}` }) : null;
      }));
      placed = target;
      // New players settle (their lobbies close, the list pushes end) before the clock starts.
      await new Promise((resolve) => setTimeout(resolve, 2000));
      const replies = await Promise.all(workers.map((w) => ask(w, { cmd: 'measure', ms: options.seconds * 1000 })));
      const result = summary(replies.flatMap((r) => r.latencies));
      const expected = target * 2 * 2 * options.seconds;
      console.log(`  ${String(target).padStart(5)} rooms: call median ${ms(result.median)}, p99 ${ms(result.p99)} ` +
        `(${result.count} of ${expected} calls timed)`);
      if (!(result.p99 <= options.p99Limit) || result.count < expected * options.minShare) break;
      carried = target;
    }
  } finally {
    workers.forEach((w) => w.send({ cmd: 'stop' }));
  }
  return carried;
}

async function main() {
  const options = flags();
  const service = await startNode([...(process.env.PLIMBURY_BENCH_PROFILE ? ['--cpu-prof', '--cpu-prof-dir', process.env.PLIMBURY_BENCH_PROFILE] : []),
    path.join(rooms, 'src', 'main.js'), '--port', '0', '--rate', '0', '--silent-ms', '60000',
    '--stop-with-stdin'],
    /:(\d+)$/);
  try {
    console.log(`== relay latency, ${options.calls} calls one after another (send to receipt)`);
    const echo = await echoLatency(options.calls);
    const relay = await relayLatency(service.port, options.calls);
    console.log(`  raw ws echo:     median ${ms(echo.median)}, p99 ${ms(echo.p99)}`);
    console.log(`  call via rooms:  median ${ms(relay.median)}, p99 ${ms(relay.p99)}  ` +
      `(p99 ${ms(relay.p99 - echo.p99)} above the echo; target at most 2 ms)`);
    console.log('== capacity: 2 players a room, each streaming 10 x 3 KB/s and calling 2/s; p99 of the calls');
    const carried = await capacity(service.port, options);
    const limit = Number.isFinite(options.p99Limit) ? `with the call p99 at most ${options.p99Limit} ms` : 'with calls answered (latency not judged)';
    console.log(`  carried ${carried} rooms ${limit} (target at least 500)`);
  } finally {
    service.child.kill('SIGINT');
    await new Promise((resolve) => service.child.once('exit', resolve));
  }
  process.exit(0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
