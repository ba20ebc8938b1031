#include "Tarsendo/Opnames/Lesopnames.h"

#include "Geluid/Opnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lesopnames::Lesopnames(Administratie&, std::optional<QString> leerlingId, Lesbladstaat& staat,
                       Opnemer& opnemer, std::function<void()> bewaarLopendeOpname, QWidget* ouder)
    : QWidget(ouder)
    , m_leerlingId(std::move(leerlingId))
    , m_staat(&staat)
    , m_opnemer(&opnemer)
    , m_bewaarLopendeOpname(std::move(bewaarLopendeOpname)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(new Blokkaart(onderdeelstandin(u"Opnames"_s, u"music.mic"_s)));
}

Lesbladstaat* Lesopnames::staat() const {
    return m_staat;
}
