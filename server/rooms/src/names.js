'use strict';
// Room names are unique within a game version across every process sharing the presence (memory or Redis).
const crypto = require('node:crypto');
const rules = require('./rules');

const key = (version) => `plimbury:names:${version}`;
const channel = (version) => `plimbury:rooms:${version}`;

// A refusal the lobby turns into an error code: the code leads the message so it survives any wrapping.
function refusal(code, reason) { return new Error(`${code}: ${reason}`); }

function codeOf(error) {
  const text = String(error?.cause?.message ?? error?.message ?? '');
  const match = /^(\w+): /.exec(text) || /(\w+): /.exec(String(error?.message ?? ''));
  return match && Object.values(rules.CODE).includes(match[1]) ? match[1] : null;
}

async function tryClaim(presence, version, name) {
  const count = await presence.hincrby(key(version), name, 1);
  if (count === 1) return true;
  await presence.hincrby(key(version), name, -1);
  return false;
}

// Claims the given name, or a generated one when none is given; throws a refusal when it cannot.
async function claim(presence, version, name) {
  if (name !== undefined && name !== null && name !== '') {
    const fault = rules.checkRoomName(name);
    if (fault) throw refusal(rules.CODE.BAD_NAME, fault);
    if (!(await tryClaim(presence, version, name))) throw refusal(rules.CODE.NAME_TAKEN, `a room named "${name}" exists`);
    return name;
  }
  for (let attempt = 0; attempt < 20; attempt++) {
    const generated = `Room-${crypto.randomBytes(3).toString('hex')}`;
    if (await tryClaim(presence, version, generated)) return generated;
  }
  throw refusal(rules.CODE.NAME_TAKEN, 'no free room name was found');
}

async function release(presence, version, name) {
  if (name) await presence.hdel(key(version), name);
}

function announce(presence, version) { presence.publish(channel(version), 1); }

module.exports = { claim, release, announce, channel, refusal, codeOf };
