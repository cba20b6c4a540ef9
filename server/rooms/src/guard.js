'use strict';
// What both rooms do with every connection: answer pings, drop the silent, hold the rate and size limits,
// and turn every refusal into an error code for the client and one log line.
const { CODE, MAX_FRAME_BYTES, RateLimiter, payloadBytes } = require('./rules');

function log(line) { process.stderr.write(`rooms: ${line}\n`); }

// Frames sent to one player within one turn of the event loop leave in one write: under load a
// relay sends many small frames, and a system call each would cost more than the relaying itself.
function batchWrites(client) {
  const socket = client.ref?._socket;
  if (!socket || socket.plimburyCorked || typeof socket.cork !== 'function') return;
  socket.plimburyCorked = true;
  socket.cork();
  process.nextTick(() => {
    socket.plimburyCorked = false;
    socket.uncork();
  });
}

class Guard {
  constructor(room, settings) {
    this.room = room;
    this.settings = settings;
    room.maxMessagesPerSecond = Infinity; // our own limit refuses a flood without dropping the sender
  }

  attach(client) {
    client.userData = Object.assign(client.userData || {}, {
      limiter: new RateLimiter(this.settings.ratePerSecond),
      heardAt: Date.now(),
      rateLoggedAt: 0,
      delayMs: 0,
    });
  }

  // Wraps a message handler: the guard checks the message before the handler sees it.
  handler(type, fn) {
    return (client, message) => {
      const data = client.userData;
      if (!data) return;
      data.heardAt = Date.now();
      if (!data.limiter.take()) {
        const now = Date.now();
        if (now - data.rateLoggedAt >= 1000) {
          data.rateLoggedAt = now;
          this.refuse(client, CODE.RATE, `more than ${this.settings.ratePerSecond} messages a second`);
        }
        return;
      }
      if (payloadBytes(message) > MAX_FRAME_BYTES) {
        this.refuse(client, CODE.TOO_LARGE, `a "${type}" message over ${MAX_FRAME_BYTES} bytes`);
        return;
      }
      const fail = (error) => this.refuse(client, CODE.BAD_MESSAGE, `a "${type}" message failed: ${error.message}`);
      try {
        const result = fn(client, message ?? {});
        if (result && typeof result.catch === 'function') result.catch(fail);
      } catch (error) {
        fail(error);
      }
    };
  }

  refuse(client, code, detail, extra = {}) {
    log(`refused ${code} for ${client.sessionId} in ${this.room.roomName} ${this.room.roomId}: ${detail}`);
    this.send(client, 'refused', Object.assign({ code, reason: detail }, extra));
  }

  send(client, type, message) {
    const delay = client.userData?.delayMs ?? 0;
    if (delay > 0) {
      setTimeout(() => client.send(type, message), delay);
      return;
    }
    batchWrites(client);
    client.send(type, message);
  }

  sendBytes(client, type, bytes) {
    const delay = client.userData?.delayMs ?? 0;
    if (delay > 0) {
      const copy = Uint8Array.from(bytes);
      setTimeout(() => client.sendBytes(type, copy), delay);
      return;
    }
    batchWrites(client);
    client.sendBytes(type, bytes);
  }

  // Drops connections that sent nothing for the silent time-out.
  startSilenceWatch() {
    const every = Math.max(50, Math.min(1000, this.settings.silentMs / 4));
    this.room.clock.setInterval(() => {
      const now = Date.now();
      for (const client of this.room.clients) {
        if (client.userData && now - client.userData.heardAt > this.settings.silentMs) {
          log(`dropped ${client.sessionId} in ${this.room.roomName} ${this.room.roomId}: silent for ${this.settings.silentMs} ms`);
          client.userData.heardAt = Infinity;
          client.leave(4408, 'silent');
        }
      }
    }, every);
  }

  // Runs timed or published work; a failure (the presence gone, say) is one log line, not a crash.
  guarded(what, fn) {
    return (...args) => {
      try {
        const result = fn(...args);
        if (result && typeof result.catch === 'function') result.catch((error) => log(`${what} failed: ${error.message}`));
      } catch (error) {
        log(`${what} failed: ${error.message}`);
      }
    };
  }

  bindCommon() {
    this.room.onMessage('ping', this.handler('ping', (client, message) => {
      this.send(client, 'pong', { t: message.t ?? 0 });
    }));
    this.room.onMessage('*', this.handler('*', (client, type) => {
      this.refuse(client, CODE.BAD_MESSAGE, `unknown message "${String(type).slice(0, 40)}"`);
    }));
  }
}

module.exports = { Guard, log };
