#include "Tarsendo/Lesmail/Roostermailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"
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
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout* kolomlagen(int tussenruimte) {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(tussenruimte);
    return lagen;
}

// A line with a small symbol in front, wrapping.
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

// A row whose title and subtitle wrap, so a long name or address never widens the sheet.
Tabelrij* rekbaar(Tabelrij* rij) {
    for (QLabel* label : rij->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    return rij;
}

void naarKlembord(const QString& tekst) {
    QClipboard* klembord = QGuiApplication::clipboard();
    klembord->clear();
    klembord->setText(tekst);
}

} // namespace

Roostermailblad::Roostermailblad(Administratie& administratie, QWidget* ouder) : QDialog(ouder) {
    setObjectName(u"roostermailblad"_s);
    setWindowTitle(RoostermailbladModel::titel);
    Platform::vasteBladmaat(this, breedte, std::nullopt);
    Platform::vastHoogtebereik(this, vloer, dak(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    m_model = new RoostermailbladModel(
        administratie, [this] { accept(); }, naarKlembord, this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(RoostermailbladModel::titel, m_model->ondertitel() + u' ');
    lagen->addWidget(Sluitkruis::metKop(m_kop, [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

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
    Blokkaart* woordje = Blokkaart::metKolom(10);
    woordje->setObjectName(u"woordje"_s);
    woordje->kolom()->addWidget(new Kaartkop(u"Een woordje erbij"_s, u"text.alignleft"_s));
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(u"Wanneer de lessen beginnen, waar je moet zijn de eerste week, wat je "
                                  u"meebrengt — optioneel"_s);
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
    woordje->kolom()->addWidget(tekstlabel(u"Komt bovenaan de mail, boven het rooster."_s, Letters::caption(),
                                           Palet::tertiair(), true));
    inhoudkolom->addWidget(woordje);

    // To whom.
    Blokkaart* naar = Blokkaart::metKolom(8);
    naar->setObjectName(u"naarWie"_s);
    auto* knoppen = new QWidget;
    auto* knoprij = new QHBoxLayout(knoppen);
    knoprij->setContentsMargins(0, 0, 0, 0);
    knoprij->setSpacing(6);
    RoostermailbladModel* model = m_model;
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
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    connect(m_academie, &QComboBox::activated, model,
            [this, model](int plaats) { model->zetAcademieId(m_academie->itemData(plaats).toString()); });
    connect(m_bericht, &QPlainTextEdit::textChanged, model,
            [this, model] { model->zetBericht(m_bericht->toPlainText()); });
    connect(model, &RoostermailbladModel::gewijzigd, this, &Roostermailblad::planBijwerken);
    werkBij();
}

int Roostermailblad::dak(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(680), 360, 760);
}

void Roostermailblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    m_model->begin();
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Roostermailblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Roostermailblad::werkBij, Qt::QueuedConnection);
}

void Roostermailblad::werkBij() {
    m_gepland = false;
    if (QLabel* onder = m_kop->ondertitel())
        zetTekst(onder, m_model->ondertitel());
    bouwAcademies();
    const bool zonder = m_model->academieId().isEmpty();
    m_geenAcademie->setVisible(zonder);
    m_inhoud->setVisible(!zonder);
    if (zonder)
        return;
    if (m_bericht->toPlainText() != m_model->bericht())
        m_bericht->setPlainText(m_model->bericht());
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
        QLabel* leeg =
            tekstlabel(RoostermailbladModel::geenLeerlingen, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"geenLeerlingen"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_naar->addWidget(leeg);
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
    auto* verstuur = new Pilknop(u"Verstuur"_s, u"paperplane"_s, {true, false, true});
    verstuur->setObjectName(u"verstuur"_s);
    verstuur->setToolTip(u"Verstuurt één mail met alle adressen in bcc"_s);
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
