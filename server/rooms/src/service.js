'use strict';
// Builds the rooms service: the lobby and race room handlers on a WebSocket transport, in memory by
// default or sharing presence and the room list through Redis.
const net = require('node:net');
const { Server, matchMaker } = require('@colyseus/core');
const { WebSocketTransport } = require('@colyseus/ws-transport');
const { LobbyRoom } = require('./LobbyRoom');
const { RaceRoom } = require('./RaceRoom');
const { MAX_FRAME_BYTES } = require('./rules');

const DEFAULTS = Object.freeze({ port: 0, host: '127.0.0.1', redis: '', publicAddress: '', silentMs: 10000,
  ratePerSecond: 60, testControl: false });

// Colyseus logs through this; its lines go to stderr so stdout carries only the port line.
const quietLogger = {
  debug() {}, trace() {}, info(...args) { process.stderr.write(`rooms: ${args.join(' ')}\n`); },
  warn(...args) { process.stderr.write(`rooms: ${args.join(' ')}\n`); },
  error(...args) { process.stderr.write(`rooms: ${args.join(' ')}\n`); },
};

function freePort(host) {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().once('error', reject).listen(0, host, () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startService(options = {}) {
  const settings = Object.assign({}, DEFAULTS, options);
  const serverOptions = {
    greet: false,
    gracefullyShutdown: false,
    logger: quietLogger,
    // Frames up to the limit plus the protocol's few header bytes; a bigger frame closes the socket (1009).
    transport: new WebSocketTransport({ maxPayload: MAX_FRAME_BYTES + 1024, pingInterval: 4000, pingMaxRetries: 3 }),
    // Rooms stay on the process the player asked, so the relay needs no hop between processes.
    selectProcessIdToCreateRoom: async () => matchMaker.processId,
  };
  if (settings.redis) {
    // Seats in a room of another process name that process's address, so it must be known before listening.
    if (settings.port === 0) settings.port = await freePort(settings.host);
    if (!settings.publicAddress) settings.publicAddress = `${settings.host}:${settings.port}`;
    serverOptions.publicAddress = settings.publicAddress;
    const { RedisPresence } = require('@colyseus/redis-presence');
    const { RedisDriver } = require('@colyseus/redis-driver');
    serverOptions.presence = new RedisPresence(settings.redis);
    serverOptions.driver = new RedisDriver(settings.redis);
  }
  const server = new Server(serverOptions);
  LobbyRoom.settings = settings;
  RaceRoom.settings = settings;
  server.define('lobby', LobbyRoom).filterBy(['version']);
  server.define('race', RaceRoom).filterBy(['version']);
  await server.listen(settings.port, settings.host);
  const port = server.transport.server.address().port;
  // The address players reach this process at, for seats in its rooms handed out by the other processes.
  if (!settings.publicAddress) settings.publicAddress = `${settings.host}:${port}`;
  return { server, port, stop: () => server.gracefullyShutdown(false) };
}

module.exports = { startService, DEFAULTS };
