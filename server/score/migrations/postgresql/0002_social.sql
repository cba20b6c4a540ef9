-- Accounts, their tokens (known only by hash), pictures, the game's scores, friendships, shares and
-- invitations. Ids are the server's random numbers below 2^53; shares and invitations also keep a
-- sequence number, so a day's list reads in the order sent.
CREATE TABLE accounts(
  id BIGINT PRIMARY KEY,
  name TEXT NOT NULL,
  nameKey TEXT NOT NULL UNIQUE,
  passwordHash TEXT NOT NULL,
  avatar INTEGER NOT NULL,
  picture BYTEA);
CREATE TABLE tokens(
  hash TEXT PRIMARY KEY,
  userId BIGINT NOT NULL,
  expires BIGINT NOT NULL);
CREATE INDEX tokensByExpiry ON tokens(expires);
CREATE TABLE appScores(
  userId BIGINT PRIMARY KEY,
  score BIGINT NOT NULL,
  at BIGINT NOT NULL);
CREATE TABLE friendships(
  fromId BIGINT NOT NULL,
  toId BIGINT NOT NULL,
  accepted BOOLEAN NOT NULL,
  PRIMARY KEY(fromId, toId));
CREATE INDEX friendshipsTo ON friendships(toId, fromId);
CREATE TABLE shares(
  seq BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  id BIGINT NOT NULL UNIQUE,
  fromId BIGINT NOT NULL,
  day TEXT NOT NULL,
  link TEXT NOT NULL,
  title TEXT NOT NULL,
  description TEXT NOT NULL);
CREATE INDEX sharesByDay ON shares(fromId, day);
CREATE TABLE appRequests(
  seq BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  id BIGINT NOT NULL UNIQUE,
  fromId BIGINT NOT NULL,
  day TEXT NOT NULL,
  message TEXT NOT NULL,
  title TEXT NOT NULL);
CREATE INDEX appRequestsByDay ON appRequests(fromId, day);
CREATE TABLE appRequestRecipients(
  requestId BIGINT NOT NULL,
  toId BIGINT NOT NULL,
  PRIMARY KEY(requestId, toId));
