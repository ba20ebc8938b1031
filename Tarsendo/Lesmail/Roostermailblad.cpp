#include "Tarsendo/Lesmail/Roostermailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"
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
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout* kolomlagen(int tussenruimte) {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(tussenruimte);
    return lagen;
}

void naarKlembord(const QString& tekst) {
    QClipboard* klembord = QGuiApplication::clipboard();
    klembord->clear();
    klembord->setText(tekst);
}

} // namespace

Roostermailblad::Roostermailblad(Administratie& administratie, QWidget* ouder)
    : Gezinnenmailblad(u"roostermailblad"_s, RoostermailbladModel::titel, breedte, vloer, ouder) {
    m_model = new RoostermailbladModel(
        administratie, [this] { accept(); }, naarKlembord, this);

    RoostermailbladModel* model = m_model;
    m_kop = new Bladkop(RoostermailbladModel::titel, m_model->ondertitel() + u' ');
    QVBoxLayout* kolom = bouwKop(m_kop);

    // Which academy, only when there is a choice.
    Blokkaart* academies = Blokkaart::metKolom(6);
    m_academiesectie = academies;
    academies->setObjectName(u"academiesectie"_s);
    academies->kolom()->addWidget(new Kaartkop(u"Van welke academie"_s, u"building.2"_s));
    m_academie = new QComboBox;
    m_academie->setObjectName(u"academie"_s);
    academies->kolom()->addWidget(new Formregel(u"Academie"_s, m_academie, false, true));
    academies->kolom()->addWidget(tekstlabel(
        u"Het rooster gaat per school de deur uit: de afzender hangt eraan, en een ouder van de ene "
        u"school heeft het rooster van de andere niet nodig."_s,
        Letters::caption(), Palet::tertiair(), true));
    kolom->addWidget(academies);

    auto* geen = tekstlabel(RoostermailbladModel::geenAcademie, Letters::body(), Palet::tertiair(), true);
    geen->setObjectName(u"geenAcademie"_s);
    m_geenAcademie = new Blokkaart(geen);
    kolom->addWidget(m_geenAcademie);

    m_inhoud = new QWidget;
    auto* inhoudkolom = kolomlagen(14);
    m_inhoud->setLayout(inhoudkolom);

    // A word on top.
    inhoudkolom->addWidget(woordje(u"Wanneer de lessen beginnen, waar je moet zijn de eerste week, wat je "
                                   u"meebrengt — optioneel"_s,
                                   u"Komt bovenaan de mail, boven het rooster."_s, false,
                                   [model](const QString& bericht) { model->zetBericht(bericht); }));

    // To whom.
    Blokkaart* naar = Blokkaart::metKolom(8);
    naar->setObjectName(u"naarWie"_s);
    auto* knoppen = new QWidget;
    auto* knoprij = new QHBoxLayout(knoppen);
    knoprij->setContentsMargins(0, 0, 0, 0);
    knoprij->setSpacing(6);
    const auto knop = [&](const QString& tekst, const QString& naam, void (RoostermailbladModel::*doe)()) {
        auto* k = new Pilknop(tekst, {}, {true, false, false});
        k->setObjectName(naam);
        connect(k, &QAbstractButton::clicked, model, doe);
        knoprij->addWidget(k);
        return k;
    };
    knop(u"Alles aan"_s, u"allesAan"_s, &RoostermailbladModel::allesAan);
    knop(u"Alles uit"_s, u"allesUit"_s, &RoostermailbladModel::allesUit);
    knop(u"Terug naar de fiches"_s, u"terugNaarDeFiches"_s, &RoostermailbladModel::terugNaarDeFiches)
        ->setToolTip(u"Zet weer aan wat er op de fiche van elke leerling bij “mailen” aanstaat"_s);
    naar->kolom()->addWidget(new Kaartkop(u"Naar wie"_s, u"person.2"_s, knoppen));
    m_naar = kolomlagen(8);
    naar->kolom()->addLayout(m_naar);
    naar->kolom()->addWidget(
        symboolregel(u"eye"_s,
                     u"Iedereen staat in bcc, dus niemand ziet de adressen van de anderen. Het rooster in de "
                     u"mail draagt wél "
                     u"namen en uren: iedereen leest dus wanneer de anderen les hebben."_s,
                     Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair()));
    inhoudkolom->addWidget(naar);

    // How it leaves.
    Blokkaart* deur = Blokkaart::metKolom(10);
    deur->setObjectName(u"deur"_s);
    deur->kolom()->addWidget(new Kaartkop(u"Zo gaat ze de deur uit"_s, u"envelope"_s));
    m_deur = kolomlagen(10);
    deur->kolom()->addLayout(m_deur);
    inhoudkolom->addWidget(deur);

    kolom->addWidget(m_inhoud);
    kolom->addStretch(1);

    connect(m_academie, &QComboBox::activated, model,
            [this, model](int plaats) { model->zetAcademieId(m_academie->itemData(plaats).toString()); });
    connect(model, &RoostermailbladModel::gewijzigd, this, &Roostermailblad::planBijwerken);
    werkBij();
}

void Roostermailblad::begin() {
    m_model->begin();
}

void Roostermailblad::werkBij() {
    if (QLabel* onder = m_kop->ondertitel())
        zetTekst(onder, m_model->ondertitel());
    bouwAcademies();
    const bool zonder = m_model->academieId().isEmpty();
    m_geenAcademie->setVisible(zonder);
    m_inhoud->setVisible(!zonder);
    if (zonder)
        return;
    zetBericht(m_model->bericht());
    bouwNaar();
    bouwDeur();
}

void Roostermailblad::bouwAcademies() {
    m_academiesectie->setVisible(m_model->toontAcademiekeuze());
    const QSignalBlocker stil(m_academie);
    m_academie->clear();
    for (const Academie& academie : m_model->administratie().academies())
        m_academie->addItem(ingekort(academie.naam), academie.id);
    m_academie->setCurrentIndex(m_academie->findData(m_model->academieId()));
}

void Roostermailblad::bouwNaar() {
    Lagen::leeg(m_naar);
    RoostermailbladModel* model = m_model;
    const QList<Roosterdeelnemer> deelnemers = model->deelnemers();
    if (deelnemers.isEmpty()) {
        m_naar->addWidget(leegregel(RoostermailbladModel::geenLeerlingen, u"geenLeerlingen"_s));
        return;
    }
    auto* rijen = new QVBoxLayout;
    rijen->setContentsMargins(-11, 0, -11, 0);
    rijen->setSpacing(0);
    bool eerste = true;
    const QFont klein = Letters::vasteBreedte(Letters::Stijl::caption);
    for (const Roosterdeelnemer& deelnemer : deelnemers) {
        QWidget* rechts = nullptr;
        if (deelnemer.heeftAdres()) {
            rechts = new QWidget;
            auto* vinkjes = new QVBoxLayout(rechts);
            vinkjes->setContentsMargins(0, 0, 0, 0);
            vinkjes->setSpacing(2);
            for (const Contactgegeven& contact : deelnemer.adressen) {
                auto* vink = new QCheckBox(menutekst(ingekort(contact.weergavetekst())));
                vink->setObjectName(u"adres-"_s + contact.id);
                vink->setFont(klein);
                vink->setChecked(model->isGekozen(contact.id));
                vink->setAccessibleName(deelnemer.naam + u", mailen naar "_s + contact.weergavetekst());
                const QString id = contact.id;
                connect(vink, &QCheckBox::toggled, model,
                        [model, id](bool aan) { model->zetGekozen(id, aan); });
                vinkjes->addWidget(vink, 0, Qt::AlignLeft);
            }
        } else {
            rechts = tekstlabel(u"geen e-mailadres"_s, Letters::caption(), Palet::oranje());
        }
        std::optional<Status> status;
        if (!deelnemer.heeftLesmoment())
            status = Status{u"nog geen lesmoment"_s, Palet::oranje()};
        auto* rij = rekbaar(new Tabelrij(ingekort(deelnemer.naam), ingekort(deelnemer.momenttekst()), status,
                                         eerste, rechts));
        rij->setObjectName(u"deelnemer-"_s + deelnemer.id);
        rijen->addWidget(rij);
        eerste = false;
    }
    m_naar->addLayout(rijen);
    QLabel* tel = tekstlabel(model->telregel(), klein, Palet::tertiair(), true);
    tel->setObjectName(u"telregel"_s);
    m_naar->addWidget(tel);
}

void Roostermailblad::bouwDeur() {
    Lagen::leeg(m_deur);
    RoostermailbladModel* model = m_model;
    const Roostermail mail = model->mail();
    const bool regels = mail.heeftRegels();
    auto* vak = new Mailvoorbeeldvak(Mailvoorbeeldvak::Hoeken::recht, regels);
    zetTekst(vak->onderwerp(), mail.onderwerp());
    // The whole timetable: a long one must not be cut off.
    zetTekst(vak->tekst(), regels ? mail.tekst() : RoostermailbladModel::niemandInRooster,
             std::numeric_limits<qsizetype>::max());
    m_deur->addWidget(vak);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    const std::optional<QString> wachtreden = model->administratie().wachtreden();
    auto* verstuur =
        new Pilknop(Verzendwoorden::verstuurknop(wachtreden), u"paperplane"_s, {true, false, true});
    verstuur->setObjectName(u"verstuur"_s);
    verstuur->setToolTip(wachtreden ? Verzendwoorden::verstuurhulp(u"met alle adressen in bcc"_s, wachtreden)
                                    : u"Verstuurt één mail met alle adressen in bcc"_s);
    verstuur->setEnabled(model->kanVersturen());
    connect(verstuur, &QAbstractButton::clicked, model, [model] { model->verstuur(); });
    rij->addWidget(verstuur);
    rij->addStretch(1);
    rij->addSpacing(12);
    using Kopie = RoostermailbladModel::Kopie;
    auto* kopieerTekst =
        new Pilknop(model->gekopieerd() == Kopie::tekst ? u"Gekopieerd"_s : u"Kopieer de tekst"_s, {},
                    {true, false, false});
    kopieerTekst->setObjectName(u"kopieerTekst"_s);
    kopieerTekst->setEnabled(model->kanTekstKopieren());
    connect(kopieerTekst, &QAbstractButton::clicked, model, &RoostermailbladModel::kopieerTekst);
    rij->addWidget(kopieerTekst);
    auto* kopieerAdressen =
        new Pilknop(model->gekopieerd() == Kopie::adressen ? u"Gekopieerd"_s : u"Kopieer de adressen"_s, {},
                    {true, false, false});
    kopieerAdressen->setObjectName(u"kopieerAdressen"_s);
    kopieerAdressen->setToolTip(u"Om ze zelf in het bcc-veld van je mailprogramma te plakken"_s);
    kopieerAdressen->setEnabled(model->kanAdressenKopieren());
    connect(kopieerAdressen, &QAbstractButton::clicked, model, &RoostermailbladModel::kopieerAdressen);
    rij->addWidget(kopieerAdressen);
    m_deur->addLayout(rij);
    if (model->gekozenAdressen().isEmpty()) {
        QLabel* hint = tekstlabel(RoostermailbladModel::vinkAan,
                                  Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair(), true);
        hint->setObjectName(u"vinkAan"_s);
        m_deur->addWidget(hint);
    } else if (const std::optional<QString> fout = model->adresfout()) {
        QLabel* weigering = tekstlabel(*fout, Letters::caption(), Palet::oranje(), true);
        weigering->setObjectName(u"adresfout"_s);
        m_deur->addWidget(weigering);
    }
    QLabel* afzender = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    zetTekst(afzender, model->afzenderregel(), alineagrens);
    afzender->setObjectName(u"afzender"_s);
    m_deur->addWidget(afzender);
}
