#include "Kern/Leerlingen/Contactgegeven.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

QString Contactgegeven::omschrijving(Soort soort) {
    return soort == Soort::email ? u"E-mailadres"_s : u"Telefoon"_s;
}

QString Contactgegeven::ruweWaarde(Soort soort) {
    return soort == Soort::email ? u"email"_s : u"telefoon"_s;
}

const QStringList& Contactgegeven::labelkeuzes() {
    static const QStringList keuzes{u"Leerling"_s, u"Mama"_s, u"Papa"_s,  u"Ouders"_s,
                                    u"Thuis"_s,    u"Werk"_s, u"Andere"_s};
    return keuzes;
}

bool Contactgegeven::isMailadres(const QString& tekst) {
    const QString adres = Bijsnijden::witruimteEnRegeleinden(tekst);
    const qsizetype apenstaart = adres.indexOf(u'@');
    if (apenstaart <= 0 || apenstaart != adres.lastIndexOf(u'@'))
        return false;
    for (const QChar teken : adres)
        if (teken.isSpace() || teken.category() == QChar::Other_Control)
            return false;
    const QString domein = adres.mid(apenstaart + 1);
    const qsizetype punt = domein.lastIndexOf(u'.');
    return punt > 0 && punt < domein.size() - 1 && !domein.startsWith(u'.') && !domein.contains(u".."_s);
}

QString Contactgegeven::weergavetekst() const {
    return label.isEmpty() ? waarde : Weergave::metLabel(label, waarde);
}

void Contactgegeven::zetPortaal(bool aan) {
    portaal = aan;
    if (!aan)
        portaalUitgenodigd.reset();
}

QList<Contactgegeven> Contactgegeven::mailEerst(const QList<Contactgegeven>& lijst) {
    QList<Contactgegeven> uit;
    uit.reserve(lijst.size());
    for (const Contactgegeven& c : lijst) {
        if (c.soort == Soort::email)
            uit.append(c);
    }
    for (const Contactgegeven& c : lijst) {
        if (c.soort != Soort::email)
            uit.append(c);
    }
    return uit;
}

void Contactgegeven::voegToe(QList<Contactgegeven>& lijst, Contactgegeven nieuw) {
    lijst.append(std::move(nieuw));
    lijst = mailEerst(lijst);
}

QCborMap Contactgegeven::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"soort"_s, ruweWaarde(soort));
    map.insert(u"label"_s, label);
    map.insert(u"waarde"_s, waarde);
    map.insert(u"voorMail"_s, voorMail);
    map.insert(u"portaal"_s, portaal);
    if (portaalUitgenodigd)
        map.insert(u"portaalUitgenodigd"_s, Tijdwaarde::schrijf(*portaalUitgenodigd));
    return map;
}

Contactgegeven Contactgegeven::lees(const Documentlezer& lezer) {
    Contactgegeven c;
    if (std::optional<QString> id = lezer.tekst(u"id"_s))
        c.id = *std::move(id);
    else
        c.id = lezer.afgeleidId();
    if (const std::optional<QString> soort = lezer.tekst(u"soort"_s))
        c.soort = *soort == u"email" ? Soort::email : Soort::telefoon;
    c.label = lezer.tekst(u"label"_s).value_or(QString());
    c.waarde = lezer.tekst(u"waarde"_s).value_or(QString());
    c.voorMail = lezer.waarheid(u"voorMail"_s).value_or(true);
    c.portaal = lezer.waarheid(u"portaal"_s).value_or(false);
    c.portaalUitgenodigd = lezer.tijdstip(u"portaalUitgenodigd"_s);
    return c;
}
