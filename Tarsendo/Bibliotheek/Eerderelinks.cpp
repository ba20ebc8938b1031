/*
 * Rebuilds a list of earlier links from scratch: the layout is emptied, then each entry becomes
 * one table row, with a withdraw button only while its link works.
 */
#include "Tarsendo/Bibliotheek/Eerderelinks.h"

#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void Eerderelinks::vul(QVBoxLayout* lijst, const QList<Rij>& rijen, QObject* ontvanger,
                       const std::function<void(const Deellink&)>& trekIn, bool intrekbaar) {
    Lagen::leeg(lijst);
    bool eerste = true;
    for (const Rij& rij : rijen) {
        QWidget* rechts = nullptr;
        if (rij.werkt) {
            auto* intrekken = new Pilknop(u"Intrekken"_s, {}, {true, true, false});
            intrekken->setObjectName(u"intrekken-"_s + rij.link.id);
            intrekken->setEnabled(intrekbaar);
            // The link is copied into the lambda, because `rijen` belongs to the caller and may be
            // gone at the click. With `ontvanger` as context, Qt drops the connection when that
            // object is destroyed.
            QObject::connect(intrekken, &QAbstractButton::clicked, ontvanger,
                             [trekIn, link = rij.link] { trekIn(link); });
            rechts = intrekken;
        }
        auto* tabelrij = new Tabelrij(rij.titel, rij.ondertitel,
                                      Status{rij.geldigheid, rij.werkt ? Palet::groen() : Palet::secundair()},
                                      eerste, rechts, Qt::AlignTop);
        if (!rij.naam.isEmpty())
            tabelrij->setObjectName(rij.naam);
        lijst->addWidget(tabelrij);
        // Only the first row is told that it is the first.
        eerste = false;
    }
}
