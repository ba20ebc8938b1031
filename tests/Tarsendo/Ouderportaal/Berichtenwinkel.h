// A store with the sample school whose answers to families the test decides, and messages written
// by families of its pupils.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Ouderportaal/Ouderbericht.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

// Answers each answer job with the next of `antwoorden` (sent when none is left), after one turn of
// the event loop when `uitstellen` is set; keeps every text it was handed.
class Antwoordpost : public GeenDeeldienst {
public:
    QList<Verzendantwoord> antwoorden;
    QStringList teksten;
    bool uitstellen = false;

    QCoro::Task<Antwoord> antwoordOuder(QString, QString tekst, QString, Voortgang = {}) override {
        teksten.append(tekst);
        if (uitstellen) {
            QTimer beurt;
            beurt.setSingleShot(true);
            beurt.start(0);
            co_await beurt;
        }
        co_return antwoorden.isEmpty() ? Verzendantwoord::vertrokken() : antwoorden.takeFirst();
    }
};

struct Berichtenwinkel {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Antwoordpost> post = std::make_shared<Antwoordpost>();
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    post,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};

    Berichtenwinkel() { zetVoorbeeld(a); }
};

// A message about pupil `leerlingId`, written `minuut` minutes after 14 October 2025 noon.
inline Ouderbericht gezinsbericht(const QString& id, const QString& leerlingId, int minuut,
                                  bool gelezen = false,
                                  const QString& van = QStringLiteral("mama@thuis.be")) {
    Ouderbericht b;
    b.id = id;
    b.leerlingId = leerlingId;
    b.leerlingnaam = QStringLiteral("Leerling ") + leerlingId;
    b.van = van;
    b.tekst = QStringLiteral("Bericht ") + id;
    b.op = dagInBrussel(2025, 10, 14).addSecs(60 * minuut);
    if (gelezen)
        b.gelezenOp = b.op.addSecs(30);
    return b;
}

// What families of the sample pupils wrote: two unread messages (one from a sender without an
// address) and two read ones, one of them answered.
inline QList<Ouderbericht> voorbeeldberichten() {
    const QList<Leerling>& leerlingen = Voorbeeld::leerlingen();
    const auto bericht = [&](const QString& id, int leerling, const QString& van, const QString& tekst,
                             int uur, bool gelezen) {
        Ouderbericht b;
        b.id = id;
        b.leerlingId = leerlingen.at(leerling).id;
        b.leerlingnaam = leerlingen.at(leerling).volledigeNaam();
        b.van = van;
        b.tekst = tekst;
        b.op = dagInBrussel(2025, 10, 14, uur);
        if (gelezen)
            b.gelezenOp = b.op.addSecs(3600);
        return b;
    };
    Ouderbericht beantwoord = bericht(u"V3"_s, 2, u"ouders.janssens@voorbeeld.be"_s,
                                      u"Bedankt voor de fijne les! Ze oefent nu elke dag."_s, 9, true);
    beantwoord.beantwoordOp = dagInBrussel(2025, 10, 14, 11);
    return {bericht(u"V1"_s, 0, u"mama@voorbeeld.be"_s,
                    u"Dag juf, morgen is er een schooluitstap en komt de les te laat. Kunnen we een "
                    u"halfuur later beginnen?"_s,
                    18, false),
            bericht(u"V2"_s, 1, u"Papa (via het portaal)"_s,
                    u"Mogen we de partituur van de sonatine nog eens krijgen? We vinden ze niet meer."_s, 16,
                    false),
            beantwoord, bericht(u"V4"_s, 0, u"mama@voorbeeld.be"_s, u"Het boek is besteld."_s, 8, true)};
}
