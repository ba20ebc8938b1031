#pragma once

#include <QCborMap>
#include <QString>

#include <optional>

struct sqlite3_stmt;

// Binding parameters and reading columns of the store's prepared statements.
namespace Sqlitestap {

void bindTekst(sqlite3_stmt* st, int i, const QString& tekst);
// Integers and doubles keep their kind, so that the index compares them as numbers.
void bindWaarde(sqlite3_stmt* st, int i, const QCborValue& waarde);
QString kolomTekst(sqlite3_stmt* st, int kolom);
// Empty when the stored bytes are no document.
std::optional<QCborMap> kolomDocument(sqlite3_stmt* st, int kolom);

// Resets a statement whatever happens to the steps in between.
struct Terugzetter {
    sqlite3_stmt* st;
    ~Terugzetter();
};

} // namespace Sqlitestap
