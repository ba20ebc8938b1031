#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class QCborValue;

// The local accounts in the data folder, accounts.cbor. It is read strictly: a damaged file is set
// aside, never overwritten, so its accounts may still be recovered by hand. Another copy of the
// program may share the folder, so every write takes accounts.cbor.lock and lays only this copy's
// changes over what the file holds by then.
class Accountbestand {
public:
    struct Account {
        QString email;
        QByteArray zout;
        QByteArray sleutel;
        int rondes = 0;
        QDateTime aangemaakt;
    };

    // What accounts.cbor holds.
    struct Bestandsinhoud {
        QHash<QString, Account> accounts;
        QString aangemeld;
        QHash<QString, QDateTime> geblokkeerdTot;
    };

    explicit Accountbestand(QString map);

    // Nothing when the file is missing or damaged; a damaged file is set aside first.
    std::optional<Bestandsinhoud> lees() const;
    // Writes `eigen` over what the file holds and returns the result. Of the accounts only those
    // named in `gewijzigd` or `verwijderd` are this copy's; the others stay as the file has them. Of
    // two blocks of one address the later one stays. Throws, writing nothing, when the file cannot be
    // written or when an account of `gewijzigd` would take an address the file holds under another uid.
    Bestandsinhoud bewaar(const Bestandsinhoud& eigen, const QSet<QString>& gewijzigd,
                          const QSet<QString>& verwijderd) const;

private:
    static std::optional<Bestandsinhoud> leesInhoud(const QCborValue& waarde);
    static void bewaarApart(const QString& pad);
    QString pad() const;

    QString m_map;
};
