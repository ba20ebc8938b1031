#pragma once

#include "Kern/Jaarplannen/Jaarplanafdruk.h"
#include "Tarsendo/Onderdelen/Afdrukopmaak.h"

class QPaintDevice;

// Lays out the blocks of a printed year plan at the printable width, on the device they are
// printed on.
class Jaarplanzetter {
public:
    explicit Jaarplanzetter(QPaintDevice* apparaat) : m_apparaat(apparaat) {}

    Afdrukopmaak operator()(const Jaarplankop& kop) const;
    Afdrukopmaak operator()(const Afdrukkop& kop) const { return Afdrukopmaak::van(kop, m_apparaat); }
    Afdrukopmaak operator()(const Afdrukgrijs& grijs) const { return Afdrukopmaak::van(grijs, m_apparaat); }
    Afdrukopmaak operator()(const Afdrukregel& regel) const { return Afdrukopmaak::van(regel, m_apparaat); }
    Afdrukopmaak operator()(const Itemafdruk& item) const;
    Afdrukopmaak operator()(const Dekkingafdruk& dekking) const;
    Afdrukopmaak operator()(const Rubriekkop& kop) const;
    Afdrukopmaak operator()(const Doelafdruk& doel) const;

private:
    QPaintDevice* m_apparaat;
};
