/*
 * Creates the network backend on the heap and returns it to the caller.
 */
#include "Wolk/Netwerk/Wolknetwerk.h"

#include "Wolk/Netwerk/Netwerkbackend.h"

extern "C" Wolkbackend* palvaroMaakNetwerkbackend(const Wolkconfiguratie& wolk, Aanmeldclient* aanmelding) {
    return new Netwerkbackend(wolk, aanmelding);
}
