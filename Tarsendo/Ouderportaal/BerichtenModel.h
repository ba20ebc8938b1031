#pragma once

#include "Kern/Ouderportaal/Ouderbericht.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>

class Administratie;

// The inbox of the families' messages: the unread and the read ones, newest first, marking all read,
// and the questions before one message or all read ones are deleted. It keeps no copy of the
// messages: each call reads the store.
class BerichtenModel : public QObject {
    Q_OBJECT

public:
    explicit BerichtenModel(Administratie& administratie, QObject* ouder = nullptr);

    Administratie* administratie() const;
    // Every message by `op`, newest first; equal moments keep the store's order.
    QList<Ouderbericht> alle() const;
    QList<Ouderbericht> ongelezen() const;
    QList<Ouderbericht> gelezen() const;

    // "1 bericht", else the number and " berichten".
    static QString aantal(qsizetype n);
    // Marks each unread message as shown read, one call per message, in order.
    void allesGelezen();
    // The question before one message goes; it names the pupil as the message stored it.
    Verwijdering verwijdering(const Ouderbericht& bericht) const;
    // The question before every read message goes.
    Verwijdering gelezenVerwijdering() const;
    // The inbox came on screen: the window's new-message notice goes.
    void getoond();

    static inline const QString intro =
        QStringLiteral("Wat leerlingen en ouders je via het ouderportaal schreven.");
    static inline const QString leegkop = QStringLiteral("Nog geen berichten");
    static inline const QString leegtekst = QStringLiteral(
        "Wat leerlingen en ouders op het portaal schrijven, komt hier en bovenaan de eerstvolgende les.");
    // Where no portal is online (`Administratie::linkreden`) nobody can write.
    static inline const QString zonderPortaal = QStringLiteral(
        "Zonder cloudaccount staat het ouderportaal niet online: niemand kan je hier een bericht schrijven.");
    static inline const QString leegZonderPortaal = QStringLiteral(
        "Met een cloudaccount komt hier wat leerlingen en ouders op het portaal schrijven, en bovenaan de "
        "eerstvolgende les.");
    // `intro` and `leegtekst`; `zonderPortaal` and `leegZonderPortaal` where no portal is online.
    QString introtekst() const;
    QString leegzin() const;
    static inline const QString ongelezenkop = QStringLiteral("Ongelezen");
    static inline const QString gelezenkop = QStringLiteral("Gelezen");
    static inline const QString allesGelezenknop = QStringLiteral("Alles gelezen");
    static inline const QString gelezenVerwijderknop = QStringLiteral("Verwijder alle gelezen…");

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
};
