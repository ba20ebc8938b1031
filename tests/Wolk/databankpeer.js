// The local stand-in of the document database for the tests: listens on 127.0.0.1 at the port given
// as the only argument and says "klaar" once it takes connections. Stops on SIGTERM, and when its
// standard input closes: a test that crashed leaves nothing running.
const { FirestoreServer } = require("@firestore-emulator/server");
const { ServerCredentials } = require("@grpc/grpc-js");

const poort = Number(process.argv[2]);
const server = new FirestoreServer();
// Bound to the loopback address only, not to every interface as its own start would.
server.server.bindAsync(`127.0.0.1:${poort}`, ServerCredentials.createInsecure(), (fout) => {
  if (fout) {
    console.error(fout.message);
    process.exit(1);
  }
  console.log("klaar");
});
const stop = () => {
  server.stop();
  process.exit(0);
};
process.on("SIGTERM", stop);
process.stdin.on("end", stop);
process.stdin.resume();
