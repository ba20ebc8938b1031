/*
 * Wraps one filter pill whose choices are the academies, and keeps the chosen id. A pick in the
 * pill updates the id and is announced by `academieGekozen`. A new list of academies goes through
 * `werkBij`, which refills the pill and shows or hides it.
 */
#include "Tarsendo/Onderdelen/Academiefilter.h"

#include "Tarsendo/Onderdelen/Filterpil.h"

#include "Kern/Administratie/Administratie.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QVariant alsWaarde(const std::optional<QString>& id) {
    // An invalid QVariant stands for "Alle"; the handler of the pill turns it back into no id.
    return id ? QVariant(*id) : QVariant();
}

} // namespace

Academiefilter::Academiefilter(QList<Academieschets> academies, std::optional<QString> academieId,
                               QWidget* ouder)
    : QWidget(ouder), m_academies(std::move(academies)), m_academieId(std::move(academieId)) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    m_pil = new Filterpil(u"Academie"_s, alsWaarde(m_academieId), QVariant(), {});
    rij->addWidget(m_pil);
    connect(m_pil, &Filterpil::selectieGekozen, this, [this](const QVariant& w) {
        m_academieId = w.isValid() ? std::optional(w.toString()) : std::nullopt;
        emit academieGekozen(m_academieId);
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    werkBij();
}

Academiefilter::Academiefilter(Administratie* administratie, std::optional<QString> academieId,
                               QWidget* ouder)
    : Academiefilter(Academieschets::van(administratie->academies()), std::move(academieId), ouder) {
    connect(administratie, &Administratie::academiesGewijzigd, this,
            [this, administratie] { zetAcademies(Academieschets::van(administratie->academies())); });
}

std::optional<QString> Academiefilter::geldend(const std::optional<QString>& academieId,
                                               qsizetype aantalAcademies) {
    // With "a1" chosen, one academy gives nothing and two give "a1". The stored id is not cleared,
    // so the choice counts again when a second academy appears.
    if (aantalAcademies < 2)
        return std::nullopt;
    return academieId;
}

void Academiefilter::zetAcademies(QList<Academieschets> academies) {
    m_academies = std::move(academies);
    werkBij();
}

void Academiefilter::zetAcademieId(std::optional<QString> academieId) {
    m_academieId = std::move(academieId);
    m_pil->zetSelectie(alsWaarde(m_academieId));
}

QSize Academiefilter::sizeHint() const {
    // Together with the fixed size policy, this makes the empty filter take no space in a layout.
    return getoond() ? m_pil->sizeHint() : QSize(0, 0);
}

void Academiefilter::werkBij() {
    QList<Keuze> keuzes{{u"Alle"_s, QVariant()}};
    for (const auto& a : m_academies)
        keuzes.append({a.naam, a.id});
    // Choices first, so that the selection is set against the new list.
    m_pil->zetKeuzes(keuzes);
    m_pil->zetSelectie(alsWaarde(m_academieId));
    // Hidden, it takes no room; the chosen id stays with the screen.
    m_pil->setVisible(getoond());
    // Makes the surrounding layout ask for `sizeHint` again, which changes when the pill appears
    // or disappears.
    updateGeometry();
}
