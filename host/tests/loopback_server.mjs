// Two HTTP servers on loopback ports chosen by the system: "allowed" (the probe's Learning
// Service origin) and "foreign" (an origin the policy does not list). Prints
// "ports ALLOWED FOREIGN", then "hit <server> <path>" for every request that arrives.
import { createServer } from 'node:http';

const listen = (name) =>
  new Promise((resolve) => {
    const server = createServer((request, response) => {
      console.log(`hit ${name} ${request.url}`);
      response.writeHead(200, { 'content-type': 'text/plain', 'access-control-allow-origin': '*' });
      response.end('ok');
    });
    server.listen(0, '127.0.0.1', () => resolve(server.address().port));
  });

const allowed = await listen('allowed');
const foreign = await listen('foreign');
console.log(`ports ${allowed} ${foreign}`);
