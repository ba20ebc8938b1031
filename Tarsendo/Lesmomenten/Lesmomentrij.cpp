/*
 * Builds one row of the lesson-hour list: badge, two stacked texts, a pill when the hour is a
 * one-off, and the occupancy. The static `inhoud` works out the texts once; the constructor keeps
 * them in `m_inhoud` and turns them into labels, so a changed hour needs a new row. After that
 * only the title's weight changes, through `zetGekozen`.
 */
#include "Tarsendo/Lesmomenten/Lesmomentrij.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Lesmomenten/Lesmomentrondje.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor teal(0x30, 0xB0, 0xC7);

QLabel* regel(const QString& tekst, const QFont& letter, const QColor& kleur) {
    return afkaplabel(tekst, letter, kleur);
}

} // namespace

QString Lesmomentrij::plaatsregel(const Lesuur& uur) {
    // A room that is set but empty counts as no room, so "" with the subject "Piano" gives "Geen
    // lokaal · Piano".
    QString plaats = uur.lokaal && !uur.lokaal->isEmpty() ? *uur.lokaal : u"Geen lokaal"_s;
    if (uur.vak)
        plaats += u" · "_s + *uur.vak;
    return plaats;
}

Lesmomentrij::Inhoud Lesmomentrij::inhoud(const Administratie& administratie, const Lesuur& uur) {
    // Filled by position: the order must follow the members of `Inhoud`, since swapped texts would
    // still compile.
    return {uur.dagtekst() + u' ' + uur.tijdvak(), plaatsregel(uur), uur.isEenmalig(),
            administratie.bezettingVanLesuur(uur)};
}

Lesmomentrij::Lesmomentrij(const Administratie& administratie, const Lesuur& uur, bool gekozen,
                           QWidget* ouder)
    : QWidget(ouder), m_lesuurId(uur.id), m_inhoud(inhoud(administratie, uur)), m_gekozen(gekozen) {
    setFixedHeight(hoogte);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(10);
    rij->addWidget(new Lesmomentrondje(administratie, uur, rondjemaat), 0, Qt::AlignVCenter);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(1);
    // Equal stretches above and below keep the two texts together in the middle of the fixed
    // height.
    kolom->addStretch(1);
    m_titel =
        regel(m_inhoud.titel, Letters::body(gekozen ? QFont::DemiBold : QFont::Medium), Palet::primair());
    kolom->addWidget(m_titel);
    kolom->addWidget(regel(m_inhoud.plaats, Letters::caption(), Palet::secundair()));
    kolom->addStretch(1);
    rij->addLayout(kolom, 1);
    if (m_inhoud.losseLes)
        rij->addWidget(new Statuspil(u"losse les"_s, teal), 0, Qt::AlignVCenter);
    auto* bezetting = new QLabel(m_inhoud.bezetting);
    bezetting->setTextFormat(Qt::PlainText);
    bezetting->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
    QPalette palet = bezetting->palette();
    palet.setColor(QPalette::WindowText, Palet::tertiair());
    bezetting->setPalette(palet);
    rij->addWidget(bezetting, 0, Qt::AlignVCenter);
}

void Lesmomentrij::zetGekozen(bool gekozen) {
    if (gekozen == m_gekozen)
        return;
    m_gekozen = gekozen;
    // The same two weights as in the constructor, so a row selected later looks like one built
    // selected.
    m_titel->setFont(Letters::body(gekozen ? QFont::DemiBold : QFont::Medium));
}
