#!/usr/bin/env node
// Reverse geocoding on loopback: answers the geocoding XML path with the country that holds a
// position, from the border data of @rapideditor/country-coder, and ZERO_RESULTS at sea or outside
// every border. Usage: server.mjs [--host 127.0.0.1] [--port 0] [--log-requests]
import http from 'node:http';
import { pathToFileURL } from 'node:url';
import * as countries from '@rapideditor/country-coder';

export const GEOCODE_PATH = '/maps/api/geocode/xml';

function escapeXml(text) {
  return String(text).replace(/[<>&'"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', "'": '&apos;', '"': '&quot;' })[c]);
}

function statusOnly(status) {
  return `<?xml version="1.0" encoding="UTF-8"?>\n<GeocodeResponse>\n <status>${status}</status>\n</GeocodeResponse>\n`;
}

// "LAT,LON" in degrees, or null.
export function parseLatLng(text) {
  if (typeof text !== 'string') return null;
  const parts = text.split(',');
  if (parts.length !== 2) return null;
  const number = /^\s*[-+]?(\d+(\.\d*)?|\.\d+)([eE][-+]?\d+)?\s*$/;
  if (!number.test(parts[0]) || !number.test(parts[1])) return null;
  const lat = Number(parts[0]);
  const lng = Number(parts[1]);
  if (!Number.isFinite(lat) || !Number.isFinite(lng) || Math.abs(lat) > 90 || Math.abs(lng) > 180) return null;
  return { lat, lng };
}

// The country at a position as { code, name }, or null at sea and outside every border.
export function countryAt(lat, lng) {
  const code = countries.iso1A2Code([lng, lat]);
  if (!code) return null;
  const feature = countries.feature(code);
  return { code, name: feature?.properties?.nameEn ?? code };
}

// The answer's XML for a query string's latlng value.
export function answerFor(latlng) {
  const position = parseLatLng(latlng);
  if (!position) return statusOnly('INVALID_REQUEST');
  const country = countryAt(position.lat, position.lng);
  if (!country) return statusOnly('ZERO_RESULTS');
  const name = escapeXml(country.name);
  const code = escapeXml(country.code);
  return `<?xml version="1.0" encoding="UTF-8"?>
<GeocodeResponse>
 <status>OK</status>
 <result>
  <type>country</type>
  <type>political</type>
  <formatted_address>${name}</formatted_address>
  <address_component>
   <long_name>${name}</long_name>
   <short_name>${code}</short_name>
   <type>country</type>
   <type>political</type>
  </address_component>
  <geometry>
   <location>
    <lat>${position.lat}</lat>
    <lng>${position.lng}</lng>
   </location>
   <location_type>APPROXIMATE</location_type>
  </geometry>
 </result>
</GeocodeResponse>
`;
}

export function createServer({ logRequests = false, log = (line) => process.stdout.write(`${line}\n`) } = {}) {
  return http.createServer((request, response) => {
    if (logRequests) log(`${request.method} ${request.url}`);
    const url = new URL(request.url ?? '/', 'http://stand-in');
    if (url.pathname !== GEOCODE_PATH) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { 'Content-Type': 'text/plain', Allow: 'GET, HEAD' });
      response.end('only GET\n');
      return;
    }
    const body = answerFor(url.searchParams.get('latlng'));
    response.writeHead(200, { 'Content-Type': 'application/xml; charset=UTF-8' });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
}

function parseArgs(argv) {
  const options = { host: '127.0.0.1', port: 0, logRequests: false };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    if (flag === '--log-requests') options.logRequests = true;
    else if (flag === '--host' && i + 1 < argv.length) options.host = argv[++i];
    else if (flag === '--port' && i + 1 < argv.length) {
      const port = Number(argv[++i]);
      if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`not a port: ${argv[i]}`);
      options.port = port;
    } else throw new Error(`unknown argument: ${flag}`);
  }
  return options;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (error) {
    process.stderr.write(`plimbury-geo: ${error.message}\nusage: server.mjs [--host ADDRESS] [--port N] [--log-requests]\n`);
    process.exit(2);
  }
  const server = createServer({ logRequests: options.logRequests });
  server.on('error', (error) => {
    process.stderr.write(`plimbury-geo: ${error.message}\n`);
    process.exit(1);
  });
  server.listen(options.port, options.host, () => {
    const { address, port } = server.address();
    process.stdout.write(`listening on ${address}:${port}\n`);
  });
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
}
