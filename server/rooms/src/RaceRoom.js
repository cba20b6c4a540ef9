'use strict';
// A race room: up to two players, the first of them the master, relaying calls, copies and streams.
// Every relayed message carries the sender's actor number as the service knows it.
const { Room } = require('@colyseus/core');
const rules = require('./rules');
const { Guard, log } = require('./guard');
const names = require('./names');

const { CODE, TARGET } = rules;
// A receiver this far behind misses stream frames; calls and copies are always sent.
const SLOW_RECEIVER_BYTES = 256 * 1024;

class RaceRoom extends Room {
  async onCreate(options) {
    const settings = this.constructor.settings;
    const fault = rules.checkVersion(options.version);
    if (fault) throw names.refusal(CODE.BAD_VERSION, fault);
    this.guard = new Guard(this, settings);
    this.version = options.version;
    this.maxClients = 2;
    this.autoDispose = true;
    this.nextActor = 1;
    this.actors = []; // in join order: the first is the master
    this.views = new Map(); // actor -> Set of view ids of its copies
    this.roomTitle = await names.claim(this.presence, this.version, options.name);
    this.open = true;
    await this.publishListing();
    this.guard.bindCommon();
    this.guard.startSilenceWatch();
    const on = (type, fn) => this.onMessage(type, this.guard.handler(type, fn.bind(this)));
    on('rpc', this.onCall);
    on('inst', this.onInstantiate);
    on('dest', this.onDestroy);
    // Stream frames are bytes, [view id: u32 big-endian][data], relayed as they came: the view id the
    // service checked names the sender, and the data is never decoded or encoded again.
    this.onMessageBytes('str', this.guard.handler('str', this.onStream.bind(this)));
    on('open', this.onOpen);
    on('test', this.onTestControl);
  }

  onAuth(client, options) {
    if (options.version !== this.version) throw new Error('another game version');
    return true;
  }

  onJoin(client, options) {
    this.guard.attach(client);
    const actor = { number: this.nextActor++, name: rules.cleanPlayerName(options.player), client };
    client.userData.actor = actor.number;
    this.actors.push(actor);
    this.views.set(actor.number, new Set());
    this.guard.send(client, 'joined', {
      actor: actor.number, name: this.roomTitle, max: this.maxClients, open: this.open,
      master: this.master(), players: this.actors.map((a) => ({ actor: a.number, name: a.name })),
    });
    this.toOthers(client, 'player+', { actor: actor.number, name: actor.name });
    this.guard.guarded('the room listing', () => this.publishListing())();
  }

  onLeave(client) {
    const number = client.userData?.actor;
    const index = this.actors.findIndex((a) => a.number === number);
    if (index < 0) return;
    this.actors.splice(index, 1);
    this.views.delete(number);
    for (const other of this.actors) this.guard.send(other.client, 'player-', { actor: number, master: this.master() });
    this.guard.guarded('the room listing', () => this.publishListing())();
  }

  async onDispose() {
    await names.release(this.presence, this.version, this.roomTitle);
    names.announce(this.presence, this.version);
  }

  master() { return this.actors.length > 0 ? this.actors[0].number : 0; }

  async publishListing() {
    await this.setMetadata({
      title: this.roomTitle, version: this.version, open: this.open, visible: true, at: this.constructor.settings.publicAddress,
    });
    names.announce(this.presence, this.version);
  }

  toOthers(sender, type, message) {
    for (const actor of this.actors) if (actor.client !== sender) this.guard.send(actor.client, type, message);
  }

  onCall(client, message) {
    const { v, m, t, a } = message;
    if (!Number.isInteger(v) || typeof m !== 'string' || m.length === 0 || m.length > rules.MAX_METHOD_CHARS ||
        !rules.isCallArgument(a) || ![TARGET.ALL, TARGET.OTHERS, TARGET.MASTER].includes(t)) {
      this.guard.refuse(client, CODE.BAD_MESSAGE, 'a call needs a view, a method name, a target and a text, bytes or no argument');
      return;
    }
    const relayed = { s: client.userData.actor, v, m, a: a ?? null };
    if (t === TARGET.MASTER) {
      // The sender runs its own copy when it is the master.
      const master = this.actors[0];
      if (master && master.client !== client) this.guard.send(master.client, 'rpc', relayed);
    } else {
      this.toOthers(client, 'rpc', relayed);
    }
  }

  onInstantiate(client, message) {
    const actor = client.userData.actor;
    const { t, v, p, r } = message;
    if (typeof t !== 'string' || t.length === 0 || t.length > rules.MAX_METHOD_CHARS || !rules.isVector(p, 3) || !rules.isVector(r, 4)) {
      this.guard.refuse(client, CODE.BAD_MESSAGE, 'a copy needs a template name, a position and a rotation');
      return;
    }
    const views = this.views.get(actor);
    if (!rules.isOwnedView(v, actor) || views.has(v)) {
      this.guard.refuse(client, CODE.BAD_VIEW, `view ${v} is not a free view of actor ${actor}`, { v });
      return;
    }
    views.add(v);
    this.toOthers(client, 'inst', { s: actor, t, v, p, r });
  }

  onDestroy(client, message) {
    const actor = client.userData.actor;
    const views = this.views.get(actor);
    if (!views.delete(message.v)) {
      this.guard.refuse(client, CODE.NOT_OWNER, `view ${message.v} is not a copy of actor ${actor}`, { v: message.v });
      return;
    }
    this.toOthers(client, 'dest', { s: actor, v: message.v });
  }

  onStream(client, bytes) {
    const actor = client.userData.actor;
    if (!(bytes instanceof Uint8Array) || bytes.byteLength < 4) {
      this.guard.refuse(client, CODE.BAD_MESSAGE, 'a stream frame starts with its 4-byte view id');
      return;
    }
    const view = new DataView(bytes.buffer, bytes.byteOffset, 4).getUint32(0);
    if (!this.views.get(actor).has(view)) {
      this.guard.refuse(client, CODE.NOT_OWNER, `stream of view ${view} that actor ${actor} does not own`, { v: view });
      return;
    }
    for (const other of this.actors) {
      if (other.client === client) continue;
      if ((other.client.ref?.bufferedAmount ?? 0) > SLOW_RECEIVER_BYTES) continue;
      this.guard.sendBytes(other.client, 'str', bytes);
    }
  }

  async onOpen(client, message) {
    if (this.master() !== client.userData.actor) {
      this.guard.refuse(client, CODE.NOT_MASTER, 'only the master may open or close the room');
      return;
    }
    this.open = message.open === true;
    if (this.open) await this.unlock(); else await this.lock();
    for (const actor of this.actors) this.guard.send(actor.client, 'open', { open: this.open });
    await this.publishListing();
  }

  // Test-only: drop a player or delay what it receives, to play lost connections and slow links.
  onTestControl(client, message) {
    if (!this.constructor.settings.testControl) {
      this.guard.refuse(client, CODE.FORBIDDEN, 'the test control is off');
      return;
    }
    const target = this.actors.find((a) => a.number === message.actor);
    if (!target) {
      this.guard.refuse(client, CODE.BAD_MESSAGE, `no actor ${message.actor}`);
      return;
    }
    if (message.op === 'drop') {
      log(`test control drops actor ${target.number} in ${this.roomId}`);
      target.client.ref.terminate();
    } else if (message.op === 'delay' && Number.isInteger(message.ms) && message.ms >= 0 && message.ms <= 10000) {
      target.client.userData.delayMs = message.ms;
    } else {
      this.guard.refuse(client, CODE.BAD_MESSAGE, 'the test control knows "drop" and "delay" (0 to 10000 ms)');
    }
  }
}

module.exports = { RaceRoom };
