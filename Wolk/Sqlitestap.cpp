/*
 * Converts between Qt values and SQLite's parameters and columns, with text as UTF-8 and documents
 * as CBOR blobs.
 */
#include "Wolk/Sqlitestap.h"

#include "Wolk/Cborinhoud.h"

#include <sqlite3.h>

namespace Sqlitestap {

void bindTekst(sqlite3_stmt* st, int i, const QString& tekst) {
    const QByteArray utf8 = tekst.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which die with utf8 on return.
    sqlite3_bind_text(st, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindWaarde(sqlite3_stmt* st, int i, const QCborValue& waarde) {
    if (waarde.isInteger()) {
        sqlite3_bind_int64(st, i, waarde.toInteger());
    } else if (waarde.isDouble()) {
        sqlite3_bind_double(st, i, waarde.toDouble());
    } else {
        // Other kinds go in as text; one that is no string, such as a boolean, becomes empty text.
        bindTekst(st, i, waarde.toString());
    }
}

QString kolomTekst(sqlite3_stmt* st, int kolom) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, kolom)),
                             sqlite3_column_bytes(st, kolom));
}

std::optional<QCborMap> kolomDocument(sqlite3_stmt* st, int kolom) {
    const QByteArray cbor(static_cast<const char*>(sqlite3_column_blob(st, kolom)),
                          sqlite3_column_bytes(st, kolom));
    return Cborinhoud::leesKaart(cbor);
}

Terugzetter::~Terugzetter() {
    // A reset keeps the bound values, so those are cleared separately.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

} // namespace Sqlitestap
