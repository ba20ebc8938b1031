#include "Tarsendo/Repertoire/Repertoireoverzicht.h"

#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Repertoireoverzicht::Repertoireoverzicht(Administratie&, const QString&, std::optional<Inschrijving>,
                                         std::function<void()> toonBibliotheek, QWidget* ouder)
    : QWidget(ouder), m_toonBibliotheek(std::move(toonBibliotheek)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(new Blokkaart(onderdeelstandin(u"Repertoire"_s, u"music.quarternote.3"_s)));
}
