// The stand-in over HTTP on a free loopback port: the answer layout, the sea, bad queries and paths.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer, GEOCODE_PATH } from '../server.mjs';

let server;
let base;
const logged = [];

before(async () => {
  server = createServer({ logRequests: true, log: (line) => logged.push(line) });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
});
after(() => new Promise((resolve) => server.close(resolve)));

async function get(path) {
  const response = await fetch(base + path);
  return { status: response.status, body: await response.text() };
}

test('a position on land answers OK with the country as the first component', async () => {
  const { status, body } = await get(`${GEOCODE_PATH}?latlng=21.0285,105.8048&sensor=true`);
  assert.equal(status, 200);
  assert.match(body, /<status>OK<\/status>\s*<result>/);
  assert.match(body, /<address_component>\s*<long_name>Vietnam<\/long_name>\s*<short_name>VN<\/short_name>\s*<type>country<\/type>/);
  assert.ok(logged.includes(`GET ${GEOCODE_PATH}?latlng=21.0285,105.8048&sensor=true`));
});

test('status words for the sea and for queries that are not a position', async () => {
  const cases = [
    ['latlng=30,-40&sensor=true', 'ZERO_RESULTS'],
    ['latlng=91,0', 'INVALID_REQUEST'],
    ['latlng=1,2,3', 'INVALID_REQUEST'],
    ['latlng=abc,5', 'INVALID_REQUEST'],
    ['sensor=true', 'INVALID_REQUEST'],
  ];
  for (const [query, word] of cases) {
    const { status, body } = await get(`${GEOCODE_PATH}?${query}`);
    assert.equal(status, 200, query);
    assert.match(body, new RegExp(`<status>${word}</status>`), query);
    assert.doesNotMatch(body, /<result>/, query);
  }
});

test('other paths and methods are refused', async () => {
  assert.equal((await get('/maps/api/geocode/json?latlng=1,1')).status, 404);
  const posted = await fetch(`${base}${GEOCODE_PATH}?latlng=1,1`, { method: 'POST' });
  assert.equal(posted.status, 405);
});
