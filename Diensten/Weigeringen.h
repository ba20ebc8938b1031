#pragma once

#include "Wolk/Wolkfout.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Aanmeldclient;

// What the document database refused for the signed-in teacher: refused writes, listeners the server
// stopped and documents that could not be read, each kind one short Dutch entry. A change of account
// forgets everything.
class Weigeringen : public QObject {
    Q_OBJECT
public:
    enum class Soort { schrijven, lezen };

    struct Fout {
        QString id;
        QString titel;
        QString fout;
        bool operator==(const Fout&) const = default;
    };

    explicit Weigeringen(QObject* ouder = nullptr) : QObject(ouder) {}

    // The application's one register, made at first use.
    static Weigeringen& gedeeld();
    static QString soortnaam(Soort soort);

    // Follows the sign-in state of `aanmelding` from now on; a second call does nothing.
    void luister(Aanmeldclient& aanmelding);

    // Filters the error and records it later on the main thread when it counts.
    void meld(const Wolkfout& fout, Soort soort);
    void noteer(int code, const QString& melding, Soort soort);
    void noteerOnleesbaar(const QStringList& paden);
    // A write that failed on this computer before the server saw it (the store's refusal signal).
    void noteerNietBewaard(const QString& wat, const QString& reden);
    // A write that waits for another program's hold on the data and could not be kept on disk meanwhile.
    void noteerNietApart(const QString& wat);
    void verwijder(const Fout& fout);

    const QList<Fout>& fouten() const { return m_fouten; }

signals:
    void foutenGewijzigd();

private:
    bool iemandAangemeld() const;
    void volgGebruiker(const std::optional<QString>& uid);
    void zetOfVoegToe(Fout fout);
    // How many of the entry `id` were noted, this one included.
    qint64 telErbij(const QString& id);

    QList<Fout> m_fouten;
    QHash<QString, qint64> m_aantallen;
    std::optional<qint64> m_aanmeldwachter;
    QPointer<Aanmeldclient> m_aanmelding;
    std::optional<QString> m_uid;
    QSet<QString> m_onleesbaar;
};
