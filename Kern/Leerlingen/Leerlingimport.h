#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The vocabulary of a pupil CSV file: its columns, how a file's first row is matched to them, the
// sample text and the template. The header matching works on any list of columns, the works import's
// too. Pure; no state.
namespace Leerlingimport {

// A recognised CSV column, identified by its key.
struct Kolomveld {
    QString sleutel;        // the header the template and the export write
    bool verplicht = false; // must be assigned before an import can go on
    QStringList synoniemen; // other headers meaning this column, in lower case

    bool operator==(const Kolomveld&) const = default;
    friend size_t qHash(const Kolomveld& k, size_t seed = 0) {
        return qHashMulti(seed, k.sleutel, k.verplicht, k.synoniemen);
    }
};

// The seventeen pupil columns, "Id" last; a column assignment is indexed by this order.
const QList<Kolomveld>& kolommen();
// The same without "Id": what the template holds.
const QList<Kolomveld>& sjabloonkolommen();
// The help text of a key compared exactly; "" for any other text.
QString uitleg(const QString& sleutel);

// Whether a cell of the row equals, in search form, a key or synonym of the columns.
bool lijktOpKopregel(const QStringList& rij, const QList<Kolomveld>& kolommen);
// Per column, the index of the proposed file column, -1 for none: first equal names (the leftmost
// file column wins, key and synonyms alike), then contained ones (key first); a file column serves
// one column only.
QList<qsizetype> voorgesteldeToewijzing(const QStringList& kop, const QList<Kolomveld>& kolommen);

// Three LF-joined lines: the required header and two pupils.
QString voorbeeld();
// The CSV text of the template file: the sixteen keys and one sample row.
QString sjabloon();
// "Straat Nummer, Postcode Gemeente" of the cells that are filled in; nothing when none is.
std::optional<QString> adresregel(const QString& straat, const QString& nummer, const QString& postcode,
                                  const QString& gemeente);

} // namespace Leerlingimport
