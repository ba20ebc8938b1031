// The first step of the pupil import sheet: what such a list looks like, the file, the columns.
#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Importeren/Importstappen.h"
#include "Tarsendo/Importeren/Importvak.h"

#include "Kern/Leerlingen/Leerlingimport.h"
#include "Tarsendo/Bibliotheek/Sleepveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shows the example list as selectable text, with the template button and its explanation below
// it. The text comes from Leerlingimport, so this card holds no example of its own.
QWidget* voorbeeldkaart(ImportschermModel& model) {
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(4);
    QLabel* voorbeeld = tekstlabel(Leerlingimport::voorbeeld(),
                                   Letters::vasteBreedte(Letters::Stijl::caption), Palet::primair(), true);
    voorbeeld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(voorbeeld);
    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    auto* sjabloon = new Merkknop(u"Sjabloon downloaden…"_s, true);
    sjabloon->setObjectName(u"sjabloon"_s);
    // The click handler holds the model weakly: once the model is gone, a click does nothing. The
    // other cards in this step do the same.
    QPointer<ImportschermModel> m(&model);
    QObject::connect(sjabloon, &QAbstractButton::clicked, sjabloon, [m] {
        if (m)
            m->downloadSjabloon();
    });
    rij->addWidget(sjabloon);
    rij->addWidget(tekstlabel(u"Alle kolommen, met één voorbeeldrij. Opent in Excel of LibreOffice Calc."_s,
                              Letters::callout(), Palet::secundair(), true),
                   1);
    kolom->addLayout(rij);
    return new Importvak(
        u"Zo ziet zo'n lijst eruit"_s, u"tablecells"_s, inhoud,
        u"Eén regel per leerling. Academie, familienaam, voornaam, vak, leerjaar en doelgroep "
        u"moeten erin staan; de andere kolommen mogen ontbreken. Ze mogen allemaal anders heten "
        u"en in een andere volgorde staan. E-mailadressen en telefoonnummers staan elk in één "
        u"kolom, meerdere gescheiden door een komma of een puntkomma."_s);
}

// Offers two ways to bring in a file. A click on the zone goes through the kiesBestand callback,
// while a dropped file goes straight to the model's leesBestand.
QWidget* bestandskaart(ImportschermModel& model, const Importacties& acties) {
    auto* zone = new Sleepveld({u"Sleep hier een CSV-bestand op"_s, u"of klik om er een te kiezen"_s,
                                u"Kies een CSV-bestand, of sleep er een hierheen"_s, 16});
    zone->setObjectName(u"valzone"_s);
    // The confirmation is read from the model while the card is built: after reading klas.csv it
    // says "klas.csv is gelezen", and without a file name the zone keeps its plain texts.
    if (model.bestandsnaam())
        zone->zetBevestiging(*model.bestandsnaam() + u" is gelezen"_s);
    // The callback is copied into the handler, since acties belongs to the caller and may be gone
    // before the first click. An empty callback is skipped.
    QObject::connect(zone, &Sleepveld::gekozen, zone, [kies = acties.kiesBestand] {
        if (kies)
            kies();
    });
    QPointer<ImportschermModel> m(&model);
    QObject::connect(zone, &Sleepveld::neergezet, zone, [m](const QList<QUrl>& adressen) {
        // Of several files dropped together the first one is read. The test for an empty list must
        // come before first(), which needs an element.
        if (m && !adressen.isEmpty())
            m->leesBestand(adressen.first().toLocalFile());
    });
    auto* voet =
        new QLabel(u"Bewaar het blad als <b>CSV UTF-8</b> — in Excel: Bestand ▸ Opslaan als ▸ CSV UTF-8 "
                   u"(door komma's gescheiden). Een gewone CSV uit een oude Excel lezen we ook, maar dan "
                   u"kunnen accenten verspringen. Puntkomma's, komma's en tabs mogen alle drie; een cel "
                   u"tussen aanhalingstekens blijft heel, en spaties aan het begin en einde gaan eraf."_s);
    // The text marks its bold words as HTML, so the format is set outright instead of left to
    // detection.
    voet->setTextFormat(Qt::RichText);
    voet->setWordWrap(true);
    voet->setFont(Letters::callout());
    // palette() gives a read-only reference, so the colour is changed in a copy and put back with
    // setPalette.
    QPalette kleuren = voet->palette();
    kleuren.setColor(QPalette::WindowText, Palet::secundair());
    voet->setPalette(kleuren);
    return new Importvak(u"Bestand"_s, u"doc"_s, zone, voet);
}

// Whether the column list is unfolded is kept in the model, not in the button, so it survives the
// card being thrown away and built again. The arrow and the list both read that one value here and
// cannot disagree.
QWidget* veldenkaart(ImportschermModel& model) {
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    auto* open = new QToolButton;
    open->setObjectName(u"toonVelden"_s);
    open->setText(u"Welke kolommen kan het bestand hebben?"_s);
    open->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    open->setArrowType(model.toonVelden() ? Qt::DownArrow : Qt::RightArrow);
    open->setAutoRaise(true);
    QPointer<ImportschermModel> m(&model);
    QObject::connect(open, &QToolButton::clicked, open, [m] {
        // The value is read at the click and not when the card is built, so two clicks before a
        // redraw cancel out: false becomes true, then false again.
        if (m)
            m->zetToonVelden(!m->toonVelden());
    });
    kolom->addWidget(open);
    // While folded, no widgets are made for the columns at all.
    if (model.toonVelden()) {
        auto* lijst = new QVBoxLayout;
        lijst->setSpacing(7);
        for (const Leerlingimport::Kolomveld& veld : Leerlingimport::kolommen()) {
            auto* regel = new QVBoxLayout;
            regel->setSpacing(1);
            auto* kop = new QHBoxLayout;
            kop->setSpacing(6);
            kop->addWidget(tekstlabel(veld.sleutel, Letters::callout(QFont::Medium), Palet::primair()));
            if (veld.verplicht)
                kop->addWidget(new Statuspil(u"verplicht"_s, Palet::oranje()));
            // The stretch takes the rest of the line and keeps the pill right beside the name.
            kop->addStretch(1);
            regel->addLayout(kop);
            // The explanation is looked up by the same key that serves as the name above it.
            regel->addWidget(tekstlabel(Leerlingimport::uitleg(veld.sleutel), Letters::caption(),
                                        Palet::secundair(), true));
            lijst->addLayout(regel);
        }
        kolom->addLayout(lijst);
    }
    return new Importvak(
        std::nullopt, u"doc.text"_s, inhoud,
        u"Kolommen mogen in elke volgorde staan en anders heten — Achternaam, GSM, Vak — je legt "
        u"ze in de volgende stap zelf vast. Wat je weglaat blijft leeg."_s);
}

} // namespace

// Builds the step from the model as it is now; a later change shows only after another call. The
// widget is returned without a parent, so the caller must place it in a layout or delete it.
QWidget* Importstappen::bron(ImportschermModel& model, const Importacties& acties) {
    auto* stap = new QWidget;
    stap->setObjectName(u"bronstap"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    kolom->addWidget(voorbeeldkaart(model));
    kolom->addWidget(bestandskaart(model, acties));
    kolom->addWidget(veldenkaart(model));
    return stap;
}
