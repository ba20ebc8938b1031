// Runs the sign-in service's emulator of the official command-line tools (the arguments: its
// program and what it is given) for a test, and stops it on SIGTERM or when standard input closes,
// so that a test that crashed leaves nothing running.
const { spawn } = require("child_process");

const [programma, ...argumenten] = process.argv.slice(2);
const emulator = spawn(programma, argumenten, { stdio: ["ignore", "inherit", "inherit"] });
const stop = () => emulator.kill("SIGTERM");
emulator.on("exit", (code) => process.exit(code ?? 0));
process.on("SIGTERM", stop);
process.stdin.on("end", stop);
process.stdin.resume();
