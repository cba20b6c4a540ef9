'use strict';
// server/rooms/run --port P [--redis URL] [--host H] [--public-address HOST:PORT] [--silent-ms MS]
//   [--rate N] [--test-control] [--stop-with-stdin]: starts the rooms service and prints "listening on HOST:PORT" first.
const { startService, DEFAULTS } = require('./service');

function parse(argv) {
  const options = { redis: process.env.PLIMBURY_ROOMS_REDIS || '' };
  const number = (text, flag) => {
    const value = Number(text);
    if (!Number.isInteger(value) || value < 0) throw new Error(`${flag} needs a whole number, not "${text}"`);
    return value;
  };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${flag} needs a value`);
      return argv[++i];
    };
    if (flag === '--port') options.port = number(value(), flag);
    else if (flag === '--host') options.host = value();
    else if (flag === '--redis') options.redis = value();
    else if (flag === '--public-address') options.publicAddress = value();
    else if (flag === '--silent-ms') options.silentMs = number(value(), flag);
    else if (flag === '--rate') options.ratePerSecond = number(value(), flag);
    else if (flag === '--test-control') options.testControl = true;
    else if (flag === '--stop-with-stdin') options.stopWithStdin = true;
    else throw new Error(`unknown flag ${flag}`);
  }
  return options;
}

async function main() {
  let options;
  try {
    options = parse(process.argv.slice(2));
  } catch (error) {
    process.stderr.write(`rooms: ${error.message}\nusage: run --port P [--redis URL] [--host H] ` +
      '[--public-address HOST:PORT] [--silent-ms MS] [--rate N] [--test-control] [--stop-with-stdin]\n');
    process.exit(2);
  }
  const service = await startService(options);
  process.stdout.write(`listening on ${options.host ?? DEFAULTS.host}:${service.port}\n`);
  const stop = async () => {
    try { await service.stop(); } finally { process.exit(0); }
  };
  // The last guard: a fault in the service's own code is logged and the rooms go on.
  process.on('unhandledRejection', (error) => process.stderr.write(`rooms: unhandled failure: ${error?.stack ?? error}\n`));
  process.on('SIGTERM', stop);
  // For a starter that may die without stopping it (a test that crashes): its end closes our stdin.
  if (options.stopWithStdin) {
    process.stdin.on('end', stop);
    process.stdin.on('close', stop);
    process.stdin.resume();
  }
  process.on('SIGINT', stop);
}

main().catch((error) => {
  process.stderr.write(`rooms: the service did not start: ${error.message}\n`);
  process.exit(1);
});
