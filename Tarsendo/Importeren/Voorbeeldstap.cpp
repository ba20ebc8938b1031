// The preview of the pupil import sheet: the count tiles, the Id box and the rows of the open section.
#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Importeren/Importstappen.h"
#include "Tarsendo/Importeren/Importvak.h"
#include "Tarsendo/Importeren/Rijenlijst.h"

#include "Tarsendo/Onderdelen/Kerncijfer.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Sectie = ImportschermModel::Sectie;

// One count: the figure under its title, a subtitle in the tile's colour; ringed while its list is open.
class Teltegel : public QAbstractButton {
public:
    Teltegel(const QString& titel, qsizetype aantal, const QString& ondertitel, const QColor& kleur,
             bool open)
        : m_kleur(kleur), m_open(open) {
        setCursor(Qt::PointingHandCursor);
        auto* kolom = new QVBoxLayout(this);
        kolom->setContentsMargins(10, 8, 10, 8);
        kolom->setSpacing(1);
        auto* cijfer = new Kerncijfer(titel, QString::number(aantal));
        cijfer->setAttribute(Qt::WA_TransparentForMouseEvents);
        kolom->addWidget(cijfer);
        QColor zacht = kleur;
        zacht.setAlphaF(0.75);
        QLabel* onder = tekstlabel(ondertitel, Letters::caption(QFont::Medium), zacht);
        onder->setObjectName(u"ondertitel"_s);
        onder->setAttribute(Qt::WA_TransparentForMouseEvents);
        kolom->addWidget(onder);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor vlak = m_kleur;
        vlak.setAlphaF(isEnabled() ? 0.12 : 0.06);
        const QRectF vak = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setBrush(vlak);
        p.setPen(m_open ? QPen(m_kleur, 2) : Qt::NoPen);
        p.drawRoundedRect(vak, 8, 8);
    }

private:
    QColor m_kleur;
    bool m_open;
};

// The tiles in as many columns of at least 116 points as the width holds, 8 apart.
class Tegelraster : public QWidget {
public:
    explicit Tegelraster(QList<QWidget*> tegels) : m_tegels(std::move(tegels)) {
        setObjectName(u"tegels"_s);
        m_rooster = new QGridLayout(this);
        m_rooster->setContentsMargins(0, 2, 0, 2);
        m_rooster->setSpacing(8);
        for (QWidget* tegel : m_tegels)
            tegel->setParent(this);
        leg(1);
    }

    static int kolommenVoor(int breedte) { return std::max(1, (breedte + 8) / (116 + 8)); }

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override {
        QWidget::resizeEvent(gebeurtenis);
        leg(kolommenVoor(gebeurtenis->size().width()));
    }

private:
    void leg(int kolommen) {
        if (kolommen == m_kolommen)
            return;
        m_kolommen = kolommen;
        for (QWidget* tegel : m_tegels)
            m_rooster->removeWidget(tegel);
        for (int k = 0; k < m_rooster->columnCount(); ++k)
            m_rooster->setColumnStretch(k, 0);
        for (qsizetype i = 0; i < m_tegels.size(); ++i)
            m_rooster->addWidget(m_tegels.at(i), int(i) / kolommen, int(i) % kolommen);
        for (int k = 0; k < kolommen; ++k)
            m_rooster->setColumnStretch(k, 1);
    }

    QList<QWidget*> m_tegels;
    QGridLayout* m_rooster;
    int m_kolommen = 0;
};

QWidget* samenvatting(ImportschermModel& model) {
    const Leerlingimport::Resultaat& r = model.resultaat();
    if (r.isLeeg()) {
        QLabel* leeg =
            tekstlabel(u"Er viel niets uit deze lijst te lezen."_s, Letters::body(), Palet::secundair());
        leeg->setObjectName(u"leeg"_s);
        return new Importvak(std::nullopt, u"doc.text"_s, leeg);
    }
    QPointer<ImportschermModel> m(&model);
    QList<QWidget*> tegels;
    const auto tegel = [&](const QString& naam, const QString& titel, qsizetype aantal, const QString& onder,
                           const QColor& kleur, Sectie sectie, bool leeg) {
        auto* knop = new Teltegel(titel, aantal, onder, kleur, model.sectie() == sectie);
        knop->setObjectName(naam);
        knop->setEnabled(!leeg);
        QObject::connect(knop, &QAbstractButton::clicked, knop, [m, sectie] {
            if (m)
                m->kiesSectie(sectie);
        });
        tegels.append(knop);
    };
    if (r.heeftIdKolom)
        tegel(u"tegel:bijwerken"_s, u"Bij te werken"_s, r.bijwerkingen.size(), u"met Id"_s, Palet::accent(),
              Sectie::bijwerken, r.bijwerkingen.isEmpty());
    tegel(u"tegel:nieuw"_s, u"Aan te maken"_s, model.teMaken().size(), model.aanmaakondertitel(),
          Palet::groen(), Sectie::nieuw, r.nieuwe.isEmpty());
    tegel(u"tegel:dubbels"_s, u"Overgeslagen"_s, r.dubbels.size(), u"bestaat al of dubbel"_s, Palet::oranje(),
          Sectie::dubbels, r.dubbels.isEmpty());
    tegel(u"tegel:ongeldig"_s, u"Ongeldig"_s, r.ongeldig.size(), u"genegeerd"_s, Palet::rood(),
          Sectie::ongeldig, r.ongeldig.isEmpty());
    return new Importvak(std::nullopt, u"doc.text"_s, new Tegelraster(tegels),
                         u"Klik op een cijfer om te zien over welke rijen het gaat."_s);
}

QWidget* idvak(ImportschermModel& model) {
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    kolom->addWidget(
        tekstlabel(u"Dit bestand heeft een Id-kolom, dus die rijen werken bestaande leerlingen bij in "
                   u"plaats van er nieuwe aan te maken. Wat je uit het bestand weglaat blijft gewoon "
                   u"bestaan — er wordt nooit iets verwijderd."_s,
                   Letters::callout(), Palet::secundair(), true));
    if (!model.resultaat().nieuwe.isEmpty()) {
        auto* maak = new QCheckBox(u"Ook de rijen zonder Id aanmaken als nieuwe leerling"_s);
        maak->setObjectName(u"maakZonderId"_s);
        maak->setChecked(model.maakZonderId());
        QPointer<ImportschermModel> m(&model);
        QObject::connect(maak, &QCheckBox::toggled, maak, [m](bool aan) {
            if (m)
                m->zetMaakZonderId(aan);
        });
        kolom->addWidget(maak);
    }
    auto* vak = new Importvak(std::nullopt, u"doc.text"_s, inhoud);
    vak->setObjectName(u"idvak"_s);
    return vak;
}

QString naamOf(const Leerling& leerling) {
    const QString naam = leerling.volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

QWidget* sectielijst(ImportschermModel& model, Sectie sectie) {
    const Leerlingimport::Resultaat& r = model.resultaat();
    QString titel;
    QString symbool;
    Rijenlijst* lijst = nullptr;
    switch (sectie) {
    case Sectie::bijwerken:
        titel = u"Wordt bijgewerkt — "_s + QString::number(r.bijwerkingen.size());
        symbool = u"arrow.triangle.2.circlepath"_s;
        lijst = new Rijenlijst(r.bijwerkingen.size(), [&r](qsizetype i) {
            const Leerlingimport::Bijwerking& b = r.bijwerkingen.at(i);
            QStringList veranderingen;
            for (const Leerlingimport::Bijwerking::Verandering& v : b.veranderingen)
                veranderingen.append(v.veld + u": "_s + (v.van.isEmpty() ? u"leeg"_s : v.van) + u" → "_s +
                                     v.naar);
            return new VoorbeeldRij(naamOf(b.leerling), veranderingen.join(u" · "_s), b.waarschuwingen);
        });
        break;
    case Sectie::nieuw:
        titel =
            (model.teMaken().isEmpty() ? u"Wordt overgeslagen — geen Id — "_s : u"Wordt aangemaakt — "_s) +
            QString::number(r.nieuwe.size());
        symbool = u"person.badge.plus"_s;
        lijst = new Rijenlijst(r.nieuwe.size(), [&r](qsizetype i) {
            const Leerlingimport::Ingelezen& rij = r.nieuwe.at(i);
            return new VoorbeeldRij(naamOf(rij.leerling), rij.samenvatting(), rij.waarschuwingen);
        });
        break;
    case Sectie::dubbels:
        titel = u"Overgeslagen — "_s + QString::number(r.dubbels.size());
        symbool = u"arrow.uturn.right"_s;
        lijst = new Rijenlijst(r.dubbels.size(), [&r](qsizetype i) {
            const Leerlingimport::Overgeslagen& rij = r.dubbels.at(i);
            return new VoorbeeldRij(rij.omschrijving,
                                    u"Regel "_s + QString::number(rij.regelnummer) + u": "_s + rij.reden, {});
        });
        break;
    case Sectie::ongeldig:
        titel = u"Niet gelezen — "_s + QString::number(r.ongeldig.size());
        symbool = u"xmark.octagon"_s;
        lijst = new Rijenlijst(r.ongeldig.size(), [&r](qsizetype i) {
            const Leerlingimport::Overgeslagen& rij = r.ongeldig.at(i);
            return new VoorbeeldRij(u"Regel "_s + QString::number(rij.regelnummer), rij.reden,
                                    {rij.omschrijving});
        });
        break;
    }
    auto* vak = new Importvak(titel, symbool, lijst);
    vak->setObjectName(u"sectie"_s);
    return vak;
}

bool sectieHeeftRijen(const Leerlingimport::Resultaat& r, Sectie sectie) {
    switch (sectie) {
    case Sectie::bijwerken:
        return !r.bijwerkingen.isEmpty();
    case Sectie::nieuw:
        return !r.nieuwe.isEmpty();
    case Sectie::dubbels:
        return !r.dubbels.isEmpty();
    case Sectie::ongeldig:
        return !r.ongeldig.isEmpty();
    }
    return false;
}

} // namespace

QWidget* Importstappen::voorbeeld(ImportschermModel& model) {
    auto* stap = new QWidget;
    stap->setObjectName(u"voorbeeldstap"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    const Leerlingimport::Resultaat& r = model.resultaat();
    kolom->addWidget(samenvatting(model));
    if (r.heeftIdKolom)
        kolom->addWidget(idvak(model));
    if (!r.isLeeg() && r.bijwerkingen.isEmpty() && model.teMaken().isEmpty()) {
        QLabel* niets = tekstlabel(u"⚠ Er is niets te doen. Ga terug en pas je lijst aan."_s, Letters::body(),
                                   Palet::oranje(), true);
        niets->setObjectName(u"nietsTeDoen"_s);
        kolom->addWidget(niets);
    }
    if (const std::optional<QString> open = model.aanhalingstekenmelding()) {
        QLabel* melding = tekstlabel(u"⚠ "_s + *open, Letters::callout(), Palet::oranje(), true);
        melding->setObjectName(u"openAanhalingsteken"_s);
        kolom->addWidget(melding);
    }
    if (const std::optional<QString> wacht = model.laadmelding())
        kolom->addWidget(tekstlabel(u"⚠ "_s + *wacht, Letters::callout(), Palet::oranje(), true));
    if (const std::optional<QString> groot = model.grootBestandmelding())
        kolom->addWidget(tekstlabel(u"⚠ "_s + *groot, Letters::callout(), Palet::oranje(), true));
    if (model.sectie() && sectieHeeftRijen(r, *model.sectie()))
        kolom->addWidget(sectielijst(model, *model.sectie()));
    return stap;
}
