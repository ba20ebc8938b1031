// A store for the calendar sheets: a repository whose calendar saves can fail, and a refresh service
// that answers what the test says, optionally only when the test opens its gate.
#pragma once

#include "../../Kern/Opstelling.h"
#include "../Hernoeming.h"

#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/NepWekker.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

// Gives calendar tests a real Administratie with its storage and its calendar service under the
// test's control. Agendaopslag writes each calendar save down as a line of text, or refuses it
// with this error, and Agendadienstje answers a refresh with a preset value. Agendawinkel hands
// both to one Administratie and keeps the shared pointers, so a test can change weiger, antwoord
// or sluis at any time between calls.
struct Agendaopslagfout : LeesbareFout {
    QString melding() const override { return u"De agenda kon niet bewaard worden."_s; }
};

class Agendaopslag : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    bool weiger = false;
    QStringList schrijven; // "agenda id naam", "eigen id naam kleur"
    // The refusal comes before the append, so a failed save leaves no line in schrijven. As this
    // is a coroutine, the error reaches the caller when it awaits the task. Own agendas ignore
    // weiger.
    QCoro::Task<> bewaarAgenda(Agenda agenda) override {
        if (weiger)
            throw Agendaopslagfout();
        schrijven.append(u"agenda %1 %2"_s.arg(agenda.id, agenda.naam));
        co_return;
    }
    QCoro::Task<> bewaarEigenagenda(Eigenagenda agenda) override {
        schrijven.append(
            u"eigen %1 %2 %3"_s.arg(agenda.id, agenda.naam, Eigenagenda::ruweWaarde(agenda.kleur)));
        co_return;
    }
};

class Agendadienstje : public Agendadienst {
public:
    std::optional<QString> antwoord;
    // While set, the answer waits until the test names it.
    QPointer<QObject> sluis;
    QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString>, bool) override {
        // Copied before the wait: changing antwoord while the gate is closed affects the next
        // call, not this one.
        std::optional<QString> uit = antwoord;
        if (sluis)
            co_await hernoeming(sluis);
        co_return uit;
    }
};

struct Agendawinkel {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Agendaopslag> opslag = std::make_shared<Agendaopslag>(o.g);
    std::shared_ptr<Agendadienstje> dienst = std::make_shared<Agendadienstje>();
    // Declared last because its initialiser uses the members above, which are built in declaration
    // order; it is also destroyed first, while they still exist.
    Administratie a{opslag,
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    std::make_shared<GeenDeeldienst>(),
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    dienst,
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};

    static Agenda agenda(const QString& id, const QString& naam, QStringList academieIds = {}) {
        Agenda g;
        g.id = id;
        g.naam = naam;
        g.adres = u"https://school.be/"_s + id + u".ics"_s;
        g.academieIds = std::move(academieIds);
        return g;
    }
    static Eigenagenda eigen(const QString& id, const QString& naam,
                             Eigenagenda::Kleur kleur = Eigenagenda::Kleur::blauw,
                             std::optional<QString> academieId = std::nullopt) {
        Eigenagenda e;
        e.id = id;
        e.naam = naam;
        e.kleur = kleur;
        e.academieId = std::move(academieId);
        return e;
    }
};
