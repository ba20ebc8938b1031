#include "Tarsendo/Agenda/Activiteitenmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A wrapping line with a small symbol in front.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters,
                      const QColor& kleur) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(symbool, kleur, 12, regel->devicePixelRatioF()));
    rij->addWidget(teken, 0, Qt::AlignTop);
    rij->addWidget(tekstlabel(tekst, letters, kleur, true), 1);
    return regel;
}

} // namespace

Activiteitenmailblad::Activiteitenmailblad(Administratie& administratie, QWidget* ouder)
    : Activiteitenmailblad(administratie, administratie.klok(), Kalender::vanHetSysteem(), ouder) {}

Activiteitenmailblad::Activiteitenmailblad(Administratie& administratie, const Klok& klok, Kalender kalender,
                                           QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"activiteitenmailblad"_s);
    setWindowTitle(ActiviteitenmailbladModel::titel);
    Platform::vasteBladmaat(this, breedte, std::nullopt);
    Platform::vastHoogtebereik(this, vloer, dak(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    m_model = new ActiviteitenmailbladModel(
        administratie, klok, std::move(kalender), [this] { accept(); }, this);
    ActiviteitenmailbladModel* model = m_model;

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new Bladkop(ActiviteitenmailbladModel::titel, ActiviteitenmailbladModel::ondertitel);
    lagen->addWidget(Sluitkruis::metKop(kop, [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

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
    m_rijen = new QVBoxLayout;
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(0);
    wat->kolom()->addLayout(m_rijen);
    kolom->addWidget(wat);

    // A word on top.
    Blokkaart* woordje = Blokkaart::metKolom(10);
    woordje->setObjectName(u"woordje"_s);
    woordje->kolom()->addWidget(new Kaartkop(u"Een woordje erbij"_s, u"text.alignleft"_s));
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setFrameShape(QFrame::NoFrame);
    m_bericht->setPlaceholderText(u"Wat leerlingen en ouders nog moeten weten — optioneel"_s);
    m_bericht->setFont(Letters::body());
    // Grows with what is typed, from three lines to eight.
    const int regel = m_bericht->fontMetrics().lineSpacing();
    const auto pasAan = [this, regel] {
        const int lijnen = std::clamp(int(m_bericht->document()->size().height()), 3, 8);
        m_bericht->setFixedHeight(lijnen * regel + 12);
    };
    pasAan();
    connect(m_bericht, &QPlainTextEdit::textChanged, this, pasAan);
    woordje->kolom()->addWidget(m_bericht);
    woordje->kolom()->addWidget(tekstlabel(u"Komt bovenaan elke mail, boven de activiteiten."_s,
                                           Letters::caption(), Palet::tertiair(), true));
    kolom->addWidget(woordje);

    // What each family gets, and that the send outlives the sheet.
    auto* uitleg = new QVBoxLayout;
    uitleg->setContentsMargins(0, 0, 0, 0);
    uitleg->setSpacing(8);
    uitleg->addWidget(tekstlabel(Activiteitenmailblad::uitleg, Letters::caption(), Palet::tertiair(), true));
    uitleg->addWidget(symboolregel(u"info.circle"_s, vertrek, Letters::caption(), Palet::secundair()));
    kolom->addLayout(uitleg);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    // One line: the longest reads "999 gezinnen krijgen een mail (9999 adressen)." and fits.
    m_telregel = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_telregel->setObjectName(u"telregel"_s);
    m_telregel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_verstuur = new Bladknop(u"Verstuur"_s, true);
    m_verstuur->setObjectName(u"verstuur"_s);
    lagen->addWidget(new Bladvoet({m_telregel}, {m_verstuur}));

    connect(m_filter, &Academiefilter::academieGekozen, model,
            [model](const std::optional<QString>& id) { model->zetAcademie(id); });
    connect(alles, &QAbstractButton::clicked, model, &ActiviteitenmailbladModel::alles);
    connect(niets, &QAbstractButton::clicked, model, &ActiviteitenmailbladModel::niets);
    connect(m_bericht, &QPlainTextEdit::textChanged, model,
            [this, model] { model->zetBericht(m_bericht->toPlainText()); });
    connect(m_verstuur, &QAbstractButton::clicked, model, [model] { model->verstuur(); });
    connect(model, &ActiviteitenmailbladModel::gewijzigd, this, &Activiteitenmailblad::planBijwerken);
    werkBij();
}

int Activiteitenmailblad::dak(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(680), 360, 760);
}

void Activiteitenmailblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    m_model->begin();
}

// Return sends, as the sheet's default button, when there is someone to send to; in the message it
// starts a new line.
void Activiteitenmailblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        if (m_model->kanVersturen())
            m_model->verstuur();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Activiteitenmailblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Activiteitenmailblad::werkBij, Qt::QueuedConnection);
}

void Activiteitenmailblad::werkBij() {
    m_gepland = false;
    ActiviteitenmailbladModel* model = m_model;
    Lagen::leeg(m_rijen);
    const QList<ActiviteitenmailbladModel::Rij> rijen = model->rijen();
    if (rijen.isEmpty()) {
        QLabel* leeg =
            tekstlabel(ActiviteitenmailbladModel::leeg, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"leeg"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_rijen->addWidget(leeg);
    } else {
        auto* lijst = new QVBoxLayout;
        lijst->setContentsMargins(-11, 0, -11, 0);
        lijst->setSpacing(0);
        bool eerste = true;
        for (const ActiviteitenmailbladModel::Rij& rij : rijen) {
            auto* vink = new QCheckBox;
            vink->setObjectName(u"meesturen-"_s + rij.id);
            vink->setChecked(rij.meesturen);
            vink->setAccessibleName(platteTip(rij.titel + u" meesturen"_s));
            const QString id = rij.id;
            connect(vink, &QCheckBox::toggled, model,
                    [model, id](bool aan) { model->zetMeesturen(id, aan); });
            auto* regel =
                new Tabelrij(ingekort(rij.titel), ingekort(rij.ondertitel), std::nullopt, eerste, vink);
            regel->setObjectName(u"activiteit-"_s + rij.id);
            for (QLabel* label : regel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                label->setWordWrap(true);
            lijst->addWidget(regel);
            eerste = false;
        }
        m_rijen->addLayout(lijst);
    }
    if (m_filter->academieId() != model->academie())
        m_filter->zetAcademieId(model->academie());
    if (m_bericht->toPlainText() != model->bericht())
        m_bericht->setPlainText(model->bericht());
    zetTekst(m_telregel, model->telregel());
    m_verstuur->setEnabled(model->kanVersturen());
}
