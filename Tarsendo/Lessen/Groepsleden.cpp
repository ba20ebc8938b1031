/*
 * Shows one row per group member and sends typed notes and absence ticks to the model. A change
 * signal from the model runs toon(), which rebuilds the row widgets only when the members or their
 * fixed texts differ, and then brings every row in line with the lesson. While the code itself
 * fills the fields m_toont is set, so their change handlers do not write the same values back to
 * the model. A rebuild remembers which note had the focus and where its cursor stood, and puts
 * both back afterwards.
 */
#include "Tarsendo/Lessen/Groepsleden.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int naambreedte = 170;
constexpr int kleinsteNaambreedte = 100;
constexpr int kleinsteNotitie = 100;
constexpr int avatarmaat = 26;

// A pupil's name that opens the card: no chrome, only the text.
class Naamknop : public QPushButton {
public:
    explicit Naamknop(const QString& naam) : QPushButton(naam) {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        // Tab still reaches the name, but a click on it does not take the focus by itself.
        setFocusPolicy(Qt::TabFocus);
        zetKleur(Palet::primair());
    }
    // The style sheet that takes the chrome away decides the text colour too.
    void zetKleur(const QColor& kleur) {
        // HexArgb writes the colour as #AARRGGBB, so a translucent text colour keeps its alpha in
        // the style sheet.
        setStyleSheet(u"QPushButton { border: none; padding: 0; text-align: left; background: transparent; "
                      u"color: %1; }"_s.arg(kleur.name(QColor::HexArgb)));
    }
};

// The names of every row line up in one width; a narrow sheet narrows them all alike.
class Naamkolom : public QWidget {
public:
    Naamkolom() { setMaximumWidth(naambreedte); }
    // Only the width is set by hand; the height still comes from the layout, so a name with an
    // instrument line under it gets the room it needs.
    QSize sizeHint() const override { return {naambreedte, QWidget::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {kleinsteNaambreedte, QWidget::minimumSizeHint().height()};
    }
};

// Struck through and secondary while the member is absent, primary otherwise.
void zetAfwezigeNaam(QWidget* naam, bool afwezig) {
    QFont letters = naam->font();
    letters.setStrikeOut(afwezig);
    naam->setFont(letters);
    QPalette palet = naam->palette();
    const QColor kleur = afwezig ? Palet::secundair() : Palet::primair();
    palet.setColor(QPalette::WindowText, kleur);
    palet.setColor(QPalette::ButtonText, kleur);
    naam->setPalette(palet);
    // A Naamknop takes its text colour from its style sheet, so the palette set above is not
    // enough for it. The class has no Q_OBJECT, which qobject_cast would need, hence the
    // dynamic_cast.
    if (auto* knop = dynamic_cast<Naamknop*>(naam))
        knop->zetKleur(kleur);
}

} // namespace

Groepsleden::Notitieveld::Notitieveld(QWidget* ouder) : QPlainTextEdit(ouder) {
    setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next field instead of typing a tab into the note.
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(u"QPlainTextEdit { background: transparent; }"_s);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // In a narrow sheet the note gives way before the row sticks out of its card.
    setMinimumWidth(kleinsteNotitie);
    document()->setDocumentMargin(2);
    // The height depends on the text and on the width: this connection follows the typing,
    // resizeEvent follows the width.
    connect(this, &QPlainTextEdit::textChanged, this, &Notitieveld::pasHoogteAan);
    pasHoogteAan();
}

int Groepsleden::Notitieveld::regels() const {
    // Wrapped lines count: a long note grows as it wraps.
    int aantal = 0;
    // A paragraph that is not laid out yet reports 0 lines and is raised to 1, so an empty note
    // still has a line. Paragraphs of 1, 0 and 4 lines count as 1 + 1 + 4 = 6; with one more the
    // sum is 7, the clamp keeps 6 and the note scrolls inside its field.
    for (QTextBlock blok = document()->begin(); blok.isValid(); blok = blok.next())
        aantal += std::max(1, blok.layout() ? blok.layout()->lineCount() : 1);
    return std::clamp(aantal, 1, meesteRegels);
}

QSize Groepsleden::Notitieveld::sizeHint() const {
    // With a line spacing of 16, three lines and the document margin of 2 this gives 48 + 4 + 2 =
    // 54. The width of 200 is only a wish, as the horizontal policy is Expanding.
    const int hoogte = fontMetrics().lineSpacing() * regels() + 2 * int(document()->documentMargin()) + 2;
    return {200, hoogte};
}

void Groepsleden::Notitieveld::resizeEvent(QResizeEvent* gebeurtenis) {
    QPlainTextEdit::resizeEvent(gebeurtenis);
    // Another width can wrap the text into more or fewer lines, so the height is worked out again.
    pasHoogteAan();
}

void Groepsleden::Notitieveld::pasHoogteAan() {
    const int hoogte = sizeHint().height();
    // setFixedHeight can bring on a resizeEvent, which calls this method again; that second call
    // finds the height already right and stops there.
    if (height() != hoogte)
        setFixedHeight(hoogte);
}

Groepsleden::Groepsleden(Groepslesbladmodel& model, Voorkeuren& voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"groepsleden"_s);
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(6);
    m_info = new Infoknop(voorkeuren, Groepslesbladmodel::ledenuitleg);
    m_lagen->addWidget(new Kaartkop(u"Leerlingen"_s, u"person.3"_s, m_info));
    m_leeg = tekstlabel(Groepslesbladmodel::legeGroep, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"legeGroep"_s);
    m_leeg->setContentsMargins(0, 6, 0, 6);
    m_lagen->addWidget(m_leeg);
    connect(&m_model, &Groepslesbladmodel::gewijzigd, this, &Groepsleden::toon);
    // The first filling comes last because toon() uses m_leeg and adds the list to m_lagen below
    // the widgets placed above.
    toon();
}

void Groepsleden::toon() {
    const QList<Groepslesbladmodel::Lid> leden = m_model.leden();
    QStringList voor;
    // Four strings per member in the order of the list, so a member who joins, leaves or changes
    // place alters the key, and so does a new name or instrument. Notes and absence are left out
    // on purpose: if they were in it, each typed letter that reaches the model would rebuild the
    // field under the cursor.
    for (const Groepslesbladmodel::Lid& lid : leden)
        voor << lid.inschrijving.id << Groepslesbladmodel::naam(lid) << Groepslesbladmodel::notitieaanzet(lid)
             << Groepslesbladmodel::instrumentEnLeerjaar(lid);
    if (voor != m_gebouwdVoor || (!m_lijst && !leden.isEmpty())) {
        m_gebouwdVoor = voor;
        bouwRijen();
    }
    m_leeg->setVisible(leden.isEmpty());
    // The old value comes back when the function ends, so the fields listen to the user again only
    // after the last row is done.
    QScopedValueRollback bezig(m_toont, true);
    for (const Rij& rij : std::as_const(m_rijen))
        werkRijBij(rij);
}

void Groepsleden::bouwRijen() {
    // The row being typed in keeps its focus and cursor across a rebuild.
    QString focusId;
    // The position is kept as a plain number, because a text cursor belongs to the document of the
    // old field and is of no use to the new one.
    int positie = 0;
    for (const Rij& rij : std::as_const(m_rijen))
        if (rij.notitie->hasFocus()) {
            focusId = rij.inschrijvingId;
            positie = rij.notitie->textCursor().position();
        }
    m_rijen.clear();
    delete m_rolvlak;
    delete m_lijst;
    m_rolvlak = nullptr;
    m_lijst = nullptr;

    const QList<Groepslesbladmodel::Lid> leden = m_model.leden();
    if (leden.isEmpty())
        return;
    const bool rollen = m_model.ledenRollen();
    m_lijst = new QWidget;
    m_lijst->setObjectName(u"ledenlijst"_s);
    auto* kolom = new QVBoxLayout(m_lijst);
    // When the list scrolls, the margin of 10 on the right keeps the ticks clear of the scroll
    // bar.
    kolom->setContentsMargins(0, 0, rollen ? 10 : 0, 0);
    kolom->setSpacing(0);
    QScopedValueRollback bezig(m_toont, true);
    for (const Groepslesbladmodel::Lid& lid : leden) {
        if (!m_rijen.isEmpty())
            kolom->addWidget(new Balklijn);
        Rij rij;
        rij.inschrijvingId = lid.inschrijving.id;
        auto* regel = new QHBoxLayout;
        regel->setContentsMargins(0, 8, 0, 8);
        regel->setSpacing(10);

        rij.avatar = new LeerlingAvatar(&m_model.administratie(), lid.leerling, avatarmaat);
        // werkRijBij() casts this effect back without a check, so every avatar in m_rijen must
        // carry a QGraphicsOpacityEffect.
        rij.avatar->setGraphicsEffect(new QGraphicsOpacityEffect(rij.avatar));
        regel->addWidget(rij.avatar, 0, Qt::AlignTop);

        auto* naamkolom = new Naamkolom;
        auto* naamlagen = new QVBoxLayout(naamkolom);
        naamlagen->setContentsMargins(0, 0, 0, 0);
        naamlagen->setSpacing(1);
        const QString naam = Groepslesbladmodel::naam(lid);
        const QFont vet = Letters::stijl(Letters::Stijl::body, QFont::Medium);
        if (Groepslesbladmodel::heeftKaart(lid)) {
            auto* knop = new Naamknop(naam);
            knop->setFont(vet);
            knop->setToolTip(platteTip(Groepslesbladmodel::kaarthulp(lid)));
            // Whatever heeftKaart() accepts must have a pupil, as it is dereferenced here. The
            // button keeps its own copy, because lid is gone by the time of the click.
            const Leerling leerling = *lid.leerling;
            connect(knop, &QAbstractButton::clicked, this,
                    [this, leerling] { emit kaartGevraagd(leerling); });
            rij.naam = knop;
        } else {
            rij.naam = tekstlabel(naam, vet, Palet::primair());
        }
        rij.naam->setObjectName(u"naam"_s);
        naamlagen->addWidget(rij.naam, 0, Qt::AlignLeft);
        if (const QString instrument = Groepslesbladmodel::instrumentEnLeerjaar(lid); !instrument.isEmpty())
            naamlagen->addWidget(afkaplabel(instrument, Letters::caption(), Palet::tertiair()));
        naamlagen->addStretch(1);
        regel->addWidget(naamkolom, 0, Qt::AlignTop);

        rij.notitie = new Notitieveld;
        rij.notitie->setObjectName(u"notitie"_s);
        rij.notitie->setPlaceholderText(Groepslesbladmodel::notitieaanzet(lid));
        rij.notitie->setPlainText(m_model.notitie(rij.inschrijvingId));
        // The handler holds the id and the field by value, since the local rij does not outlive
        // this turn of the loop. It is connected after the stored note went in, so that first
        // filling is not seen as typing.
        connect(rij.notitie, &QPlainTextEdit::textChanged, this,
                [this, id = rij.inschrijvingId, veld = rij.notitie] {
                    if (!m_toont)
                        m_model.zetNotitie(id, veld->toPlainText());
                });
        regel->addWidget(rij.notitie, 1, Qt::AlignTop);

        rij.afwezig = new QCheckBox(u"Afwezig"_s);
        rij.afwezig->setObjectName(u"afwezig"_s);
        rij.afwezig->setFont(Letters::callout());
        QPalette palet = rij.afwezig->palette();
        palet.setColor(QPalette::WindowText, Palet::secundair());
        rij.afwezig->setPalette(palet);
        rij.afwezig->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(rij.afwezig, &QCheckBox::toggled, this, [this, id = rij.inschrijvingId](bool aan) {
            if (!m_toont)
                m_model.zetAfwezig(id, aan);
        });
        regel->addWidget(rij.afwezig, 0, Qt::AlignTop);

        kolom->addLayout(regel);
        m_rijen.append(rij);
    }

    if (rollen) {
        m_rolvlak = new QScrollArea;
        m_rolvlak->setObjectName(u"ledenrol"_s);
        m_rolvlak->setFrameShape(QFrame::NoFrame);
        // The list takes the width of the view, so names and notes narrow with the sheet; there is
        // no horizontal scroll bar to reach anything that would stick out.
        m_rolvlak->setWidgetResizable(true);
        m_rolvlak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_rolvlak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_rolvlak->viewport()->setAutoFillBackground(false);
        m_lijst->setAutoFillBackground(false);
        m_rolvlak->setWidget(m_lijst);
        m_rolvlak->setFixedHeight(Groepslesbladmodel::rolhoogte);
        m_lagen->addWidget(m_rolvlak);
    } else {
        m_lagen->addWidget(m_lijst);
    }

    for (const Rij& rij : std::as_const(m_rijen))
        if (rij.inschrijvingId == focusId) {
            QTextCursor cursor = rij.notitie->textCursor();
            // characterCount() includes the closing paragraph mark, so the last valid position is
            // one less. If the cursor stood at 10 and the new field holds "abc", the count is 4
            // and the cursor lands at 3, behind the last letter.
            cursor.setPosition(std::min(positie, rij.notitie->document()->characterCount() - 1));
            rij.notitie->setTextCursor(cursor);
            rij.notitie->setFocus();
        }
}

// Call this only with m_toont set: setChecked() and setPlainText() fire the same signals as the
// user's own click or typing.
void Groepsleden::werkRijBij(const Rij& rij) {
    const bool afwezig = m_model.isAfwezig(rij.inschrijvingId);
    rij.afwezig->setChecked(afwezig);
    static_cast<QGraphicsOpacityEffect*>(rij.avatar->graphicsEffect())->setOpacity(afwezig ? 0.45 : 1.0);
    zetAfwezigeNaam(rij.naam, afwezig);
    // Only a note that differs is set: the field being typed in keeps its cursor.
    // A blank note is kept as none, so blanks being typed stay in the field.
    const QString notitie = m_model.notitie(rij.inschrijvingId);
    const QString getypt = rij.notitie->toPlainText();
    // With no note in the lesson, a field holding two spaces is left alone, but one holding "abc"
    // is emptied.
    if (getypt != notitie && !(notitie.isEmpty() && getypt.trimmed().isEmpty()))
        rij.notitie->setPlainText(notitie);
}
