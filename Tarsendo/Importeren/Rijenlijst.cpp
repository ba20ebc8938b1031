#include "Tarsendo/Importeren/Rijenlijst.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

Rijenlijst::Rijenlijst(qsizetype aantal, const std::function<QWidget*(qsizetype i)>& maak, QWidget* ouder)
    : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    m_getoond = std::min(aantal, ImportschermModel::lijstgrens);
    for (qsizetype i = 0; i < m_getoond; ++i) {
        if (i > 0)
            kolom->addWidget(new Balklijn);
        auto* omhulsel = new QWidget;
        auto* lagen = new QVBoxLayout(omhulsel);
        lagen->setContentsMargins(0, 5, 0, 5);
        lagen->addWidget(maak(i));
        kolom->addWidget(omhulsel);
    }
    if (aantal > m_getoond) {
        QLabel* rest = tekstlabel(u"… en nog "_s + QString::number(aantal - m_getoond), Letters::caption(),
                                  Palet::secundair());
        rest->setObjectName(u"rest"_s);
        kolom->addWidget(rest);
    }
}

VoorbeeldRij::VoorbeeldRij(const QString& titel, const QString& ondertitel, const QStringList& opmerkingen,
                           QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"voorbeeldrij"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 1, 0, 1);
    kolom->setSpacing(2);
    QLabel* kop = tekstlabel(titel, Letters::body(), Palet::primair());
    kop->setObjectName(u"titel"_s);
    kop->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kolom->addWidget(kop);
    if (!ondertitel.isEmpty()) {
        QLabel* onder = tekstlabel(ondertitel, Letters::caption(), Palet::secundair(), true);
        onder->setObjectName(u"ondertitel"_s);
        kolom->addWidget(onder);
    }
    for (const QString& opmerking : opmerkingen)
        kolom->addWidget(tekstlabel(u"⚠ "_s + opmerking, Letters::caption(), Palet::oranje(), true));
}

NietMeeRij::NietMeeRij(const ImportschermModel::NietMee& rij, QWidget* ouder) : QWidget(ouder) {
    using Soort = ImportschermModel::NietMee::Soort;
    setObjectName(u"nietmeerij"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 1, 0, 1);
    kolom->setSpacing(2);
    auto* kop = new QHBoxLayout;
    kop->setSpacing(6);
    const QString nummer = QString::number(rij.regelnummer);
    QLabel* naam =
        tekstlabel(rij.naam.isEmpty() ? u"Regel "_s + nummer : rij.naam, Letters::body(), Palet::primair());
    naam->setObjectName(u"naam"_s);
    // As wide as it is, but a long name gives way to the pill and the row number.
    naam->setMinimumWidth(1);
    kop->addWidget(naam);
    const Status pil = rij.soort == Soort::dubbel     ? Status{u"dubbel"_s, Palet::oranje()}
                       : rij.soort == Soort::ongeldig ? Status{u"ongeldig"_s, Palet::rood()}
                                                      : Status{u"geen Id"_s, Palet::grijs()};
    kop->addWidget(new Statuspil(pil.tekst, pil.kleur));
    kop->addStretch(1);
    kop->addWidget(tekstlabel(u"regel "_s + nummer,
                              Letters::stijl(Letters::Stijl::caption, QFont::Normal, true),
                              Palet::tertiair()));
    kolom->addLayout(kop);
    QLabel* reden = tekstlabel(rij.reden, Letters::caption(), Palet::secundair(), true);
    reden->setObjectName(u"reden"_s);
    kolom->addWidget(reden);
    QStringList gevuld;
    for (const QString& cel : rij.cellen)
        if (!cel.isEmpty())
            gevuld.append(cel);
    if (!gevuld.isEmpty()) {
        QLabel* cellen = tekstlabel(gevuld.join(u" · "_s), Letters::caption2(), Palet::tertiair());
        cellen->setObjectName(u"cellen"_s);
        cellen->setToolTip(ingekort(rij.cellen.join(u" · "_s)));
        cellen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        kolom->addWidget(cellen);
    }
}
