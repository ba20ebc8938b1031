/*
 * Builds the sheet of one template and keeps it in step with its model. The constructor hands the
 * header, the footer and a builder for the works tab to the base class. Clicks and choices go to
 * the model; werkEigenBij brings the header texts and the works list up to date from it, and
 * toonEigenPresentaties opens the work picker when the model asks for one. The works list has a
 * model of its own, fed with an input made from the sheet's model.
 */
#include "Tarsendo/Jaarplannen/Sjabloonblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Jaarplannen/WerkenlijstModel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Pilknop* uitvoerknop(const QString& tekst, const QString& symbool, const QString& hulp, const QString& naam) {
    auto* k = new Pilknop(tekst, symbool, {.gevuld = true});
    k->setObjectName(naam);
    k->setToolTip(hulp);
    // Fixed in both directions, so spare width in the header goes to the texts and does not
    // stretch the button.
    k->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return k;
}

// The rows and heeftDoelen are a snapshot, which is why werkWerkenBij makes a new input to compare
// with. The callbacks instead reach the model live through a reference, so the model must outlive
// every input made here.
WerkenlijstModel::Invoer werkeninvoer(SjabloonbladModel& m) {
    WerkenlijstModel::Invoer invoer;
    invoer.titel = u"Werken"_s;
    invoer.symbool = u"music.note.list"_s;
    invoer.werken = m.werken();
    invoer.heeftDoelen = m.heeftDoelen();
    invoer.leegtekst = SjabloonbladModel::werkenleeg;
    invoer.gekozen = [&m] { return m.gekozenWerk(); };
    invoer.zetGekozen = [&m](std::optional<QString> id) { m.zetGekozenWerk(std::move(id)); };
    invoer.toevoegen = [&m] { m.kiesWerk(); };
    invoer.verwijder = [&m](const Jaarplanwerk& werk) { m.vraagWerkWeg(werk); };
    return invoer;
}

} // namespace

// The header and footer are built right here, while the works tab goes along as a callable for the
// base class to run. The model member is already set by then, which bouwKop needs for its
// connections.
Sjabloonblad::Sjabloonblad(SjabloonbladModel* model, QWidget* ouder)
    : Jaarplanbladbasis(model, ouder), m_model(model) {
    bouwKader({u"Sjabloonblad"_s,
               bouwKop(),
               u"sjabloon"_s,
               {},
               [this] { return bouwWerken(); },
               SjabloonbladModel::notitiehint,
               bouwVoet()});
}

QWidget* Sjabloonblad::bouwKop() {
    auto* kop = new QWidget;
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(20, 18, 20, 12);
    rij->setSpacing(10);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    m_titel = tekstlabel({}, Letters::systeem(19), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    m_omschrijving = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_omschrijving->setObjectName(u"omschrijving"_s);
    for (QLabel* label : {m_titel, m_omschrijving}) {
        // One line each; a long name gives way to the buttons.
        label->setWordWrap(false);
        // Ignored drops the label's width hint, so a long title cannot force the sheet wider.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        teksten->addWidget(label);
    }
    rij->addLayout(teksten, 1);
    rij->addSpacing(8);
    m_rekenblad = uitvoerknop(SjabloonbladModel::rekenbladlabel, u"tablecells"_s,
                              SjabloonbladModel::rekenbladhulp, u"alsRekenblad"_s);
    m_pdf =
        uitvoerknop(SjabloonbladModel::pdflabel, u"doc.richtext"_s, SjabloonbladModel::pdfhulp, u"alsPdf"_s);
    connect(m_rekenblad, &QAbstractButton::clicked, m_model, &SjabloonbladModel::bewaarAlsRekenblad);
    connect(m_pdf, &QAbstractButton::clicked, m_model, &SjabloonbladModel::bewaarAlsPdf);
    rij->addWidget(m_rekenblad);
    rij->addWidget(m_pdf);
    return kop;
}

QWidget* Sjabloonblad::bouwWerken() {
    Administratie& a = m_model->administratie();
    // The store's own goal source comes first, the shared one stands in when there is none. The
    // lambda below keeps this bare pointer, so the source has to live as long as the works model.
    const Doelenbron* doelen = a.doelenbron() ? a.doelenbron() : &Doelenbron::gedeeld();
    m_werkenmodel = new WerkenlijstModel(
        werkeninvoer(*m_model), [doelen](const QString& id) { return doelen->doelMetId(id); }, this);
    m_werkenlijst = new Werkenlijst(a, *m_werkenmodel);
    auto* werkenvlak = new QWidget;
    auto* werkenlagen = new QVBoxLayout(werkenvlak);
    werkenlagen->setContentsMargins(20, 0, 20, 20);
    werkenlagen->addWidget(m_werkenlijst);
    werkenlagen->addStretch(1);
    // Records the selection the rows are first drawn with, so the next update does not redraw them
    // for nothing.
    m_getoondWerk = m_model->gekozenWerk();
    return werkenvlak;
}

QWidget* Sjabloonblad::bouwVoet() {
    auto* voet = tekstlabel(SjabloonbladModel::voettekst, Letters::vasteBreedte(Letters::Stijl::caption),
                            Palet::tertiair());
    voet->setObjectName(u"bewaartVanzelf"_s);
    voet->setAlignment(Qt::AlignCenter);
    auto* voetvlak = new QWidget;
    auto* voetlagen = new QVBoxLayout(voetvlak);
    voetlagen->setContentsMargins(20, 8, 20, 8);
    voetlagen->addWidget(voet);
    return voetvlak;
}

// Needs the works tab to be built, since it reads m_werkenmodel. The selection is reached through
// a callback in the input and cannot be compared there, hence m_getoondWerk: going from one work
// to another leaves both the rows and heeftDoelen equal, yet must redraw.
void Sjabloonblad::werkWerkenBij() {
    WerkenlijstModel::Invoer invoer = werkeninvoer(*m_model);
    const WerkenlijstModel::Invoer& oud = m_werkenmodel->invoer();
    // Only a change the rows show redraws them (a redraw under a click would drop it).
    if (invoer.werken == oud.werken && invoer.heeftDoelen == oud.heeftDoelen &&
        m_getoondWerk == m_model->gekozenWerk())
        return;
    // Noted before the input is handed over, so an update set off by zetInvoer already finds the
    // selection as shown. The reference oud points into the works model and must not be read after
    // that call.
    m_getoondWerk = m_model->gekozenWerk();
    m_werkenmodel->zetInvoer(std::move(invoer));
}

void Sjabloonblad::werkEigenBij() {
    m_titel->setText(m_model->titel());
    m_omschrijving->setText(m_model->omschrijving());
    werkWerkenBij();
}

void Sjabloonblad::toonEigenPresentaties() {
    // Updates can come while the picker is open; the check on m_werkblad keeps them from opening a
    // second one.
    if (!m_werkblad && m_model->werkKiezen()) {
        // The teacher's own library: a borrowed work cannot travel with a template.
        m_werkblad = Werkkiezer::open(
            this, m_model->administratie(), std::nullopt, SjabloonbladModel::werkvraag, false,
            [m = m_model](const Werkkiezermodel::Keuze& keuze) { m->voegWerkToe(keuze.werk.id); });
        // A dialog emits finished on accepting as well as on cancelling, so the request is dropped
        // either way. Left on, it would open the picker again at a later update.
        connect(m_werkblad, &QDialog::finished, this, [this] { m_model->zetWerkKiezen(false); });
    }
}
