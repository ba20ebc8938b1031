#pragma once

class Aanmeldclient;
class Wolkbackend;
struct Wolkconfiguratie;

// The cloud's backend in a library of its own (libWolknetwerk.so), loaded only when a cloud project is
// configured (`Wolkapp`): gRPC, protobuf and the fifty libraries they pull in cost every start some 8 MB
// of resident memory, though the embedded default never speaks to a server. Resolved by its C name;
// the program and the library share the compiler, Qt and the module `Wolk`, so the types are theirs.
extern "C" {

// A `Netwerkbackend` for the project `wolk`, signing its calls with the account of `aanmelding`.
Wolkbackend* palvaroMaakNetwerkbackend(const Wolkconfiguratie& wolk, Aanmeldclient* aanmelding);
}
