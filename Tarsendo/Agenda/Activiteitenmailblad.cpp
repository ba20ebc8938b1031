/*
 * Lays out the mail sheet once and leaves all state to the model. Ticks, the academy filter, the
 * message and the buttons write to the model; its `gewijzigd` signal goes to `planBijwerken`, and
 * `werkBij` copies the model's state back into the widgets. The rows are rebuilt at each such
 * update, while the rest of the sheet stays in place. Sending goes through the model as well, both
 * from the button and from the Return key.
 */
#include "Tarsendo/Agenda/Activiteitenmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Uses the administration's own clock and the system calendar; the other constructor takes both
// from the caller.
Activiteitenmailblad::Activiteitenmailblad(Administratie& administratie, QWidget* ouder)
    : Activiteitenmailblad(administratie, administratie.klok(), Kalender::vanHetSysteem(), ouder) {}

Activiteitenmailblad::Activiteitenmailblad(Administratie& administratie, const Klok& klok, Kalender kalender,
                                           QWidget* ouder)
    : Gezinnenmailblad(u"activiteitenmailblad"_s, ActiviteitenmailbladModel::titel, breedte, vloer, ouder) {
    // The sheet is the model's parent and so owns it. The callback lets the model close the sheet
    // as accepted without knowing the dialog.
    m_model = new ActiviteitenmailbladModel(
        administratie, klok, std::move(kalender), [this] { accept(); }, this);
    // A local pointer, so that the handlers below can capture the model alone instead of the whole
    // sheet.
    ActiviteitenmailbladModel* model = m_model;

    QVBoxLayout* kolom =
        bouwKop(new Bladkop(ActiviteitenmailbladModel::titel, ActiviteitenmailbladModel::ondertitel));

    // What goes along.
    Blokkaart* wat = Blokkaart::metKolom(8);
    wat->setObjectName(u"watErMeegaat"_s);
    auto* knoppen = new QWidget;
    auto* knoprij = new QHBoxLayout(knoppen);
    knoprij->setContentsMargins(0, 0, 0, 0);
    knoprij->setSpacing(6);
    m_filter = new Academiefilter(&administratie, std::nullopt);
    m_filter->setObjectName(u"academiefilter"_s);
    knoprij->addWidget(m_filter);
    auto* alles = new Pilknop(u"Alles"_s, {}, {true, false, false});
    alles->setObjectName(u"alles"_s);
    knoprij->addWidget(alles);
    auto* niets = new Pilknop(u"Niets"_s, {}, {true, false, false});
    niets->setObjectName(u"niets"_s);
    knoprij->addWidget(niets);
    wat->kolom()->addWidget(new Kaartkop(u"Wat er meegaat"_s, u"calendar"_s, knoppen));
    // Stays empty here; `werkBij` fills it and empties it again at every update.
    m_rijen = new QVBoxLayout;
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(0);
    wat->kolom()->addLayout(m_rijen);
    kolom->addWidget(wat);

    // A word on top.
    kolom->addWidget(woordje(u"Wat leerlingen en ouders nog moeten weten — optioneel"_s,
                             u"Komt bovenaan elke mail, boven de activiteiten."_s, true,
                             [model](const QString& bericht) { model->zetBericht(bericht); }));

    // What each family gets, and that the send outlives the sheet.
    auto* uitleg = new QVBoxLayout;
    uitleg->setContentsMargins(0, 0, 0, 0);
    uitleg->setSpacing(8);
    // This text, the departure line and the caption of the send button are read once, while
    // building. `werkBij` does not renew them, so a text that has to follow the model's changes
    // belongs there.
    QLabel* wie = tekstlabel(model->uitlegtekst(), Letters::caption(), Palet::tertiair(), true);
    wie->setObjectName(u"uitleg"_s);
    uitleg->addWidget(wie);
    QWidget* vertrek =
        symboolregel(u"info.circle"_s, model->vertrektekst(), Letters::caption(), Palet::secundair());
    vertrek->setObjectName(u"vertrek"_s);
    uitleg->addWidget(vertrek);
    kolom->addLayout(uitleg);
    kolom->addStretch(1);

    // One line: the longest reads "999 gezinnen krijgen een mail (9999 adressen)." and fits.
    m_telregel = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_telregel->setObjectName(u"telregel"_s);
    m_telregel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_verstuur = new Bladknop(Verzendwoorden::verstuurknop(model->administratie().wachtreden()), true);
    m_verstuur->setObjectName(u"verstuur"_s);
    layout()->addWidget(new Bladvoet({m_telregel}, {m_verstuur}));

    // The model is the context object of these connections, so they end when it is destroyed.
    connect(m_filter, &Academiefilter::academieGekozen, model,
            [model](const std::optional<QString>& id) { model->zetAcademie(id); });
    connect(alles, &QAbstractButton::clicked, model, &ActiviteitenmailbladModel::alles);
    connect(niets, &QAbstractButton::clicked, model, &ActiviteitenmailbladModel::niets);
    connect(m_verstuur, &QAbstractButton::clicked, model, [model] { model->verstuur(); });
    // Goes through `planBijwerken` and not straight to `werkBij`, which replaces the rows: a
    // direct call during a tick could clear away the very checkbox that is still sending its
    // signal.
    connect(model, &ActiviteitenmailbladModel::gewijzigd, this, &Activiteitenmailblad::planBijwerken);
    // The first fill has to come last, because `werkBij` uses the filter, the row layout, the
    // count line and the send button.
    werkBij();
}

void Activiteitenmailblad::begin() {
    m_model->begin();
}

// Return sends, as the sheet's default button, when there is someone to send to; in the message it
// starts a new line.
void Activiteitenmailblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Both Return and the Enter key of the numeric pad count.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        if (m_model->kanVersturen())
            m_model->verstuur();
        // The key stops here even when nothing can be sent; passed on, `QDialog` could click a
        // default button of its own choosing. Other keys do go on, so Escape still closes the
        // sheet.
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

// Brings the widgets in line with the model. It may run any number of times, since the old rows go
// first and the other widgets are only given new values.
void Activiteitenmailblad::werkBij() {
    ActiviteitenmailbladModel* model = m_model;
    Lagen::leeg(m_rijen);
    const QList<ActiviteitenmailbladModel::Rij> rijen = model->rijen();
    if (rijen.isEmpty()) {
        m_rijen->addWidget(leegregel(ActiviteitenmailbladModel::leeg, u"leeg"_s));
    } else {
        auto* lijst = new QVBoxLayout;
        // The negative side margins let the rows reach 11 pixels past the column on the left and
        // right.
        lijst->setContentsMargins(-11, 0, -11, 0);
        lijst->setSpacing(0);
        bool eerste = true;
        for (const ActiviteitenmailbladModel::Rij& rij : rijen) {
            // The checkbox has no text of its own, so the accessible name below carries the title
            // for screen readers.
            auto* vink = new QCheckBox;
            vink->setObjectName(u"meesturen-"_s + rij.id);
            // Set before `toggled` is connected: otherwise filling in a ticked row would count as
            // a choice of the user and write back to the model.
            vink->setChecked(rij.meesturen);
            vink->setAccessibleName(platteTip(rij.titel + u" meesturen"_s));
            // The handler keeps its own copy of the id, as the list of rows ends with this call.
            // The id, unlike a row number, stays right when the rows change.
            const QString id = rij.id;
            connect(vink, &QCheckBox::toggled, model,
                    [model, id](bool aan) { model->zetMeesturen(id, aan); });
            auto* regel = rekbaar(
                new Tabelrij(ingekort(rij.titel), ingekort(rij.ondertitel), std::nullopt, eerste, vink));
            regel->setObjectName(u"activiteit-"_s + rij.id);
            lijst->addWidget(regel);
            eerste = false;
        }
        m_rijen->addLayout(lijst);
    }
    // The filter is touched only when it differs from the model, so a choice just made in the
    // filter itself is not set a second time.
    if (m_filter->academieId() != model->academie())
        m_filter->zetAcademieId(model->academie());
    zetBericht(model->bericht());
    zetTekst(m_telregel, model->telregel());
    // The same condition guards the Return key, so key and button allow sending at the same
    // moments.
    m_verstuur->setEnabled(model->kanVersturen());
}
