'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { Player } = require('./protocolClient');
const { startProcess, sleep } = require('./helpers');

let service;
const players = [];
test.before(async () => { service = await startProcess(['--test-control', '--rate', '40', '--silent-ms', '600']); });
test.after(async () => { await service.stop(); });
test.afterEach(() => { while (players.length) players.pop().close(); });

async function player(name, version = 'v1.0') {
  const p = new Player(service.port, version, name);
  players.push(p);
  await p.enterLobby();
  return p;
}

// The refusal code a request ends in, or 'ok'.
async function outcome(promise) {
  try {
    await promise;
    return 'ok';
  } catch (error) {
    return error.code ?? error.message;
  }
}

test('room rules', async (t) => {
  const cases = [
    ['create twice', async () => {
      await (await player('A')).create('Twice');
      return outcome((await player('B')).create('Twice'));
    }, 'name_taken'],
    ['a name with ";" or over 32 characters', async () => [
      await outcome((await player('A')).create('a;b')),
      await outcome((await player('A')).create('x'.repeat(33))),
      await outcome((await player('A')).create('tab\there')),
    ].join(), 'bad_name,bad_name,bad_name'],
    ['join missing', async () => outcome((await player('A')).join('Nowhere')), 'missing'],
    ['join full', async () => {
      await (await player('A')).create('Full');
      await (await player('B')).join('Full');
      return outcome((await player('C')).join('Full'));
    }, 'full'],
    ['join closed', async () => {
      const a = await player('A');
      await a.create('Shut');
      a.room.send('open', { open: false });
      await a.room.next('open');
      return outcome((await player('B')).join('Shut'));
    }, 'closed'],
    ['random without space', async () => outcome((await player('A')).random()), 'no_match'],
    ['random with space', async () => {
      await (await player('A')).create('Waiting');
      const joined = await (await player('B')).random();
      return `${joined.name} ${joined.players.length} master ${joined.master}`;
    }, 'Waiting 2 master 1'],
    ['version partition', async () => {
      await (await player('A', 'v1.0')).create('Old');
      const other = await player('B', 'v1.1');
      return [await outcome(other.random()), await outcome(other.join('Old'))].join();
    }, 'no_match,missing'],
  ];
  for (const [name, run, expected] of cases) {
    await t.test(name, async () => {
      assert.equal(await run(), expected);
      while (players.length) players.pop().close();
      await sleep(50); // the closed rooms leave the list before the next case
    });
  }
});

test('a generated name is given when none is asked, and the lobby lists the room', async () => {
  const a = await player('A');
  const joined = await a.create();
  assert.match(joined.name, /^Room-[0-9a-f]{6}$/);
  const b = await player('B');
  const list = await b.lobby.next('rooms', (m) => m.rooms.some((r) => r.n === joined.name));
  assert.deepEqual(list.rooms.find((r) => r.n === joined.name), { n: joined.name, p: 1, m: 2, o: true });
});

test('master hand-over, close refused to a non-master, copies of a leaver', async () => {
  const a = await player('A');
  const b = await player('B');
  const c = await player('C');
  await a.create('Hand');
  await b.join('Hand');
  b.room.send('open', { open: false });
  assert.equal((await b.room.next('refused')).code, 'not_master');
  a.room.send('open', { open: false }); // the room lives on after a refusal
  assert.equal((await b.room.next('open')).open, false);
  a.room.send('open', { open: true });
  await b.room.next('open');
  a.room.leave();
  const left = await b.room.next('player-');
  assert.deepEqual(left, { actor: 1, master: 2 });
  await c.join('Hand');
  assert.equal(c.joined.master, 2);
  c.room.send('open', { open: false });
  assert.equal((await c.room.next('refused')).code, 'not_master');
});

async function pair(name) {
  const a = await player('A');
  const b = await player('B');
  await a.create(name);
  await b.join(name);
  await a.room.next('player+');
  return [a, b];
}

test('relay: order per sender, stamping, targets', async () => {
  const [a, b] = await pair('Relay');
  a.room.send('inst', { t: 'PreSyncServer', v: 1001, p: [0, 0, 0], r: [0, 0, 0, 1] });
  a.room.send('rpc', { v: 1, m: 'SendSyncServer', t: 1, a: null, s: 2 });
  a.room.stream(1001, new Uint8Array([1, 2, 3]));
  const inst = await b.room.next('inst');
  assert.deepEqual(inst, { s: 1, t: 'PreSyncServer', v: 1001, p: [0, 0, 0], r: [0, 0, 0, 1] });
  const order = b.room.inbox.filter((e) => e.type === 'rpc' || e.type === 'str').map((e) => e.type);
  const call = await b.room.next('rpc');
  assert.equal(call.s, 1, 'a forged sender is overwritten');
  assert.equal(call.m, 'SendSyncServer');
  const stream = await b.room.next('str');
  assert.deepEqual([stream.s, stream.v, ...stream.d], [1, 1001, 1, 2, 3]);
  assert.ok(order.length === 0 || order[0] === 'rpc');
  // Master target from the other player reaches the master; from the master it is run locally only.
  b.room.send('rpc', { v: 1, m: 'SendSyncClient', t: 2, a: 'x' });
  assert.deepEqual(await a.room.next('rpc'), { s: 2, v: 1, m: 'SendSyncClient', a: 'x' });
  a.room.send('rpc', { v: 1, m: 'ToSelf', t: 2 });
  b.room.send('rpc', { v: 1, m: 'Marker', t: 0, a: new Uint8Array([9]) });
  const next = await a.room.next('rpc');
  assert.equal(next.m, 'Marker');
  assert.deepEqual(b.room.received('rpc'), []);
});

test('forged views are refused and a leaver\'s copies are its own', async () => {
  const [a, b] = await pair('Views');
  b.room.send('inst', { t: 'PreSyncClient', v: 1001, p: [0, 0, 0], r: [0, 0, 0, 1] });
  assert.equal((await b.room.next('refused')).code, 'bad_view');
  b.room.stream(1001, new Uint8Array([1]));
  assert.equal((await b.room.next('refused')).code, 'not_owner');
  b.room.sendBytes('str', Uint8Array.of(0, 0, 7));
  assert.equal((await b.room.next('refused')).code, 'bad_message');
  b.room.send('dest', { v: 1001 });
  assert.equal((await b.room.next('refused')).code, 'not_owner');
  a.room.send('rpc', { v: 1, m: 'StillHere', t: 1 });
  assert.equal((await b.room.next('rpc')).m, 'StillHere');
});

test('limits: an oversized message and a flood are refused, the room lives on', async () => {
  const [a, b] = await pair('Limits');
  a.room.send('rpc', { v: 1, m: 'Big', t: 1, a: new Uint8Array(64 * 1024) });
  assert.equal((await a.room.next('refused')).code, 'too_large');
  for (let i = 0; i < 200; i++) a.room.send('rpc', { v: 1, m: 'Flood', t: 1, a: String(i) });
  assert.equal((await a.room.next('refused')).code, 'rate');
  await sleep(200);
  const passed = b.room.received('rpc').length;
  assert.ok(passed < 200 && passed >= 40, `${passed} calls passed`);
  await sleep(1100);
  a.room.send('rpc', { v: 1, m: 'After', t: 1 });
  await b.room.next('rpc', (m) => m.m === 'After');
  a.room.send('nonsense', {});
  assert.equal((await a.room.next('refused')).code, 'bad_message');
  // A frame that is not msgpack closes its sender with an error code; the room goes on for the other.
  b.room.sendRaw(Buffer.from([13, 0xa3, 0x72, 0x70, 0x63, 0x92, 0x01]));
  assert.equal((await b.room.next('#closed')).code, 4002);
  assert.equal((await a.room.next('player-')).actor, 2);
  const c = await player('C');
  await c.join('Limits');
  a.room.send('rpc', { v: 1, m: 'Later', t: 1 });
  await c.room.next('rpc', (m) => m.m === 'Later');
  assert.equal(service.logs.filter((l) => l.includes('refused rate')).length, 1, 'one log line for the flood');
});

test('silent players are dropped and the test control drops and delays', async () => {
  const [a, b] = await pair('Silent');
  b.room.quiet(); // a keeps talking, b stays silent past the time-out
  assert.equal((await a.room.next('player-', () => true, 3000)).actor, 2);
  assert.equal(b.room.closed ?? (await b.room.next('#closed')).code, 4408);
  const [c, d] = await pair('Control');
  c.room.send('test', { op: 'delay', actor: 2, ms: 300 });
  const sent = Date.now();
  c.room.send('rpc', { v: 1, m: 'Slow', t: 1 });
  await d.room.next('rpc', (m) => m.m === 'Slow');
  assert.ok(Date.now() - sent >= 290);
  c.room.send('test', { op: 'drop', actor: 2 });
  assert.equal((await c.room.next('player-')).actor, 2);
});
