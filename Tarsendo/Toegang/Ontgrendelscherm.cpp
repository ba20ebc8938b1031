/*
 * Draws the lock layer that lies over one window, in one of two forms fixed at construction. With
 * a keypad, buttons and keyboard both feed the Codeinvoer, and its change signal comes back
 * through toonInvoer to refresh the dots, the message line and the erase key. The notice form has
 * no Codeinvoer and offers one button that runs the callback it was given. A null m_invoer marks
 * the notice form, and the methods that can run in both forms test it first.
 */
#include "Tarsendo/Toegang/Ontgrendelscherm.h"

#include "Diensten/Sessie.h"
#include "Tarsendo/Onderdelen/Avatar.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Toegang/Cijfertoets.h"
#include "Tarsendo/Toegang/Codeinvoer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Four dots, filled for each digit typed.
class Stippenrij : public QWidget {
public:
    // Reads the digit count straight away through werkBij, so the Codeinvoer must exist before the
    // row is made.
    explicit Stippenrij(const Codeinvoer& invoer, QWidget* ouder = nullptr)
        : QWidget(ouder), m_invoer(invoer) {
        // Each dot takes 14 pixels with 16 between neighbours: four dots need 4 * 14 + 3 * 16 =
        // 104 by 14.
        setFixedSize(Codeinvoer::lengte * 14 + (Codeinvoer::lengte - 1) * 16, 14);
        werkBij();
    }
    // Has to be called after each change of the count, since the row itself listens to no signal.
    // The spoken name changes along with the picture.
    void werkBij() {
        setAccessibleName(u"%1 van %2 cijfers"_s.arg(m_invoer.aantal()).arg(Codeinvoer::lengte));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool donker = Palet::donker();
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < Codeinvoer::lengte; ++i) {
            // With two digits typed, dots 0 and 1 are filled and dots 2 and 3 keep the card colour
            // with a thin border.
            const bool vol = i < m_invoer.aantal();
            const QColor vlak =
                Palet::paletkleur(donker, vol ? Palet::accentWaarden : Palet::kaartvlakWaarden);
            const QColor rand =
                Palet::paletkleur(donker, vol ? Palet::accentWaarden : Palet::randlijnWaarden);
            schilder.setPen(QPen(rand, 1.5));
            schilder.setBrush(vlak);
            // The step of 30 is one dot plus one gap. The inset of 0.75 is half the pen width, so
            // the outline stays inside the widget: the fourth dot runs from 90.75 to 103.25, and
            // with its pen from 90 to 104.
            schilder.drawEllipse(QRectF(i * 30 + 0.75, 0.75, 12.5, 12.5));
        }
    }

private:
    // A reference, so every repaint sees the current count; the Codeinvoer must stay alive for as
    // long as the row can paint.
    const Codeinvoer& m_invoer;
};

QLabel* tekstlabel(const QString& tekst, const QFont& letter, const QColor& kleur) {
    auto* label = new QLabel(tekst);
    // Plain text, because a label also shows the teacher's name or e-mail, and characters that
    // look like markup must appear as typed.
    label->setTextFormat(Qt::PlainText);
    label->setFont(letter);
    label->setAlignment(Qt::AlignHCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

} // namespace

Ontgrendelscherm::Ontgrendelscherm(Sessie& sessie, Slot& slot, Voorkeuren& voorkeuren, bool klavier,
                                   std::function<void()> klavierHierheen, QWidget* ouder)
    : QWidget(ouder), m_sessie(&sessie), m_klavierHierheen(std::move(klavierHierheen)) {
    // Without a focus policy and the focus itself, keyPressEvent would receive nothing.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    // Returns before m_invoer is set, which leaves the keypad's pointers null in the notice form.
    if (!klavier) {
        bouwMelding();
        return;
    }
    // The callbacks hold a guarded pointer: once the session is gone they report no teacher and
    // skip the sign-out. The teacher is looked up anew at each call, so a changed account is seen.
    QPointer<Sessie> s = &sessie;
    m_invoer = new Codeinvoer(
        slot, voorkeuren,
        [s]() -> std::optional<Leerkracht> {
            if (!s)
                return std::nullopt;
            return s->status().leerkracht();
        },
        [s] {
            if (s)
                s->meldAf();
        },
        this);
    const auto leerkracht = sessie.status().leerkracht();
    // Shows the name, else the e-mail, and an empty text when nobody is signed in. It must come
    // after m_invoer is made, because the dots and the key connections use it.
    bouwKlavier(!leerkracht ? QString() : leerkracht->naam.isEmpty() ? leerkracht->email : leerkracht->naam);
    connect(m_invoer, &Codeinvoer::gewijzigd, this, &Ontgrendelscherm::toonInvoer);
    connect(m_invoer, &Codeinvoer::verkeerd, this, [this] { schud(m_stippen); });
    // Sets the starting state, with the erase key disabled while there are no digits. It needs the
    // widgets bouwKlavier made, which it uses without a null check.
    toonInvoer();
}

void Ontgrendelscherm::bouwMelding() {
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(24, 24, 24, 24);
    laag->setSpacing(10);
    laag->addStretch();
    auto* slotje = new QLabel;
    slotje->setPixmap(Iconen::beeld(u"lock.fill", Palet::secundair(), 28, devicePixelRatioF()));
    slotje->setAlignment(Qt::AlignHCenter);
    laag->addWidget(slotje);
    laag->addSpacing(4);
    laag->addWidget(
        tekstlabel(u"Palvaro staat op slot"_s, Letters::systeem(19, QFont::DemiBold), Palet::primair()));
    auto* uitleg = tekstlabel(u"Tik je code in het andere venster, of haal het klavier hierheen."_s,
                              Letters::callout(), Palet::secundair());
    uitleg->setWordWrap(true);
    laag->addWidget(uitleg);
    laag->addSpacing(6);
    m_hierheen = new Pilknop(u"Code hier ingeven"_s, {}, {.gevuld = true});
    laag->addWidget(m_hierheen, 0, Qt::AlignHCenter);
    laag->addStretch();
    // The callback Slotscherm passes replaces all layers, this one included. It retires them with
    // deleteLater, so the button and this screen still exist while the click is being finished.
    connect(m_hierheen, &Pilknop::clicked, this, [this] {
        // Calling an empty std::function would throw.
        if (m_klavierHierheen)
            m_klavierHierheen();
    });
}

void Ontgrendelscherm::bouwKlavier(const QString& naam) {
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(24, 24, 24, 28);
    laag->setSpacing(22);
    laag->addStretch();

    auto* identiteit = new QVBoxLayout;
    identiteit->setSpacing(10);
    identiteit->addWidget(new Avatar(naam, 64), 0, Qt::AlignHCenter);
    identiteit->addWidget(tekstlabel(naam, Letters::systeem(19, QFont::DemiBold), Palet::primair()));
    identiteit->addWidget(
        tekstlabel(u"Tik je code om verder te gaan."_s, Letters::callout(), Palet::secundair()));
    laag->addLayout(identiteit);

    auto* code = new QVBoxLayout;
    code->setSpacing(8);
    m_stippen = new Stippenrij(*m_invoer);
    code->addWidget(m_stippen, 0, Qt::AlignHCenter);
    // The space is a placeholder: toonInvoer puts the text of regel() in its place before the
    // constructor ends.
    m_fout = tekstlabel(u" "_s, Letters::caption(), Palet::rood());
    code->addWidget(m_fout);
    laag->addLayout(code);

    auto* toetsen = new QGridLayout;
    toetsen->setHorizontalSpacing(18);
    toetsen->setVerticalSpacing(12);
    // Fills three rows of three: i = 4 gives key 5 at row 1, column 1, and sends the character '1'
    // + 4 = '5'.
    for (int i = 0; i < 9; ++i) {
        auto* toets = new Cijfertoets(QString::number(i + 1));
        toetsen->addWidget(toets, i / 3, i % 3);
        connect(toets, &Cijfertoets::clicked, this, [this, i] { m_invoer->tik(QChar(u'1' + i)); });
    }
    auto* leeg = new QWidget;
    leeg->setFixedSize(60, 60);
    toetsen->addWidget(leeg, 3, 0);
    auto* nul = new Cijfertoets(u"0"_s);
    toetsen->addWidget(nul, 3, 1);
    connect(nul, &Cijfertoets::clicked, this, [this] { m_invoer->tik(u'0'); });
    auto* wis = new QPushButton(u"⌫"_s);
    wis->setFlat(true);
    wis->setFixedSize(60, 60);
    // A click on this key must not take the focus from the screen, or the keyboard would stop
    // reaching keyPressEvent.
    wis->setFocusPolicy(Qt::NoFocus);
    wis->setFont(Letters::stijl(Letters::Stijl::title3));
    wis->setAccessibleName(u"Wis"_s);
    wis->setStyleSheet(u"QPushButton { border: none; background: transparent; }"_s);
    m_wis = wis;
    toetsen->addWidget(wis, 3, 2);
    connect(wis, &QPushButton::clicked, m_invoer, &Codeinvoer::wisLaatste);
    auto* rooster = new QHBoxLayout;
    rooster->addStretch();
    rooster->addLayout(toetsen);
    rooster->addStretch();
    laag->addLayout(rooster);
    laag->addStretch();

    m_afmelden = new Pilknop(u"Afmelden en een ander account gebruiken"_s, {}, {.gevuld = true});
    m_bevestiging = new QWidget;
    auto* bevestiging = new QHBoxLayout(m_bevestiging);
    bevestiging->setContentsMargins(0, 0, 0, 0);
    bevestiging->setSpacing(10);
    bevestiging->addWidget(
        tekstlabel(u"Je gegevens blijven staan."_s, Letters::callout(), Palet::secundair()));
    auto* annuleer = new Pilknop(u"Annuleer"_s, {}, {.gevuld = true});
    auto* bevestig = new Pilknop(u"Afmelden"_s, {}, {.gevuld = true, .rood = true});
    bevestiging->addWidget(annuleer);
    bevestiging->addWidget(bevestig);
    // Hidden explicitly, so it stays hidden when the screen around it is shown.
    m_bevestiging->hide();
    laag->addWidget(m_afmelden, 0, Qt::AlignHCenter);
    laag->addWidget(m_bevestiging, 0, Qt::AlignHCenter);

    // Signing out takes two steps: this button only swaps itself for the confirmation row, and
    // Annuleer swaps them back, so one of the two shows at a time.
    connect(m_afmelden, &Pilknop::clicked, this, [this] {
        m_afmelden->hide();
        m_bevestiging->show();
    });
    connect(annuleer, &Pilknop::clicked, this, [this] {
        m_bevestiging->hide();
        m_afmelden->show();
    });
    connect(bevestig, &Pilknop::clicked, this, &Ontgrendelscherm::meldAfBevestigd);
}

void Ontgrendelscherm::toonInvoer() {
    m_fout->setText(m_invoer->regel());
    m_wis->setEnabled(m_invoer->aantal() > 0);
    // The member is a plain QWidget because Stippenrij is known only inside this source; the cast
    // holds since bouwKlavier puts nothing else there.
    static_cast<Stippenrij*>(m_stippen)->werkBij();
}

QString Ontgrendelscherm::fout() const {
    return m_invoer ? m_invoer->fout() : QString();
}

void Ontgrendelscherm::meldAfBevestigd() {
    if (m_invoer)
        m_invoer->meldAfBevestigd();
}

void Ontgrendelscherm::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    // Without this fill a child widget would let the window it covers show through.
    schilder.fillRect(rect(), Palet::paletkleur(Palet::donker(), Palet::achtergrondWaarden));
}

void Ontgrendelscherm::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Taken at each show, so typing works without a click first.
    setFocus();
}

void Ontgrendelscherm::mousePressEvent(QMouseEvent* gebeurtenis) {
    // Clicks on the bare surface or on a label end up here and give the focus back to the screen.
    setFocus();
    gebeurtenis->accept();
}

void Ontgrendelscherm::keyPressEvent(QKeyEvent* gebeurtenis) {
    // The notice form handles no keys. Neither form passes one on: its parent is the covered window,
    // where Escape or Return would close or confirm a dialog behind the lock.
    if (m_invoer)
        m_invoer->toetsIngedrukt(gebeurtenis->key(), gebeurtenis->text(), gebeurtenis->isAutoRepeat());
    gebeurtenis->accept();
}
