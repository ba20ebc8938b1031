/*
 * Draws one message as a column of heading, text, sender line and buttons, with the dot and the
 * optional buttons decided by the model at construction. Clicks go to the model, except that
 * replying opens the reply sheet and the mail button opens a link. The row does not redraw itself
 * after a click: it keeps showing the message it was built with.
 */
#include "Tarsendo/Ouderportaal/Ouderberichtrij.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Mailprogramma.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Ouderportaal/Ouderantwoordblad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The small blue dot of an unread message.
class Ongelezenstip : public QWidget {
public:
    Ongelezenstip() { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Palet::blauw());
        schilder.drawEllipse(rect());
    }
};

} // namespace

Ouderberichtrij::Ouderberichtrij(OuderberichtrijModel model, QWidget* ouder)
    : QWidget(ouder), m_model(std::move(model)) {
    // The message's id makes the name distinct, so one row can be found among several.
    setObjectName(u"ouderbericht:"_s + m_model.bericht().id);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);

    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(0, 0, 0, 0);
    kop->setSpacing(6);
    // A read message gets no dot and no gap for one: its heading starts at the left edge.
    if (m_model.ongelezen()) {
        auto* stip = new Ongelezenstip;
        stip->setObjectName(u"ongelezen"_s);
        kop->addWidget(stip, 0, Qt::AlignVCenter);
    }
    QLabel* over = tekstlabel(ingekort(m_model.kop()), Letters::body(QFont::Medium), Palet::primair());
    over->setObjectName(u"over"_s);
    kop->addWidget(over, 1);
    QLabel* datum = tekstlabel(m_model.datum(), Letters::caption(), Palet::tertiair());
    datum->setObjectName(u"datum"_s);
    kop->addWidget(datum, 0, Qt::AlignVCenter);
    kolom->addLayout(kop);

    m_tekst = tekstlabel(m_model.bericht().tekst, Letters::body(), Palet::primair(), true);
    m_tekst->setObjectName(u"tekst"_s);
    m_tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(m_tekst);

    QLabel* onder = tekstlabel(ingekort(m_model.onderregel()), Letters::caption(), Palet::secundair(), true);
    onder->setObjectName(u"van"_s);
    kolom->addWidget(onder);

    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 2, 0, 0);
    knoppen->setSpacing(6);
    // The label doubles as the object name, and knop() finds the button by it. Two buttons of one
    // row must therefore not share a label.
    const auto knop = [&](const QString& tekst, const QString& symbool, const QString& hulp, bool rood) {
        auto* k = new Pilknop(tekst, symbool, Pilknop::Stijl{.gevuld = true, .rood = rood});
        k->setObjectName(tekst);
        if (!hulp.isEmpty())
            k->setToolTip(hulp);
        knoppen->addWidget(k);
        return k;
    };
    if (m_model.kanAntwoorden()) {
        Pilknop* antwoord = knop(OuderberichtrijModel::antwoordknop, u"paperplane"_s,
                                 OuderberichtrijModel::antwoordhulp, false);
        connect(antwoord, &QAbstractButton::clicked, this, [this] {
            // The store is held by a guarded pointer and may be gone by the time of the click, so
            // it is tested here. window() is also asked at the click, when the row has its place
            // in a window.
            if (m_model.administratie())
                Ouderantwoordblad::open(*m_model.administratie(), m_model.bericht(), window());
        });
    }
    // The link is taken once and copied into the click's lambda, so the button opens the link that
    // decided it should be there.
    if (const std::optional<QUrl> link = m_model.maillink()) {
        Pilknop* mail =
            knop(OuderberichtrijModel::mailknop, u"envelope"_s, OuderberichtrijModel::mailhulp, false);
        connect(mail, &QAbstractButton::clicked, this, [link = *link] { Mailprogramma::open(link); });
    }
    // The label names what a click does, not the present state: an unread message offers
    // "Gelezen", a read one "Ongelezen".
    Pilknop* lezen = knop(m_model.leesknop(), m_model.leessymbool(), QString(), false);
    connect(lezen, &QAbstractButton::clicked, this, [this] { m_model.wisselGelezen(); });
    // Present only when the model was given a delete action; that action does the deleting, not
    // the row.
    if (m_model.kanVerwijderen()) {
        Pilknop* weg =
            knop(OuderberichtrijModel::verwijderknop, u"trash"_s, OuderberichtrijModel::verwijderhulp, true);
        connect(weg, &QAbstractButton::clicked, this, [this] { m_model.verwijder(); });
    }
    knoppen->addStretch(1);
    kolom->addLayout(knoppen);
}

Pilknop* Ouderberichtrij::knop(const QString& tekst) const {
    // Searches by object name, so the text must match the label exactly, as in
    // knop(u"Verwijder"_s).
    return findChild<Pilknop*>(tekst);
}
