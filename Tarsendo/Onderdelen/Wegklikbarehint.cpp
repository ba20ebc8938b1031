/*
 * Shows an explanation with a small cross, and keeps whether it was dismissed as a boolean in the
 * preferences. Control runs in a circle: the cross opens vraag, its accepting answer calls
 * verberg, that stores the key, and the preferences' change signal leads to volg, which hides or
 * shows the widget. The Hints functions read the same keys back as a sorted list with titles. Both
 * sides build on `voorvoegsel`, so changing it would lose track of the hints already dismissed.
 */
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"

#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Hints {

// Expects the key without its prefix. One that starts with "info." gets the sign and the rest of
// the key, so "info.les" becomes the sign followed by "les".
QString hintTitel(QStringView sleutel) {
    if (sleutel.startsWith(u"info."))
        return u"\u24D8 "_s + sleutel.mid(5).toString();
    static const QHash<QString, QString> titels{
        {u"zijbalk.rechtsklik"_s, u"Zijbalk: rechtsklik voor een eigen venster of tabblad"_s},
        {u"vandaag.rechtsklik"_s, u"Vandaag: rechtsklik om lessen te verplaatsen of afwezigheid te melden"_s},
        {u"repertoire.rechtsklik"_s, u"Repertoire op het lesblad: rechtsklik op een regel"_s},
        {u"repertoireblad.rechtsklik"_s, u"Alle repertoire: rechtsklik op een regel"_s},
        {u"jaarplan.itemWeghalen"_s, u"Jaarplan: vragen voor je een item weghaalt"_s},
        {u"bibliotheek.deelWeghalen"_s, u"Bibliotheek: vragen voor je een deel weghaalt"_s},
        {u"materiaal.mappen"_s, u"Eigen materiaal: mappen en slepen"_s},
        {u"materiaal.kopie"_s, u"Materiaal kiezen: wat je toevoegt, is een kopie"_s},
    };
    // A key missing from the table serves as its own title, so a new hint is still listed.
    return titels.value(sleutel.toString(), sleutel.toString());
}

QList<Verborgenhint> verborgenHints(const Voorkeuren& voorkeuren) {
    QList<Verborgenhint> hints;
    // Only a stored true counts; a key without a boolean or with false is passed over. For
    // "hint.weg.materiaal.kopie" the nine characters of the prefix are cut off before the title is
    // looked up, while the entry keeps the full key.
    for (const QString& sleutel : voorkeuren.sleutels())
        if (sleutel.startsWith(voorvoegsel) && voorkeuren.waarheid(sleutel) == true)
            hints.append({sleutel, hintTitel(QStringView(sleutel).mid(voorvoegsel.size()))});
    // Stable, so hints with equal titles keep the order in which the preferences gave their keys.
    std::stable_sort(hints.begin(), hints.end(), [](const Verborgenhint& a, const Verborgenhint& b) {
        return Naamvolgorde::vergelijk(a.titel, b.titel) < 0;
    });
    return hints;
}

} // namespace Hints

namespace {

class Wegknop : public Getekendeknop {
public:
    Wegknop() : Getekendeknop({}, u"xmark.circle.fill"_s) { setFixedSize(12, 12); }

protected:
    // Draws the symbol 10 wide inside the fixed 12, leaving a pixel on each side.
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Iconen::teken(schilder, QRectF(1, 1, 10, 10), symbool(),
                      erboven() ? Palet::primair() : Palet::secundair());
    }
};

} // namespace

Wegklikbarehint::Wegklikbarehint(Voorkeuren& voorkeuren, const QString& tekst, const QString& sleutel,
                                 QWidget* ouder)
    : QWidget(ouder), m_voorkeuren(voorkeuren), m_sleutel(Hints::voorvoegsel.toString() + sleutel) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(5);
    auto* icoon = new QLabel;
    icoon->setPixmap(Iconen::beeld(u"info.circle"_s, Palet::tertiair(), 10, devicePixelRatioF()));
    rij->addWidget(icoon, 0, Qt::AlignTop);
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
    label->setWordWrap(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Palet::tertiair());
    label->setPalette(p);
    rij->addWidget(label, 1);
    auto* knop = new Wegknop;
    knop->setToolTip(u"Deze uitleg verbergen"_s);
    connect(knop, &QAbstractButton::clicked, this, &Wegklikbarehint::vraag);
    rij->addWidget(knop, 0, Qt::AlignTop);
    // The signal comes for other preferences too, hence the test on the key. It also brings the
    // hint back when its key is changed elsewhere.
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& s) {
        if (s == m_sleutel)
            volg();
    });
    volg();
}

bool Wegklikbarehint::weg() const {
    // A hint without a stored value has not been dismissed, so it shows.
    return m_voorkeuren.waarheid(m_sleutel).value_or(false);
}

void Wegklikbarehint::volg() {
    // Shown again only inside a parent: a widget without one would open as a window of its own.
    if (weg())
        hide();
    else if (parentWidget())
        show();
}

// Does not hide the widget itself: that follows from the preferences' signal, so each hint with
// the same key reacts alike.
void Wegklikbarehint::verberg() {
    m_voorkeuren.zet(m_sleutel, true);
}

void Wegklikbarehint::vraag() {
    auto* vraag =
        Vraagvenster::maak(this, u"Deze uitleg niet meer tonen?"_s, u"Terug te halen bij Mijn account."_s);
    auto* ja = Vraagvenster::knop(vraag, u"Niet meer tonen"_s, QMessageBox::AcceptRole);
    Vraagvenster::knop(vraag, u"Annuleer"_s, QMessageBox::RejectRole);
    // Only the accepting button is connected, so Annuleer and Escape change nothing. The box
    // belongs to the window and not to the hint; with `this` as receiver the connection ends if
    // the hint goes first.
    connect(ja, &QAbstractButton::clicked, this, &Wegklikbarehint::verberg);
    vraag->open();
}
