/*
 * Shows one mail read-only in a scrolling window. The constructor builds everything once from its
 * own copy of the mail, and nothing is refreshed afterwards. Recipients, subject and text pass
 * through one helper that makes a plain, selectable label; a second helper sets a header value
 * beside its name. A window made without a mail stays an empty sheet of paper.
 */
#include "Tarsendo/Lesmail/Mailvoorbeeldvenster.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A text to read and copy from, never markup: addresses and the mail come from stored data.
QLabel* leestekst(const QString& tekst, const QColor& kleur) {
    // The format is set before the text, so the label never has to guess whether the text is
    // markup.
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(tekst);
    label->setFont(Letters::callout());
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, kleur);
    label->setPalette(palet);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    return label;
}

// The name gets a fixed column of 80 and the value the rest: with the spacing of 12 each value
// starts at 92, so the header rows line up. The row takes over the label passed in.
QWidget* kopregel(const QString& naam, QLabel* waarde) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 7, 0, 7);
    rij->setSpacing(12);
    QLabel* label = tekstlabel(naam, Letters::vasteBreedte(Letters::Stijl::caption2), Palet::secundair());
    QFont letters = label->font();
    letters.setWeight(QFont::Medium);
    label->setFont(letters);
    label->setFixedWidth(80);
    rij->addWidget(label, 0, Qt::AlignTop);
    rij->addWidget(waarde, 1);
    return regel;
}

} // namespace

Mailvoorbeeldvenster::Mailvoorbeeldvenster(std::optional<Mailvoorbeeld> voorbeeld, QWidget* ouder)
    : QWidget(ouder, Qt::Window), m_voorbeeld(std::move(voorbeeld)) {
    setObjectName(u"mailvoorbeeldvenster"_s);
    setMinimumSize(420, 360);
    resize(560, 620);
    Palet::legPapier(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    // Without a mail both label pointers stay null, and callers of aan() and tekst() must reckon
    // with that.
    if (!m_voorbeeld)
        return;
    setWindowTitle(u"Mail over "_s + m_voorbeeld->titel);

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    auto* kop = new QWidget;
    auto* kopkolom = new QVBoxLayout(kop);
    kopkolom->setContentsMargins(0, 0, 0, 0);
    kopkolom->setSpacing(0);
    m_aan =
        leestekst(m_voorbeeld->naar.isEmpty() ? niemand : m_voorbeeld->naar.join(u", "_s), Palet::primair());
    m_aan->setObjectName(u"aan"_s);
    kopkolom->addWidget(kopregel(m_voorbeeld->bcc ? u"Bcc"_s : u"Aan"_s, m_aan));
    kopkolom->addWidget(new Balklijn);
    QLabel* onderwerp = leestekst(m_voorbeeld->onderwerp, Palet::primair());
    onderwerp->setObjectName(u"onderwerp"_s);
    kopkolom->addWidget(kopregel(u"Onderwerp"_s, onderwerp));
    kolom->addWidget(kop);

    // Only an empty text is "nothing": spaces are shown as they are.
    const bool niets = m_voorbeeld->tekst.isEmpty();
    m_tekst = leestekst(niets ? leeg : m_voorbeeld->tekst, niets ? Palet::tertiair() : Palet::primair());
    m_tekst->setObjectName(u"tekst"_s);
    kolom->addWidget(m_tekst);
    kolom->addStretch(1);
    // Set only once the column is filled: a scroll area wants the layout in place before it gets
    // its widget.
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif);
}

Mailvoorbeeldvenster* Mailvoorbeeldvenster::open(const Mailvoorbeeld& voorbeeld) {
    auto* venster = new Mailvoorbeeldvenster(voorbeeld);
    // Only a window opened here deletes itself. The returned pointer is dead after closing, so
    // whoever keeps it needs a QPointer.
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->show();
    return venster;
}
