/*
 * Lays out the shared frame of the sheets that mail many families: a head above a scrolling
 * column, and a message card. A subclass calls bouwKop to install the layout and fills the column
 * it returns; woordje creates the text field, so it has to run before zetBericht. Typed text
 * leaves through the `zet` callback, and redraws come back through planBijwerken, which queues a
 * single call of werkBij.
 */
#include "Tarsendo/Lesmail/Gezinnenmailblad.h"

#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

Gezinnenmailblad::Gezinnenmailblad(const QString& naam, const QString& titel, int breedte, int vloer,
                                   QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(naam);
    setWindowTitle(titel);
    Platform::vasteBladmaat(this, breedte, std::nullopt);
    Platform::vastHoogtebereik(this, vloer, dak(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
}

int Gezinnenmailblad::dak(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(680), 360, 760);
}

QVBoxLayout* Gezinnenmailblad::bouwKop(QWidget* kop) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(Sluitkruis::metKop(kop, [this] { reject(); }));
    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    schuif->setWidget(inhoud);
    // Stretch 1 gives the scrolling part all the height the head leaves, so a long column scrolls
    // and does not push the sheet taller.
    lagen->addWidget(schuif, 1);
    return kolom;
}

Blokkaart* Gezinnenmailblad::woordje(const QString& plaatshouder, const QString& onder, bool kaderloos,
                                     std::function<void(const QString& bericht)> zet) {
    Blokkaart* woordje = Blokkaart::metKolom(10);
    woordje->setObjectName(u"woordje"_s);
    woordje->kolom()->addWidget(new Kaartkop(u"Een woordje erbij"_s, u"text.alignleft"_s));
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    if (kaderloos)
        m_bericht->setFrameShape(QFrame::NoFrame);
    m_bericht->setPlaceholderText(plaatshouder);
    m_bericht->setFont(Letters::body());
    // Tab moves on to the next control; otherwise it would type a tab into the message.
    m_bericht->setTabChangesFocus(true);
    const int regel = m_bericht->fontMetrics().lineSpacing();
    // The document of a QPlainTextEdit measures its height in lines, not pixels, wrapped lines
    // included. With a line spacing of 20, one line gives 3 * 20 + 12 = 72 pixels and twelve lines
    // give 8 * 20 + 12 = 172; beyond eight the field scrolls.
    const auto pasAan = [this, regel] {
        const int lijnen = std::clamp(int(m_bericht->document()->size().height()), 3, 8);
        m_bericht->setFixedHeight(lijnen * regel + 12);
    };
    pasAan();
    connect(m_bericht, &QPlainTextEdit::textChanged, this, pasAan);
    connect(m_bericht, &QPlainTextEdit::textChanged, this,
            [this, zet = std::move(zet)] { zet(m_bericht->toPlainText()); });
    woordje->kolom()->addWidget(m_bericht);
    woordje->kolom()->addWidget(tekstlabel(onder, Letters::caption(), Palet::tertiair(), true));
    return woordje;
}

void Gezinnenmailblad::zetBericht(const QString& bericht) {
    // setPlainText moves the cursor to the start, clears the undo history and emits textChanged.
    // Without the comparison, a redraw caused by a keystroke would disturb the typing.
    if (m_bericht->toPlainText() != bericht)
        m_bericht->setPlainText(bericht);
}

QLabel* Gezinnenmailblad::leegregel(const QString& tekst, const QString& naam) {
    QLabel* leeg = tekstlabel(tekst, Letters::callout(), Palet::tertiair(), true);
    leeg->setObjectName(naam);
    leeg->setContentsMargins(0, 4, 0, 4);
    return leeg;
}

Tabelrij* Gezinnenmailblad::rekbaar(Tabelrij* rij) {
    // Direct children only: labels inside a nested widget keep their own wrapping.
    for (QLabel* label : rij->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    return rij;
}

QWidget* Gezinnenmailblad::symboolregel(const QString& symbool, const QString& tekst, const QFont& letters,
                                        const QColor& kleur) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(symbool, kleur, 12, regel->devicePixelRatioF()));
    // Aligned to the top, the symbol stays beside the first line when the text wraps.
    rij->addWidget(teken, 0, Qt::AlignTop);
    rij->addWidget(tekstlabel(tekst, letters, kleur, true), 1);
    return regel;
}

void Gezinnenmailblad::planBijwerken() {
    // Several changes in one moment fold into the redraw already queued.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before werkBij, so a change made during the redraw can queue the next one.
            m_gepland = false;
            werkBij();
        },
        Qt::QueuedConnection);
}

void Gezinnenmailblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A sheet can be shown more than once, so begin must bear being repeated.
    begin();
}
