#include "Tarsendo/Toonmomenten/Repetitieblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Toonmomenten/Tijdvakkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Repetitieblad::Repetitieblad(Administratie& administratie, std::optional<Activiteit> bestaande,
                             std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                             QWidget* ouder)
    : QDialog(ouder)
    , m_model(new RepetitiebladModel(administratie, std::move(bestaande), std::move(toonmomentId),
                                     std::move(inplannen), belgischeKalender(), this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"repetitieblad"_s);
    setWindowTitle(m_model->titel());
    Platform::vasteBladmaat(this, 600, bladhoogte(Platform::beschikbareBladhoogte(), 480, 780));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(m_model->titel(), m_model->ondertitel());
    lagen->addWidget(m_kop);
    QScrollArea* rol = rolvlak();
    rol->setWidget(inhoud());
    lagen->addWidget(rol, 1);

    m_melding = tekstlabel({}, Letters::callout(), Palet::oranje(), true);
    m_melding->setObjectName(u"melding"_s);
    m_melding->setContentsMargins(20, 8, 20, 0);
    m_melding->hide();
    lagen->addWidget(m_melding);

    QList<QWidget*> links;
    if (!m_model->isNieuw()) {
        m_verwijder = new Pilknop(u"Verwijderen…"_s, {}, {.gevuld = true, .rood = true});
        m_verwijder->setObjectName(u"verwijderen"_s);
        links.append(m_verwijder);
        connect(m_verwijder, &QAbstractButton::clicked, this, [this] {
            if (std::optional<Verwijdering> vraag = m_model->verwijder())
                m_vraag->vraag(std::move(*vraag));
        });
    }
    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_bewaar = new Bladknop(m_model->bewaarknop(), true);
    m_bewaar->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet(links, {m_annuleer, m_bewaar}));
    Vraagkaart::standaardknop(this, m_bewaar);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_bewaar, &QAbstractButton::clicked, this, &Repetitieblad::bewaar);
    connect(m_model, &RepetitiebladModel::klaar, this, &QDialog::accept);

    connect(m_model, &RepetitiebladModel::gewijzigd, this, &Repetitieblad::werkBij);
    // Names and candidates follow the store while the sheet is open.
    for (auto signaal : {&Administratie::activiteitenGewijzigd, &Administratie::toonprogrammasGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::academiesGewijzigd})
        connect(&administratie, signaal, this, &Repetitieblad::werkBij);
    werkBij();
}

Repetitieblad* Repetitieblad::open(Administratie& administratie, std::optional<Activiteit> bestaande,
                                   std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                                   QWidget* ouder) {
    auto* blad = new Repetitieblad(administratie, std::move(bestaande), std::move(toonmomentId),
                                   std::move(inplannen), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->QDialog::open();
    return blad;
}

Repetitieblad* Repetitieblad::open(Administratie& administratie, const Repetitiekeuze& keuze,
                                   QWidget* ouder) {
    return open(administratie, keuze.repetitie, keuze.toonmomentId, keuze.inplannen, ouder);
}

QWidget* Repetitieblad::inhoud() {
    RepetitiebladModel* model = m_model;
    auto* vlak = new QWidget;
    Palet::legPapier(vlak);
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    auto* wat = new Deel(u"Wat"_s, u"pianokeys"_s);
    m_toonmoment = new Kiesveld(u"Voor"_s, {}, {}, false, false, true);
    m_toonmoment->setObjectName(u"voor"_s);
    wat->voegToe(m_toonmoment);
    connect(m_toonmoment, &Kiesveld::gekozen, model,
            [model](const QVariant& w) { model->zetToonmomentId(w.toString()); });
    kolom->addWidget(wat);

    auto* wanneer = new Deel(u"Wanneer"_s, u"calendar"_s);
    m_dag = new Datumveld(model->dag(), false);
    m_dag->setObjectName(u"dag"_s);
    wanneer->voegToe(new Formregel(u"Dag"_s, m_dag, false, true));
    connect(m_dag, &Datumveld::waardeGewijzigd, model, &RepetitiebladModel::zetDag);
    kolom->addWidget(wanneer);

    auto* waar = new Deel(u"Waar"_s, u"mappin.and.ellipse"_s);
    m_plaats = Tekstveld::kaalVeld(u"Bijvoorbeeld: zaal 2"_s);
    m_plaats->setObjectName(u"plaats"_s);
    m_plaats->setText(model->plaats());
    waar->voegToe(new Formregel(u"Plaats"_s, m_plaats, false, true));
    m_academie = new Kiesveld(u"Academie"_s, {}, {});
    m_academie->setObjectName(u"academie"_s);
    waar->voegToe(m_academie);
    m_waarlijn = new Balklijn;
    waar->voegToe(m_waarlijn);
    connect(m_plaats, &QLineEdit::textEdited, model, &RepetitiebladModel::zetPlaats);
    connect(m_academie, &Kiesveld::gekozen, model, [model](const QVariant& w) {
        model->zetAcademieId(w.isValid() ? std::optional(w.toString()) : std::nullopt);
    });
    kolom->addWidget(waar);

    Blokkaart* uren = Blokkaart::metKolom(8);
    m_uurknop = new Pilknop(u"Uur toevoegen"_s, u"plus"_s, {.gevuld = true});
    m_uurknop->setObjectName(u"uurToevoegen"_s);
    m_uurknop->setFont(Letters::callout());
    uren->kolom()->addWidget(new Kaartkop(u"Uren"_s, u"clock"_s, m_uurknop));
    m_hint = tekstlabel(RepetitiebladModel::leeghint, Letters::callout(), Palet::secundair(), true);
    m_hint->setObjectName(u"hint"_s);
    uren->kolom()->addWidget(m_hint);
    m_urenkolom = new QVBoxLayout;
    m_urenkolom->setContentsMargins(0, 0, 0, 0);
    m_urenkolom->setSpacing(8);
    uren->kolom()->addLayout(m_urenkolom);
    m_nietIngepland = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_nietIngepland->setObjectName(u"nietIngepland"_s);
    uren->kolom()->addWidget(m_nietIngepland);
    connect(m_uurknop, &QAbstractButton::clicked, model, &RepetitiebladModel::voegUurToe);
    kolom->addWidget(uren);

    Blokkaart* notitie = Blokkaart::metKolom(6);
    notitie->kolom()->addWidget(new Kaartkop(u"Notitie"_s, u"text.alignleft"_s));
    m_notitie = new QPlainTextEdit(model->notitie());
    m_notitie->setObjectName(u"notitie"_s);
    m_notitie->setPlaceholderText(u"Wie de pianist is, wat je meebrengt"_s);
    m_notitie->setFont(Letters::body());
    m_notitie->setFrameShape(QFrame::NoFrame);
    m_notitie->setTabChangesFocus(true);
    m_notitie->setStyleSheet(u"QPlainTextEdit { background: transparent; }"_s);
    notitie->kolom()->addWidget(m_notitie);
    notitie->kolom()->addWidget(
        tekstlabel(RepetitiebladModel::notitieuitleg, Letters::caption(), Palet::secundair(), true));
    connect(m_notitie, &QPlainTextEdit::textChanged, this, [this] {
        m_model->zetNotitie(m_notitie->toPlainText());
        pasNotitiehoogteAan();
    });
    pasNotitiehoogteAan();
    kolom->addWidget(notitie);
    kolom->addStretch(1);
    return vlak;
}

void Repetitieblad::pasNotitiehoogteAan() {
    // Grows from two lines to five, then scrolls.
    const int regels = qBound(2, m_notitie->document()->lineCount(), 5);
    const int marges = int(m_notitie->document()->documentMargin() * 2) + m_notitie->contentsMargins().top() +
                       m_notitie->contentsMargins().bottom();
    m_notitie->setFixedHeight(regels * m_notitie->fontMetrics().lineSpacing() + marges);
}

QList<Tijdvakkaart*> Repetitieblad::uurkaarten() const {
    QList<Tijdvakkaart*> kaarten;
    for (const Repetitieuur& uur : m_model->uren())
        if (Tijdvakkaart* kaart = m_kaarten.value(uur.id))
            kaarten.append(kaart);
    return kaarten;
}

void Repetitieblad::werkBij() {
    const RepetitiebladModel& m = *m_model;
    zetTekst(m_kop->ondertitel(), m.ondertitel());
    m_toonmoment->zetKeuzes(m.toonmomentkeuzes());
    m_toonmoment->zetSelectie(m.toonmomentId());
    m_dag->zetWaarde(m.dag());
    Tekstveld::zetTekst(m_plaats, m.plaats());
    m_academie->zetKeuzes(m.academiekeuzes());
    m_academie->zetSelectie(m.academieId() ? QVariant(*m.academieId()) : QVariant());
    m_academie->setVisible(m.toontAcademie());
    m_waarlijn->setVisible(!m.toontAcademie());
    m_hint->setVisible(m.uren().isEmpty());
    werkUrenBij();
    const std::optional<QString> nietIngepland = m.nietIngeplandTekst();
    m_nietIngepland->setText(nietIngepland.value_or(QString()));
    m_nietIngepland->setVisible(nietIngepland.has_value());
    m_melding->setText(m.melding().value_or(QString()));
    m_melding->setVisible(m.melding().has_value());
    m_bewaar->setEnabled(m.kanBewaren());
}

void Repetitieblad::werkUrenBij() {
    const QStringList over = m_model->ongeplaatst();
    QList<Tijdvakkaart::Deelnemer> keuzes;
    for (const QString& id : over)
        keuzes.append({id, m_model->naam(id)});
    QHash<QString, Tijdvakkaart*> gebleven;
    while (m_urenkolom->count() > 0)
        delete m_urenkolom->takeAt(0);
    for (const Repetitieuur& uur : m_model->uren()) {
        Tijdvakkaart* kaart = m_kaarten.take(uur.id);
        if (!kaart) {
            kaart = new Tijdvakkaart(uur.id, {u"Dit uur weghalen"_s, u"Uit dit uur halen"_s, u"Leerling"_s});
            const QString id = uur.id;
            RepetitiebladModel* model = m_model;
            connect(kaart, &Tijdvakkaart::beginGewijzigd, model,
                    [model, id](const QDateTime& t) { model->zetBegin(id, t); });
            connect(kaart, &Tijdvakkaart::eindeGewijzigd, model,
                    [model, id](const QDateTime& t) { model->zetEinde(id, t); });
            connect(kaart, &Tijdvakkaart::plaatsen, model,
                    [model, id](const QString& d) { model->plaatsIn(id, d); });
            connect(kaart, &Tijdvakkaart::weghalen, this, [this, id] {
                if (std::optional<Verwijdering> vraag = m_model->haalWeg(id))
                    m_vraag->vraag(std::move(*vraag));
            });
            connect(kaart, &Tijdvakkaart::uithalen, this,
                    [this, id](const QString& d) { m_vraag->vraag(m_model->haalUitUur(id, d)); });
        }
        QList<Tijdvakkaart::Deelnemer> chips;
        for (const QString& deelnemer : uur.inschrijvingIds)
            chips.append({deelnemer, m_model->naam(deelnemer)});
        kaart->toon(uur, RepetitiebladModel::aantaltekst(uur), chips, keuzes, m_model->menuleegtekst());
        m_urenkolom->addWidget(kaart);
        gebleven.insert(uur.id, kaart);
    }
    for (Tijdvakkaart* weg : std::as_const(m_kaarten)) {
        weg->hide();
        weg->deleteLater();
    }
    m_kaarten = gebleven;
}

void Repetitieblad::bewaar() {
    if (m_model->bewaar())
        accept();
}
