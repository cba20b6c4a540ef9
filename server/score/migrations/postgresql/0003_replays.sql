-- A player's best score is verified once a replay of it played back to the same score; a higher post
-- clears the mark. The verified boards walk their own partial indexes.
ALTER TABLE players ADD COLUMN verified BOOLEAN NOT NULL DEFAULT FALSE;
CREATE INDEX verifiedByScore ON players(score DESC, scoreReached) WHERE verified;
CREATE INDEX verifiedByCountry ON players(country, score DESC, scoreReached) WHERE verified;
