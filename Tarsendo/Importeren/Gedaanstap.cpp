// The last step of the pupil import sheet: what was stored, the lesson moments of the new pupils, and
// the rows that did not go in, by kind.
#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Importeren/Importstappen.h"
#include "Tarsendo/Importeren/Importvak.h"
#include "Tarsendo/Importeren/Rijenlijst.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Soort = ImportschermModel::NietMee::Soort;

// Puts the model's lines in three groups, each with its own look: the results with a check mark,
// an optional line on the enrolment, and the side remarks. A group without lines adds no label.
QWidget* samenvattingsvak(const ImportschermModel& model) {
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"samenvatting"_s);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(4);
    for (const QString& regel : model.gedaanregels())
        kolom->addWidget(tekstlabel(u"✓ "_s + regel, Letters::body(), Palet::groen()));
    if (const std::optional<QString> jaar = model.inschrijvingsregel())
        kolom->addWidget(tekstlabel(*jaar, Letters::caption(), Palet::secundair()));
    for (const QString& regel : model.bijregels())
        kolom->addWidget(tekstlabel(regel, Letters::caption(), Palet::secundair()));
    return new Importvak(std::nullopt, u"doc.text"_s, inhoud);
}

// Invites the teacher to enter lesson moments for the pupils just added. The caller makes this box
// only when there is at least one, as the text for several would also be used for 0.
QWidget* lesmomentenvak(const ImportschermModel& model, const Importacties& acties) {
    const qsizetype aantal = model.nieuweInschrijvingen().size();
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(8);
    // With 1 new enrolment the sentence is in the singular and names no number; with 3 it reads
    // "wanneer de 3 nieuwe leerlingen kunnen komen".
    kolom->addWidget(tekstlabel(aantal == 1
                                    ? u"Wil je nu ingeven wanneer de nieuwe leerling kan komen? De app stelt "
                                      u"dan meteen een lesuur voor."_s
                                    : u"Wil je nu ingeven wanneer de "_s + QString::number(aantal) +
                                          u" nieuwe leerlingen kunnen komen? Je gaat ze na elkaar af, en de "
                                          u"app stelt telkens een lesuur voor."_s,
                                Letters::body(), Palet::secundair(), true));
    auto* knop = new Pilknop(u"Geef lesmomenten in…"_s, u"calendar.badge.clock"_s, {.gevuld = true});
    knop->setObjectName(u"lesmomenten"_s);
    // As acties may be gone by the time of the click, the handler keeps a copy of the function and
    // passes over an empty one.
    QObject::connect(knop, &QAbstractButton::clicked, knop, [geef = acties.geefLesmomentenIn] {
        if (geef)
            geef();
    });
    auto* rij = new QHBoxLayout;
    rij->addWidget(knop);
    // Without this stretch the button could be placed across the full width instead of at the
    // left.
    rij->addStretch(1);
    kolom->addLayout(rij);
    auto* vak = new Importvak(u"Beschikbare lesmomenten"_s, u"calendar.badge.clock"_s, inhoud);
    vak->setObjectName(u"lesmomentenvak"_s);
    return vak;
}

// The switch has no default, so a compiler can warn about a kind without a name. A value outside
// the cases gives an empty name.
QString groepsnaam(Soort soort) {
    switch (soort) {
    case Soort::ongeldig:
        return u"Ongeldig"_s;
    case Soort::zonderId:
        return u"Zonder Id"_s;
    case Soort::dubbel:
        return u"Dubbel"_s;
    }
    return {};
}

} // namespace

// Puts the summary first, then the lesson moments if there are new enrolments, then one box per
// kind of row that was left out. The boxes are grouped before they are made, because the last one
// differs from the others.
QWidget* Importstappen::gedaan(ImportschermModel& model, const Importacties& acties) {
    auto* stap = new QWidget;
    stap->setObjectName(u"gedaanstap"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    kolom->addWidget(samenvattingsvak(model));
    if (!model.nieuweInschrijvingen().isEmpty())
        kolom->addWidget(lesmomentenvak(model, acties));

    const QList<ImportschermModel::NietMee> alle = model.nietMee();
    QList<std::pair<Soort, QList<ImportschermModel::NietMee>>> groepen;
    // This list sets the order of the boxes, and a kind missing from it would get none. Rows keep
    // their order within a kind: dubbel, ongeldig, dubbel becomes one ongeldig row, then two
    // dubbel rows.
    for (const Soort soort : {Soort::ongeldig, Soort::zonderId, Soort::dubbel}) {
        QList<ImportschermModel::NietMee> rijen;
        for (const ImportschermModel::NietMee& rij : alle)
            if (rij.soort == soort)
                rijen.append(rij);
        // Leaving empty kinds out here makes the last group the last box on screen, which the
        // choice of the closing note below relies on.
        if (!rijen.isEmpty())
            groepen.append({soort, rijen});
    }
    for (qsizetype g = 0; g < groepen.size(); ++g) {
        const auto& [soort, rijen] = groepen.at(g);
        auto* lijst =
            new Rijenlijst(rijen.size(), [&rijen](qsizetype i) { return new NietMeeRij(rijen.at(i)); });
        // Two double rows give "Niet geïmporteerd: dubbel — 2".
        const QString titel =
            u"Niet geïmporteerd: "_s + groepsnaam(soort).toLower() + u" — "_s + QString::number(rijen.size());
        // Only the last box explains what to do with the file.
        Importvak* vak =
            g + 1 == groepen.size()
                ? new Importvak(
                      titel, u"tray"_s, lijst,
                      u"Bewaar deze rijen als CSV, verbeter ze en importeer dat bestand opnieuw. Wie al "
                      u"binnen is, telt dan als dubbel en komt er geen tweede keer in."_s)
                : new Importvak(titel, u"tray"_s, lijst);
        vak->setObjectName(u"nietmee"_s);
        kolom->addWidget(vak);
    }
    return stap;
}
