'use strict';
// The rules every message and name is held to, kept apart from the rooms so the tests read them as a table.

const MAX_FRAME_BYTES = 64 * 1024;
const MAX_NAME_CHARS = 32;
const MAX_VERSION_CHARS = 16;
const MAX_METHOD_CHARS = 64;
// Views of instantiated copies are owner-scoped: actor * VIEWS_PER_ACTOR + k, with k in 1..VIEWS_PER_ACTOR-1.
const VIEWS_PER_ACTOR = 1000;
const TARGET = Object.freeze({ ALL: 0, OTHERS: 1, MASTER: 2 });

// Error codes the client receives with every refusal.
const CODE = Object.freeze({
  BAD_NAME: 'bad_name',
  NAME_TAKEN: 'name_taken',
  MISSING: 'missing',
  CLOSED: 'closed',
  FULL: 'full',
  NO_MATCH: 'no_match',
  NOT_MASTER: 'not_master',
  BAD_VIEW: 'bad_view',
  NOT_OWNER: 'not_owner',
  TOO_LARGE: 'too_large',
  RATE: 'rate',
  BAD_MESSAGE: 'bad_message',
  FORBIDDEN: 'forbidden',
  BAD_VERSION: 'bad_version',
});

// Control characters (C0, DEL, C1) and the list separator ';' are never allowed in names.
const FORBIDDEN_NAME_CHARS = /[\u0000-\u001f\u007f-\u009f;]/;

function checkRoomName(name) {
  if (typeof name !== 'string' || name.length === 0) return 'a room name must be a non-empty text';
  if ([...name].length > MAX_NAME_CHARS) return `a room name has at most ${MAX_NAME_CHARS} characters`;
  if (FORBIDDEN_NAME_CHARS.test(name)) return 'a room name may not hold ";" or control characters';
  return null;
}

// Player names are shown to the other player only; they are cleaned rather than refused.
function cleanPlayerName(name) {
  if (typeof name !== 'string') return '';
  return [...name.replace(new RegExp(FORBIDDEN_NAME_CHARS.source, 'g'), '')].slice(0, MAX_NAME_CHARS).join('');
}

function checkVersion(version) {
  if (typeof version !== 'string' || version.length === 0 || version.length > MAX_VERSION_CHARS ||
      !/^[\x21-\x7e]+$/.test(version)) {
    return 'the game version must be 1 to 16 printable characters';
  }
  return null;
}

// The bytes a decoded message carries: texts and byte arrays count in full, other values a few bytes each.
function payloadBytes(value, depth = 0) {
  if (depth > 8) return Infinity;
  if (value === null || value === undefined) return 1;
  if (typeof value === 'string') return Buffer.byteLength(value, 'utf8') + 5;
  if (value instanceof Uint8Array) return value.byteLength + 5;
  if (Array.isArray(value)) return value.reduce((sum, item) => sum + payloadBytes(item, depth + 1), 5);
  if (typeof value === 'object') {
    let sum = 5;
    for (const key of Object.keys(value)) sum += Buffer.byteLength(key, 'utf8') + 5 + payloadBytes(value[key], depth + 1);
    return sum;
  }
  return 9;
}

function viewOwner(viewId) { return Math.floor(viewId / VIEWS_PER_ACTOR); }

function isOwnedView(viewId, actor) {
  return Number.isInteger(viewId) && viewOwner(viewId) === actor && viewId % VIEWS_PER_ACTOR !== 0;
}

function isVector(value, length) {
  return Array.isArray(value) && value.length === length && value.every((x) => typeof x === 'number' && Number.isFinite(x));
}

// A call's argument is none, a text or bytes.
function isCallArgument(value) {
  return value === null || value === undefined || typeof value === 'string' || value instanceof Uint8Array;
}

// Messages per second a connection may send: a burst is allowed, a flood is refused.
class RateLimiter {
  constructor(perSecond, now = () => Date.now()) {
    this.perSecond = perSecond;
    this.now = now;
    this.tokens = perSecond * 2;
    this.last = now();
    this.refusedSince = 0;
  }

  // True when the message may pass. perSecond 0 turns the limit off.
  take() {
    if (this.perSecond <= 0) return true;
    const now = this.now();
    this.tokens = Math.min(this.perSecond * 2, this.tokens + ((now - this.last) / 1000) * this.perSecond);
    this.last = now;
    if (this.tokens >= 1) {
      this.tokens -= 1;
      return true;
    }
    return false;
  }
}

module.exports = {
  MAX_FRAME_BYTES, MAX_NAME_CHARS, MAX_METHOD_CHARS, VIEWS_PER_ACTOR, TARGET, CODE,
  checkRoomName, cleanPlayerName, checkVersion, payloadBytes, viewOwner, isOwnedView, isVector, isCallArgument,
  RateLimiter,
};
