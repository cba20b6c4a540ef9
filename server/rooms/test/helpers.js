'use strict';
// Starts the real service as its own process on a free port, and stops it after the test.
const { spawn } = require('node:child_process');
const path = require('node:path');
const readline = require('node:readline');

function startProcess(args = []) {
  const child = spawn(process.execPath, [path.join(__dirname, '..', 'src', 'main.js'), '--port', '0', '--stop-with-stdin',
    ...args], { stdio: ['pipe', 'pipe', 'pipe'] });
  const logs = [];
  readline.createInterface({ input: child.stderr }).on('line', (line) => logs.push(line));
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: child.stdout });
    lines.once('line', (line) => {
      const match = /:(\d+)$/.exec(line);
      if (!match) return reject(new Error(`unexpected first line: ${line}`));
      resolve({ port: Number(match[1]), logs, child, stop: () => new Promise((done) => {
        child.once('exit', done);
        child.kill('SIGTERM');
      }) });
    });
    child.once('exit', (code) => reject(new Error(`the service exited with ${code}: ${logs.join('\n')}`)));
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = { startProcess, sleep };
