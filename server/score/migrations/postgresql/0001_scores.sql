-- Players with their best score and race counts, and the operator's goals. The indexes make every
-- board a walk of at most limit index entries, whatever the player count.
CREATE TABLE players(
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  idUser TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  avatar TEXT NOT NULL,
  country TEXT NOT NULL,
  score BIGINT NOT NULL,
  scoreReached BIGINT NOT NULL,
  wins BIGINT NOT NULL DEFAULT 0,
  losses BIGINT NOT NULL DEFAULT 0,
  fails BIGINT NOT NULL DEFAULT 0,
  winsReached BIGINT NOT NULL DEFAULT 0);
CREATE INDEX playersByScore ON players(score DESC, scoreReached);
CREATE INDEX playersByCountry ON players(country, score DESC, scoreReached);
CREATE INDEX playersByWins ON players(wins DESC, winsReached) WHERE wins + losses + fails > 0;
CREATE TABLE goals(
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  kind TEXT NOT NULL CHECK(kind IN ('mission', 'challenge')),
  text TEXT NOT NULL,
  UNIQUE(kind, text));
