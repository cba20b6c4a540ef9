'use strict';
// The lobby of one game version: it lists the race rooms, pushed on change and every second, and makes
// the seat reservations for create, join by name and join at random.
const { Room, matchMaker } = require('@colyseus/core');
const rules = require('./rules');
const { Guard } = require('./guard');
const names = require('./names');

const { CODE } = rules;

class LobbyRoom extends Room {
  onCreate(options) {
    const settings = this.constructor.settings;
    this.guard = new Guard(this, settings);
    this.version = options.version;
    this.maxClients = 10000;
    this.autoDispose = true;
    this.lastList = '';
    // Changes are pushed at most ten times a second: a burst of rooms opening sends one list, not one each.
    this.pushSoon = null;
    this.onRoomsChanged = () => {
      if (this.pushSoon) return;
      this.pushSoon = this.clock.setTimeout(this.guard.guarded('the room list', () => {
        this.pushSoon = null;
        return this.pushList(false);
      }), 100);
    };
    this.presence.subscribe(names.channel(this.version), this.onRoomsChanged);
    this.clock.setInterval(this.guard.guarded('the room list', () => this.pushList(true)), 1000);
    this.guard.bindCommon();
    this.guard.startSilenceWatch();
    const on = (type, fn) => this.onMessage(type, this.guard.handler(type, fn.bind(this)));
    on('create', this.onCreateRequest);
    on('join', this.onJoinRequest);
    on('random', this.onRandomRequest);
  }

  onAuth(client, options) {
    const fault = rules.checkVersion(options.version);
    if (fault) throw new Error(fault);
    if (options.version !== this.version) throw new Error('another game version');
    return true;
  }

  async onJoin(client, options) {
    this.guard.attach(client);
    client.userData.player = rules.cleanPlayerName(options.player);
    this.guard.send(client, 'rooms', { rooms: await this.listRooms() });
  }

  onDispose() { this.presence.unsubscribe(names.channel(this.version), this.onRoomsChanged); }

  async raceRooms() {
    const listings = await matchMaker.query({ name: 'race' });
    return listings.filter((room) => room.metadata && room.metadata.title && room.metadata.version === this.version)
      .sort((a, b) => new Date(a.createdAt).getTime() - new Date(b.createdAt).getTime());
  }

  async listRooms() {
    return (await this.raceRooms()).map((room) => ({
      n: room.metadata.title, p: room.clients, m: room.maxClients, o: room.metadata.open !== false,
    }));
  }

  async pushList(always) {
    if (this.clients.length === 0) return;
    const rooms = await this.listRooms();
    const text = JSON.stringify(rooms);
    if (!always && text === this.lastList) return;
    this.lastList = text;
    for (const client of this.clients) this.guard.send(client, 'rooms', { rooms });
  }

  async seatIn(client, listing, request, created) {
    const seat = await matchMaker.reserveSeatFor(listing, { version: this.version, player: client.userData.player });
    this.guard.send(client, 'seat', { req: request, created, seat, at: listing.metadata?.at ?? '' });
  }

  fail(client, request, code, reason) { this.guard.refuse(client, code, reason, { req: request }); }

  async onCreateRequest(client, message) {
    const request = message.req;
    let listing;
    try {
      listing = await matchMaker.createRoom('race', { version: this.version, name: message.name ?? null });
    } catch (error) {
      this.fail(client, request, names.codeOf(error) ?? CODE.BAD_MESSAGE, error.cause?.message ?? error.message);
      return;
    }
    try {
      await this.seatIn(client, listing, request, true);
    } catch (error) {
      this.fail(client, request, CODE.FULL, error.message);
    }
  }

  async onJoinRequest(client, message) {
    const request = message.req;
    const listing = (await this.raceRooms()).find((room) => room.metadata.title === message.name);
    if (!listing) return this.fail(client, request, CODE.MISSING, `no room named "${String(message.name).slice(0, 40)}"`);
    if (listing.metadata.open === false) return this.fail(client, request, CODE.CLOSED, `the room "${message.name}" is closed`);
    if (listing.clients >= listing.maxClients) return this.fail(client, request, CODE.FULL, `the room "${message.name}" is full`);
    try {
      await this.seatIn(client, listing, request, false);
    } catch (error) {
      this.fail(client, request, CODE.FULL, `the room "${message.name}" is full`);
    }
  }

  async onRandomRequest(client, message) {
    const request = message.req;
    const candidates = (await this.raceRooms()).filter((room) =>
      room.metadata.open !== false && room.metadata.visible !== false && room.clients < room.maxClients && !room.locked);
    for (const listing of candidates) {
      try {
        await this.seatIn(client, listing, request, false);
        return;
      } catch {
        // Taken meanwhile: try the next one.
      }
    }
    this.fail(client, request, CODE.NO_MATCH, 'no open room with space');
  }
}

module.exports = { LobbyRoom };
