'use strict';
// Two service processes on one private redis-server share one lobby and one set of rooms.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { Player } = require('./protocolClient');
const { startProcess, sleep } = require('./helpers');

const hasRedis = spawnSync('redis-server', ['--version']).status === 0;

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startRedis() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plimbury-redis-'));
  const port = await freePort();
  const child = spawn('redis-server', ['--port', String(port), '--bind', '127.0.0.1', '--dir', folder,
    '--save', '', '--appendonly', 'no'], { stdio: 'ignore' });
  for (let i = 0; i < 100; i++) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); }).on('error', () => resolve(false));
    });
    if (up) break;
    await sleep(50);
  }
  return { url: `redis://127.0.0.1:${port}`, stop: () => { child.kill(); fs.rmSync(folder, { recursive: true, force: true }); } };
}

test('two processes on one redis list each other\'s rooms and play a room across them', { skip: !hasRedis && 'redis-server is not installed' }, async () => {
  const redis = await startRedis();
  const first = await startProcess(['--redis', redis.url]);
  const second = await startProcess(['--redis', redis.url]);
  const a = new Player(first.port, 'v1.0', 'A');
  const b = new Player(second.port, 'v1.0', 'B');
  try {
    await a.enterLobby();
    await b.enterLobby();
    await a.create('Across');
    const list = await b.lobby.next('rooms', (m) => m.rooms.some((r) => r.n === 'Across' && r.p === 1), 3000);
    assert.deepEqual(list.rooms.find((r) => r.n === 'Across'), { n: 'Across', p: 1, m: 2, o: true });
    await assert.rejects(b.create('Across'), (e) => e.code === 'name_taken');
    const joined = await b.join('Across');
    assert.equal(joined.players.length, 2);
    b.room.send('rpc', { v: 1, m: 'AskJoinRoom', t: 2, a: 'B' });
    assert.deepEqual(await a.room.next('rpc'), { s: 2, v: 1, m: 'AskJoinRoom', a: 'B' });
    // These processes run without the test control: it is refused.
    a.room.send('test', { op: 'drop', actor: 2 });
    assert.equal((await a.room.next('refused')).code, 'forbidden');
  } finally {
    a.close();
    b.close();
    await first.stop();
    await second.stop();
    redis.stop();
  }
});
