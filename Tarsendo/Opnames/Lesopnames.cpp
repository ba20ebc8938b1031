/*
 * Draws a lesson's recordings as a card and keeps it in step with a LesopnamesModel, which holds
 * the state. The constructor builds the buttons and the recording line first, because werkBij uses
 * them. From then on control runs in a circle: a click calls the model, the model emits gewijzigd,
 * and werkBij reads the state back into buttons, rows, balloon and dialogs. That signal can come
 * many times while a dialog is open, so the methods that open one first check whether it is
 * already there. Row and menu closures hold a recording's id, not its position.
 */
#include "Tarsendo/Opnames/Lesopnames.h"

#include "Geluid/Mediaspeler.h"
#include "Geluid/Opnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Materiaalstaart.h"
#include "Tarsendo/Onderdelen/Meerknop.h"
#include "Tarsendo/Onderdelen/Opnamestip.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Speelknop.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Opnames/Inkortblad.h"
#include "Tarsendo/Opnames/LesopnamesModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// "Opnemen" (a red dot, warm ink on the warm highlight) or "Stoppen" (white on red): a capsule that
// answers on its whole area.
class Opnameknop : public Getekendeknop {
public:
    // The flag fixes the variant for the life of the button. The stop variant hands its symbol to
    // the base class; the other passes none, since paintEvent draws its dot by hand.
    Opnameknop(const QString& tekst, bool stop)
        : Getekendeknop(tekst, stop ? u"stop.fill"_s : QString()), m_stop(stop) {
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override {
        const QSizeF label = labelmaat(Letters::callout(QFont::DemiBold), 5);
        // The 12 extra points are the dot of 7 and the gap of 5 that paintEvent puts before the
        // text. Change them in both places, or the text no longer fits the capsule.
        return {int(std::ceil(label.width() + (m_stop ? 0 : 12))) + 20, int(std::ceil(label.height())) + 6};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(isEnabled() ? (isDown() ? 0.75 : 1.0) : 0.5);
        // Half a point inside the widget, so that the smoothed edge of the capsule is not cut off
        // at the border.
        const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath capsule;
        capsule.addRoundedRect(vak, vak.height() / 2, vak.height() / 2);
        p.fillPath(capsule, m_stop ? Palet::rood() : Palet::accentvlak());
        const QColor inkt = m_stop ? QColor(Qt::white) : Palet::accent();
        if (m_stop) {
            tekenLabel(p, vak, Letters::callout(QFont::DemiBold), inkt, 5);
            return;
        }
        // The dot before the text.
        const QFont letters = Letters::callout(QFont::DemiBold);
        const qreal tekstbreedte = QFontMetricsF(letters).horizontalAdvance(text());
        // Dot, gap and text are centred as one group: with a text of 60 points the group is 72
        // wide and starts 36 left of the middle, and the text follows 12 points after that start.
        const qreal links = vak.center().x() - (7 + 5 + tekstbreedte) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(Palet::rood());
        p.drawEllipse(QRectF(links, vak.center().y() - 3.5, 7, 7));
        p.setPen(inkt);
        p.setFont(letters);
        p.drawText(QRectF(links + 12, vak.top(), tekstbreedte + 1, vak.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    bool m_stop;
};

} // namespace

// Makes a Mediaspeler without a parent and passes it on; the model adopts it in its own
// constructor, so nothing here deletes it.
Lesopnames::Lesopnames(Administratie& administratie, std::optional<QString> leerlingId, Lesbladstaat& staat,
                       Opnemer& opnemer, std::function<void()> bewaarLopendeOpname, QWidget* ouder)
    : Lesopnames(administratie, std::move(leerlingId), staat, opnemer, std::move(bewaarLopendeOpname),
                 new Mediaspeler, ouder) {}

// The order of the members matters: m_leerlingId copies the parameter before the initialiser of
// m_model moves it away. With m_model declared first, the card would keep a moved-from id.
Lesopnames::Lesopnames(Administratie& administratie, std::optional<QString> leerlingId, Lesbladstaat& staat,
                       Opnemer& opnemer, std::function<void()> bewaarLopendeOpname, Speler* speler,
                       QWidget* ouder)
    : Lesbladkaart(staat, ouder)
    , m_administratie(administratie)
    , m_leerlingId(leerlingId)
    , m_model(new LesopnamesModel(administratie, std::move(leerlingId), staat, opnemer,
                                  std::move(bewaarLopendeOpname), speler, this)) {
    setObjectName(u"lesopnames"_s);
    const Materiaalkaart::Kop kop{LesopnamesModel::titel,  u"mic"_s, m_model->aantal(),
                                  LesopnamesModel::uitleg, true,     false};
    LesopnamesModel* model = m_model;
    // maakRechts and maakOpnameregel run as arguments here and fill the button and label pointers,
    // so this has to come before the first werkBij.
    bouwKaart(administratie.voorkeuren(), kop, maakRechts(),
              inhoud(LesopnamesModel::leegtekst, maakOpnameregel(), nullptr,
                     [model](bool alles) { model->zetAlles(alles); }));
    connect(m_model, &LesopnamesModel::gewijzigd, this, &Lesopnames::werkBij);
    // No signal has come yet at this point; the call brings the card to the model's present state,
    // such as a recording already running when the sheet opens.
    werkBij();
}

QWidget* Lesopnames::maakRechts() {
    m_opnemen = new Opnameknop(u"Opnemen"_s, false);
    m_opnemen->setObjectName(u"opnemen"_s);
    m_opnemen->setToolTip(u"Neem op wat je voorspeelt"_s);
    m_stoppen = new Opnameknop(u"Stoppen"_s, true);
    m_stoppen->setObjectName(u"stoppen"_s);
    m_stoppen->setToolTip(u"Stop en bewaar de opname (Ctrl+.)"_s);
    QWidget* rechts = kopRechts({m_opnemen, m_stoppen});
    // A lambda, because neemOp returns a task. Dropping that task is fine: a QCoro task starts at
    // once and runs on without anyone awaiting it.
    connect(m_opnemen, &QAbstractButton::clicked, m_model, [this] { m_model->neemOp(); });
    connect(m_stoppen, &QAbstractButton::clicked, m_model, &LesopnamesModel::stop);
    // Ctrl+. is the window's recording notice's: a second shortcut on the key would leave both
    // ambiguous, and Qt fires neither.
    return rechts;
}

// Makes the line with an empty text. werkBij fills it and decides whether it shows.
QWidget* Lesopnames::maakOpnameregel() {
    m_opnameregel = new QWidget;
    m_opnameregel->setObjectName(u"opnameregel"_s);
    auto* regel = new QHBoxLayout(m_opnameregel);
    regel->setContentsMargins(14, 0, 14, 10);
    regel->setSpacing(8);
    regel->addWidget(new Opnamestip(8), 0, Qt::AlignVCenter);
    m_opnametekst =
        tekstlabel(QString(), Letters::stijl(Letters::Stijl::body, QFont::Normal, true), Palet::rood());
    m_opnametekst->setObjectName(u"opnametekst"_s);
    regel->addWidget(m_opnametekst, 1);
    return m_opnameregel;
}

// Makes a fresh menu at each call, owned by `ouder`. The actions carry the id rather than the
// recording, and the model is the context of their connections, so they fall silent once it is
// gone.
QMenu* Lesopnames::maakMenu(const QString& opnameId, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    menu->setObjectName(u"opnamemenu"_s);
    for (const LesopnamesModel::Menuregel& regel : LesopnamesModel::menu()) {
        // The flag belongs to the entry below the line: the separator is added before the action
        // itself.
        if (regel.scheiding)
            menu->addSeparator();
        QAction* actie = menu->addAction(regel.tekst);
        QPointer<LesopnamesModel> model(m_model);
        const LesopnamesModel::Keuze keuze = regel.keuze;
        connect(actie, &QAction::triggered, m_model, [model, keuze, opnameId] {
            if (!model)
                return;
            // By id: the list may have changed while the menu was open.
            const QList<Les::Opname> opnames = model->les().opnames;
            const auto plek = std::find_if(opnames.cbegin(), opnames.cend(),
                                           [&](const Les::Opname& o) { return o.id == opnameId; });
            if (plek != opnames.cend())
                model->kies(keuze, *plek);
        });
    }
    return menu;
}

// Runs after any change in the model, also for each tick of a player or recorder, so it has to
// stay cheap and repeatable: the rows are rebuilt only if their content differs, and open dialogs
// are left alone.
void Lesopnames::werkBij() {
    const LesopnamesModel& m = *m_model;
    toonBezig(m.bezig());
    const bool neemtOp = m.neemtOp();
    // Both buttons share one place in the header: exactly one of them is meant to show, depending
    // on whether the recorder runs.
    m_opnemen->setVisible(!neemtOp);
    m_opnemen->setEnabled(m.kanOpnemen());
    m_stoppen->setVisible(neemtOp);
    m_opnameregel->setVisible(neemtOp);
    // Without a running recording there is no text; the old one stays in the label, which is
    // hidden then.
    if (const std::optional<QString> regel = m.opnameregel())
        m_opnametekst->setText(*regel);
    bouwRijen();
    // While it records, the line of the recording stands in for the empty text.
    toonAantal(m.aantal(), m.rest(), m.alles(), !neemtOp);
    toonStartfout();
    // The callback clears the question in the model, which signals again and brings control back
    // here with nothing left to ask.
    vraagVerwijdering(m.verwijdering(), [this] { m_model->zetVerwijdering(std::nullopt); });
    toonNaamvraag();
    toonInkortblad();
    toonWerkkiezer();
    toonDeelblad();
    QPointer<LesopnamesModel> model(m_model);
    Bijlagevensters::toonMelding(this, m_meldingvenster, m.melding(), [model] {
        if (model)
            model->sluitMelding();
    });
}

// Lets the balloon follow the model's start error, both ways. If she closes it, gesloten clears
// the error in the model; if the model drops the error first, the balloon is closed from here, and
// sluitStartfout then finds nothing to clear and sends no second signal.
void Lesopnames::toonStartfout() {
    const std::optional<QString>& fout = m_model->startfout();
    if (!fout) {
        if (m_startfout && m_startfout->isVisible())
            m_startfout->close();
        return;
    }
    // Visibility is tested as well as the pointer: a widget with WA_DeleteOnClose is deleted
    // later, from the event loop, so a closed balloon can still be in the pointer. A new error
    // then gets a balloon of its own.
    if (m_startfout && m_startfout->isVisible())
        return;
    // Beside the button she used, which her click or key put in view; a scrolled column brings it
    // back should it have moved meanwhile.
    for (QWidget* w = m_opnemen->parentWidget(); w; w = w->parentWidget())
        if (auto* rol = qobject_cast<QScrollArea*>(w))
            rol->ensureWidgetVisible(m_opnemen);
    m_startfout = new Ballon(this);
    m_startfout->setObjectName(u"startfout"_s);
    m_startfout->setAttribute(Qt::WA_DeleteOnClose);
    m_startfout->setFixedWidth(300);
    auto* rij = new QHBoxLayout(m_startfout);
    rij->setContentsMargins(14, 12, 14, 12);
    rij->setSpacing(10);
    rij->addWidget(new Symbooltegel(u"mic"_s, {22, 11, 6}), 0, Qt::AlignTop);
    QLabel* tekst = tekstlabel(*fout, Letters::callout(), Palet::primair(), true);
    tekst->setObjectName(u"startfouttekst"_s);
    rij->addWidget(tekst, 1);
    connect(m_startfout, &Ballon::gesloten, m_model, &LesopnamesModel::sluitStartfout);
    // Below the button, inside her window: above it where the window ends first, and moved in from a
    // side it would pass.
    m_startfout->toonBij(m_opnemen);
    m_startfout->setGeometry(Schermruimte::bijAnker(m_startfout->geometry(), Schermruimte::globaal(m_opnemen),
                                                    Schermruimte::globaal(window())));
}

void Lesopnames::bouwRijen() {
    const QList<Les::Opname> getoond = m_model->getoond();
    // The key holds what a row shows that does not follow the player: id, title and subtitle. The
    // separators keep neighbouring fields apart, so that moving a letter from one to the next
    // still gives another key.
    QString sleutel;
    for (const Les::Opname& opname : getoond)
        sleutel += opname.id + u'\x1f' + LesopnamesModel::rijtitel(opname) + u'\x1f' +
                   LesopnamesModel::rijondertitel(opname) + u'\x1e';
    if (!toontRijen(sleutel, getoond.size())) {
        // These pointers belong to the rows about to be replaced; clearing them here keeps the
        // loop at the end from touching widgets of the old list.
        m_rijdelen.clear();
        QList<QWidget*> rijen;
        for (qsizetype i = 0; i < getoond.size(); ++i) {
            const Les::Opname& opname = getoond[i];
            const QString id = opname.id;
            auto* knop = new Speelknop(false, false);
            knop->setObjectName(u"speelknop"_s);
            QPointer<LesopnamesModel> model(m_model);
            connect(knop, &QAbstractButton::clicked, m_model, [model, id] {
                if (!model)
                    return;
                // Looked up at the click, so that playing uses the recording as it is now, and a
                // row whose recording has just gone does nothing.
                const QList<Les::Opname> opnames = model->les().opnames;
                const auto plek = std::find_if(opnames.cbegin(), opnames.cend(),
                                               [&](const Les::Opname& o) { return o.id == id; });
                if (plek != opnames.cend())
                    model->speel(*plek);
            });
            QPointer<Lesopnames> zelf(this);
            // The menu is filled through this callback. maakMenu's menu becomes a child of `menu`
            // and owns the actions, so they live as long as the menu that borrows them.
            auto* staart = new Materiaalstaart([zelf, id](QMenu* menu) {
                if (!zelf)
                    return;
                QMenu* bron = zelf->maakMenu(id, menu);
                menu->addActions(bron->actions());
            });
            staart->duur()->show();
            auto* rij =
                new Materiaalrij(LesopnamesModel::rijtitel(opname), LesopnamesModel::rijondertitel(opname),
                                 i == 0, std::nullopt, std::nullopt, knop, staart);
            // Carries the recording's id on the widget, so that a row can be told from its
            // neighbours from outside.
            rij->setProperty("opname", id);
            rij->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(rij, &QWidget::customContextMenuRequested, this, [this, rij, id](const QPoint& plek) {
                QMenu* menu = maakMenu(id, this);
                // Each right click makes a new menu with the card as its parent; without this they
                // would pile up until the card itself goes.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(rij->mapToGlobal(plek));
            });
            rijen.append(rij);
            // Kept in the order of `getoond`, because the loop below pairs both lists by index.
            m_rijdelen.append({id, knop, staart->duur()});
        }
        vervangRijen(sleutel, rijen);
    }
    // Play buttons and times follow the player without new rows.
    for (qsizetype i = 0; i < m_rijdelen.size() && i < getoond.size(); ++i) {
        const Les::Opname& opname = getoond[i];
        // Both are asked again at each update: the button can show playing or fetching, and the
        // time switches between the plain length and position with length.
        m_rijdelen[i].knop->zet(m_model->speelt(opname), m_model->haaltOp(opname));
        m_rijdelen[i].tijd->setText(m_model->tijdtekst(opname));
    }
}

void Lesopnames::toonNaamvraag() {
    // Both calls run when she saves. bewaarNaam leaves the question open if the recording has gone
    // meanwhile, and annuleerNaam then still ends it.
    vraagNaam<LesopnamesModel>(m_model, u"Bijvoorbeeld: eerste regel, langzaam"_s,
                               u"Laat leeg om er weer “Voorgespeeld” van te maken."_s,
                               u"Naam van de opname"_s, [](LesopnamesModel& model, bool bewaard) {
                                   if (bewaard)
                                       model.bewaarNaam();
                                   // Closing in any way ends the question.
                                   model.annuleerNaam();
                               });
}

void Lesopnames::toonInkortblad() {
    const std::optional<Les::Opname>& opname = m_model->kortIn();
    // One sheet at a time: later signals find the pointer filled and return. The pointer empties
    // by itself when the dialog is deleted.
    if (!opname || m_inkortblad)
        return;
    QPointer<LesopnamesModel> model(m_model);
    // Copied, since `opname` refers into the model and that value is reset by sluitInkorten. The
    // callback needs the old id to find the place of the new recording.
    const QString oudId = opname->id;
    Inkortblad* blad = Inkortblad::open(window(), m_administratie, m_model->les().id, *opname,
                                        [model, oudId](const Les::Opname& nieuw) {
                                            if (model)
                                                model->vervang(oudId, nieuw);
                                        });
    m_inkortblad = blad;
    // Comes after accepting as well as cancelling, so the model's state is cleared in both cases
    // and the menu can open the sheet again.
    connect(blad, &QDialog::finished, m_model, [model] {
        if (model)
            model->sluitInkorten();
    });
}

// Unlike the trim sheet, this one is also closed from here: when the copy ends, the model resets
// bijWerk and signals, and the picker goes with it.
void Lesopnames::toonWerkkiezer() {
    const std::optional<Les::Opname>& opname = m_model->bijWerk();
    if (!opname) {
        if (m_werkkiezer)
            m_werkkiezer->close();
        return;
    }
    if (m_werkkiezer)
        return;
    QPointer<LesopnamesModel> model(m_model);
    // A copy for the callback: the model's own value may be reset before or while the picked work
    // is handled.
    const Les::Opname gekozenOpname = *opname;
    Werkkiezer* kiezer = Werkkiezer::open(window(), m_administratie, m_leerlingId, LesopnamesModel::werkvraag,
                                          false, [model, gekozenOpname](const Werkkiezermodel::Keuze& keuze) {
                                              if (model)
                                                  model->zetBijWerk(gekozenOpname, keuze.werk);
                                          });
    m_werkkiezer = kiezer;
    connect(kiezer, &QDialog::finished, m_model, [model] {
        // Picking starts the copy, which closes the state itself when it ends.
        if (model && !model->bezig())
            model->sluitBijWerk();
    });
}

void Lesopnames::toonDeelblad() {
    const std::optional<Les::Opname>& opname = m_model->deelt();
    // What is shared and with whom is read once, at opening; later signals leave an open sheet as
    // it is.
    if (!opname || m_deelblad)
        return;
    QDialog* blad =
        Deelbladen::open(m_administratie, m_model->deelstuk(*opname), m_model->ontvanger(), window());
    m_deelblad = blad;
    QPointer<LesopnamesModel> model(m_model);
    connect(blad, &QDialog::finished, m_model, [model] {
        if (model)
            model->sluitDelen();
    });
}
