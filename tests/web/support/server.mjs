// A local web server for the hosted site's tests, on a free port of this machine.
import { createServer } from 'node:http';

/**
 * @param {import('node:http').RequestListener} answer
 * @returns {{start(): Promise<string>, close(): Promise<void>}} start gives the server's origin
 */
export function localServer(answer) {
  const server = createServer(answer);
  return {
    start: () =>
      new Promise((done) => {
        server.listen(0, '127.0.0.1', () => done(`http://127.0.0.1:${server.address().port}`));
      }),
    close: () =>
      new Promise((done) => {
        server.close(() => done());
        server.closeAllConnections();
      }),
  };
}
