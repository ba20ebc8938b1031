/*
 * Filters a list of choices by the text of a search field and passes the value of the chosen one
 * to a callback. Each change of the text runs vul, which rebuilds the rows from all the choices
 * and then refits the popover. Rows carry no value, only the place of their choice as text, and
 * waardeVan turns that back into the value. The keyboard focus stays in the field, so eventFilter
 * hands its keys to the list first. Both a click and a key end in kies.
 */
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Zoekkeuzelijst::Zoekkeuzelijst(QList<Keuze> keuzes, QVariant selectie, const QString& prompt,
                               const QString& leeg, Kies kies, QWidget* ouder)
    : QFrame(ouder, Qt::Popup)
    , m_keuzes(std::move(keuzes))
    , m_selectie(std::move(selectie))
    , m_kies(std::move(kies)) {
    setObjectName(u"zoekkeuzelijst"_s);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(breedte);
    // A click on the button while the popover is open only closes it.
    setAttribute(Qt::WA_NoMouseReplay);
    Palet::legPapier(this);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(8, 8, 8, 8);
    kolom->setSpacing(6);
    m_zoek = new Zoekpil(prompt, false, true);
    m_zoek->setObjectName(u"zoek"_s);
    kolom->addWidget(m_zoek);

    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::keuzes);
    m_lijst->setObjectName(u"rol"_s);
    // The keys stay in the search; the list follows them.
    m_lijst->setFocusPolicy(Qt::NoFocus);
    // Ticks are asked for only when the selection is really one of the choices.
    m_lijst->zetMetVink(m_selectie.isValid() && naamVan(m_keuzes, m_selectie).has_value());
    m_lijst->zetHoogstens(hoogstens);
    Palet::legPapier(m_lijst->viewport());
    kolom->addWidget(m_lijst);
    m_leeg = tekstlabel(leeg, Letters::body(), Palet::secundair());
    m_leeg->setObjectName(u"niemand"_s);
    m_leeg->setContentsMargins(10, 5, 10, 5);
    kolom->addWidget(m_leeg);

    m_zoek->veld()->installEventFilter(this);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, this, &Zoekkeuzelijst::vul);
    // The signal carries a row id, not a value. The constructor's own parameter `kies` hides the
    // method, hence the `this->`.
    connect(m_lijst, &Keuzerijlijst::gekozen, this,
            [this](const QString& rij) { this->kies(waardeVan(rij)); });
    // Last, because it uses the field, the list and the line for no result.
    vul();
}

Zoekkeuzelijst* Zoekkeuzelijst::toon(QList<Keuze> keuzes, QVariant selectie, const QString& prompt,
                                     const QString& leeg, Kies kies, QWidget* knop) {
    auto* lijst =
        new Zoekkeuzelijst(std::move(keuzes), std::move(selectie), prompt, leeg, std::move(kies), knop);
    lijst->setAttribute(Qt::WA_DeleteOnClose);
    // The placing below needs the final size, so this comes first.
    lijst->adjustSize();
    Schermruimte::plaatsBij(lijst, QRect(knop->mapToGlobal(QPoint(0, knop->height() + 4)), lijst->size()),
                            knop);
    lijst->show();
    lijst->m_zoek->veld()->setFocus();
    // Once shown, the list has its real height, which centring the current row depends on.
    lijst->m_lijst->scrollTo(lijst->m_lijst->currentIndex(), QAbstractItemView::PositionAtCenter);
    return lijst;
}

bool Zoekkeuzelijst::vindt(const QString& naam, const QString& zoek) {
    const QString gezocht = Bijsnijden::witruimte(zoek);
    return gezocht.isEmpty() || naam.contains(gezocht, Qt::CaseInsensitive);
}

// Not inline in the header, where Keuzerijlijst is only declared: the conversion to QListView
// needs the full class.
QListView* Zoekkeuzelijst::lijst() const {
    return m_lijst;
}

QStringList Zoekkeuzelijst::namen() const {
    QStringList uit;
    for (const Keuzerij& rij : m_lijst->rijen()->rijen())
        uit.append(rij.naam);
    return uit;
}

// Gives an invalid value for an id that is no number or lies outside the choices: with three
// choices "2" is the last one and "3" gives nothing.
QVariant Zoekkeuzelijst::waardeVan(const QString& rij) const {
    bool getal = false;
    const qsizetype plaats = rij.toLongLong(&getal);
    return getal && plaats >= 0 && plaats < m_keuzes.size() ? m_keuzes.at(plaats).waarde : QVariant();
}

QVariant Zoekkeuzelijst::huidige() const {
    return waardeVan(m_lijst->huidige());
}

// Searches only the rows now found, so a choice that the search leaves out has no index. With
// equal values the first row wins.
QModelIndex Zoekkeuzelijst::indexVan(const QVariant& waarde) const {
    if (!waarde.isValid())
        return {};
    const QList<Keuzerij>& rijen = m_lijst->rijen()->rijen();
    for (qsizetype i = 0; i < rijen.size(); ++i)
        if (waardeVan(rijen.at(i).id) == waarde)
            return m_lijst->rijen()->index(int(i));
    return {};
}

void Zoekkeuzelijst::kies(const QVariant& waarde) {
    // Copied before closing, so the call does not lean on a popover that toon has marked to be
    // deleted when it closes.
    const Kies kies = m_kies;
    close();
    if (kies)
        kies(waarde);
}

bool Zoekkeuzelijst::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // Qt sends a ShortcutOverride ahead of the KeyPress; accepting it makes the key arrive as a
    // KeyPress instead of setting off a shortcut. Both kinds therefore pass through here, and only
    // the KeyPress is kept from the field.
    if (object != m_zoek->veld() ||
        (gebeurtenis->type() != QEvent::KeyPress && gebeurtenis->type() != QEvent::ShortcutOverride))
        return QFrame::eventFilter(object, gebeurtenis);
    auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
    // The keys of the list are the list's: a shortcut of the sheet under it (Return for its default
    // button, whose context takes in this popover as one of its children) does not take them.
    if (m_lijst->stuur(toets))
        return gebeurtenis->type() == QEvent::KeyPress;
    if (toets->key() == Qt::Key_Escape && toets->modifiers() == Qt::NoModifier) {
        toets->accept();
        // Closing on the ShortcutOverride would be too early: the KeyPress that follows is the one
        // that acts.
        if (gebeurtenis->type() == QEvent::KeyPress)
            close();
        return gebeurtenis->type() == QEvent::KeyPress;
    }
    return QFrame::eventFilter(object, gebeurtenis);
}

void Zoekkeuzelijst::vul() {
    const QString zoek = m_zoek->tekst();
    QList<Keuzerij> gevonden;
    QString gekozen;
    for (qsizetype i = 0; i < m_keuzes.size(); ++i) {
        const Keuze& keuze = m_keuzes.at(i);
        if (!vindt(keuze.naam, zoek))
            continue;
        Keuzerij rij;
        // The place among all choices, not among the rows found, so it stays right under a filter.
        // With Anna, Bram and Carla, searching "ar" leaves Carla as row 0 with id "2".
        rij.id = QString::number(i);
        rij.naam = keuze.naam;
        // Without a valid selection no row is marked, not even one whose own value is invalid.
        rij.huidig = m_selectie.isValid() && keuze.waarde == m_selectie;
        if (rij.huidig)
            gekozen = rij.id;
        gevonden.append(std::move(rij));
    }
    // Read before the list is moved away on the next line.
    const bool leeg = gevonden.isEmpty();
    m_lijst->zet(std::move(gevonden));
    // On the chosen one while it is found, else on the first: Enter takes what she sees lit.
    m_lijst->zetHuidige(gekozen);
    m_lijst->setVisible(!leeg);
    m_leeg->setVisible(leeg);
    // Kept from before the resize, to find the old foot. A popover at 100 and 300 high has its
    // bottom at 399; shrunk to 200 it moves to 399 + 1 - 200 = 200, and its bottom is 399 again.
    // During construction it is not visible yet, so nothing moves.
    const QRect voor = geometry();
    adjustSize();
    // Placed over its button for want of room below, it keeps its foot by the button as it shrinks.
    if (isVisible() && parentWidget() && voor.bottom() < Schermruimte::globaal(parentWidget()).top())
        move(voor.left(), voor.bottom() + 1 - height());
}
