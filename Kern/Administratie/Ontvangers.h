#pragma once

#include <QtGlobal>

// Who a change mail would reach. Its own header so that a screen can name it without the whole store.
struct Ontvangers {
    qint64 adressen = 0;
    qint64 gezinnen = 0; // pupils that share an address, directly or through others
    qint64 leerlingen = 0;

    bool operator==(const Ontvangers&) const = default;
};
