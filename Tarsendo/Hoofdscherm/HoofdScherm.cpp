#include "Tarsendo/Hoofdscherm/HoofdScherm.h"

#include "Diensten/Sessie.h"
#include "Geluid/Geluidsopnemer.h"
#include "Geluid/Opnamebalie.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Hulp/Hulpbestemming.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Bibliotheek/Bibliotheek.h"
#include "Tarsendo/Hoofdscherm/Kolomvolgorde.h"
#include "Tarsendo/Hoofdscherm/Lesmomentpil.h"
#include "Tarsendo/Hoofdscherm/Meldingbouwer.h"
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Tarsendo/Hulp/Hulpknop.h"
#include "Tarsendo/Instellingen/EersteAcademie.h"
#include "Tarsendo/Leerlingen/Leerlingenlijst.h"
#include "Tarsendo/Leerlingen/Leerlingentabel.h"
#include "Tarsendo/Leerlingen/Leerlingfiche.h"
#include "Tarsendo/Lesmomenten/Lesmomentfiche.h"
#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Leswijzigingknop.h"
#include "Tarsendo/Materiaal/Eigenmateriaalscherm.h"
#include "Tarsendo/Materiaal/Leerlingmateriaalscherm.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Glasknop.h"
#include "Tarsendo/Onderdelen/Glasmenu.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kolombreedteonthouder.h"
#include "Tarsendo/Onderdelen/Krimpbalk.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Meldinglaag.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Voetbalk.h"
#include "Tarsendo/Ouderportaal/Ouderportaalkiezer.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Tarsendo/Weekrooster/Weekrooster.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using Kolomsoort = HoofdSchermModel::Kolomsoort;
using Indeling = HoofdSchermModel::Indeling;

class HoofdScherm::Kolomhouder : public QWidget {
public:
    // `maakLos` cuts a screen that goes from what still tells it of changes.
    Kolomhouder(const QString& naam, std::function<void(QObject*)> maakLos, QWidget* ouder = nullptr)
        : QWidget(ouder), m_maakLos(std::move(maakLos)) {
        setObjectName(naam);
        m_lagen = new QVBoxLayout(this);
        m_lagen->setContentsMargins(0, 0, 0, 0);
    }

    QWidget* widget() const { return m_widget; }

    void toon(Kolomsoort soort, const QString& sleutel, const std::function<QWidget*()>& maak) {
        if (m_widget && m_soort == soort && m_sleutel == sleutel)
            return;
        leeg();
        m_soort = soort;
        m_sleutel = sleutel;
        m_widget = maak();
        m_lagen->addWidget(m_widget);
        plaatsOnderlaag();
    }

    // A view laid over the foot of the column, centred, 5 pixels above the bottom edge; above the
    // bar at the foot instead when that bar has a button or a text there.
    void zetOnderlaag(QWidget* laag) {
        m_onderlaag = laag;
        laag->setParent(this);
        laag->installEventFilter(this);
        plaatsOnderlaag();
    }

    // The old widget may be the one whose signal led here: it goes after the current event, but it
    // hears nothing more of the window from now on, so it cannot act on what its successor shows.
    void leeg() {
        if (!m_widget)
            return;
        if (m_maakLos)
            m_maakLos(m_widget);
        m_lagen->removeWidget(m_widget);
        m_widget->hide();
        m_widget->deleteLater();
        m_widget = nullptr;
    }

    // The window goes: the widget goes now, while the model and the store it reads are still whole,
    // so a sheet's save on its way out reaches the store and not a half-destroyed window.
    void sluit() {
        if (!m_widget)
            return;
        if (m_maakLos)
            m_maakLos(m_widget);
        delete m_widget.data();
    }

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override {
        QWidget::resizeEvent(gebeurtenis);
        plaatsOnderlaag();
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
        // A bar lays its buttons out after its own events: the view follows once that is done.
        switch (gebeurtenis->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::LayoutRequest:
            if (!m_plaatstNog) {
                m_plaatstNog = true;
                QTimer::singleShot(0, this, [this] {
                    m_plaatstNog = false;
                    plaatsOnderlaag();
                });
            }
            break;
        default:
            break;
        }
        return QWidget::eventFilter(object, gebeurtenis);
    }

private:
    void plaatsOnderlaag() {
        if (!m_onderlaag)
            return;
        // Centred on what is left of the column once its side columns and the scroll bars along its
        // edges are taken off; the view switch shows only its symbols where its titles find no room.
        QRect ruimte = rect();
        if (m_widget) {
            QList<QWidget*> randen;
            for (VersleepbareKolom* zij : m_widget->findChildren<VersleepbareKolom*>())
                randen.append(zij);
            for (QScrollBar* rolbalk : m_widget->findChildren<QScrollBar*>())
                if (rolbalk->orientation() == Qt::Vertical)
                    randen.append(rolbalk);
            for (QWidget* rand : std::as_const(randen)) {
                // A side column that shows, folds or changes width later moves the view again.
                rand->installEventFilter(this);
                if (!rand->isVisibleTo(this))
                    continue;
                const QRect randvak(rand->mapTo(this, QPoint()), rand->size());
                if (randvak.center().x() > ruimte.center().x())
                    ruimte.setRight(std::min(ruimte.right(), randvak.left() - 1));
                else
                    ruimte.setLeft(std::max(ruimte.left(), randvak.right() + 1));
            }
        }
        // Centred at the foot, or above the first bar at the foot whose buttons or texts it would cover.
        const auto vakVoor = [this, &ruimte](QSize maat) {
            QRect vak(
                QPoint(ruimte.left() + (ruimte.width() - maat.width()) / 2, height() - 5 - maat.height()),
                maat);
            if (m_widget)
                for (Lesmomentbalk* balk : m_widget->findChildren<Lesmomentbalk*>()) {
                    if (!balk->isVisibleTo(this))
                        continue;
                    balk->installEventFilter(this);
                    const QPoint hoek = balk->mapTo(this, QPoint());
                    // A little air on either side, so that the view never touches a button.
                    const auto vrij = [balk, hoek](const QRect& v) {
                        return balk->laatVrij(v.adjusted(-6, 0, 6, 0).translated(-hoek));
                    };
                    if (vrij(vak))
                        continue;
                    // Off the centre towards the leading end, as far as the column goes, before it
                    // rises above the bar: the bar's note and buttons stand at its trailing end.
                    QRect opzij = vak;
                    while (opzij.left() - 4 >= ruimte.left() && !vrij(opzij))
                        opzij.translate(-4, 0);
                    if (vrij(opzij))
                        vak = opzij;
                    else
                        vak.moveBottom(hoek.y() - 5);
                }
            return vak;
        };
        QRect vak;
        if (auto* pil = qobject_cast<Lesmomentpil*>(m_onderlaag.data())) {
            // Rather than lie over what the column shows above the bar, the view switch shows only its
            // symbols where that leaves it room in the bar.
            bool kort = pil->maatIn(false).width() + 12 > ruimte.width();
            vak = vakVoor(pil->maatIn(kort));
            if (!kort && vak.bottom() < height() - 6) {
                const QRect symbolen = vakVoor(pil->maatIn(true));
                if (symbolen.bottom() >= height() - 6) {
                    kort = true;
                    vak = symbolen;
                }
            }
            pil->zetKort(kort);
        } else {
            vak = vakVoor(m_onderlaag->sizeHint());
        }
        m_onderlaag->resize(vak.size());
        // Nor does it lie on a scroll bar along the foot of what the column shows (the week grid's).
        if (m_widget)
            for (QScrollBar* rolbalk : m_widget->findChildren<QScrollBar*>()) {
                rolbalk->installEventFilter(this);
                if (rolbalk->orientation() != Qt::Horizontal || !rolbalk->isVisibleTo(this))
                    continue;
                const QRect balkvak(rolbalk->mapTo(this, QPoint()), rolbalk->size());
                if (balkvak.intersects(vak))
                    vak.moveBottom(balkvak.top() - 5);
            }
        m_onderlaag->move(vak.topLeft());
        m_onderlaag->raise();
    }

    std::function<void(QObject*)> m_maakLos;
    QVBoxLayout* m_lagen;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_onderlaag;
    bool m_plaatstNog = false;
    Kolomsoort m_soort = Kolomsoort::placeholder;
    QString m_sleutel;
};

namespace {

QString kolomsleutel(const HoofdSchermModel::Kolom& kolom) {
    // A placeholder is rebuilt when its text changes; a record view only when its key does.
    if (kolom.soort == Kolomsoort::placeholder)
        return kolom.tekst + u'|' + kolom.icoon.value_or(QString());
    return kolom.sleutel;
}

// A title of the bar: a long name is cut off, it does not widen the window.
QLabel* label(const QString& tekst, Letters::Stijl stijl, QFont::Weight gewicht, const QColor& kleur) {
    auto* l = new Afkaplabel(tekst);
    l->setFont(Letters::stijl(stijl, gewicht));
    QPalette palet = l->palette();
    palet.setColor(QPalette::WindowText, kleur);
    l->setPalette(palet);
    return l;
}

// A toolbar button: title and symbol in the glass look, with its help text; a disabled one keeps it.
Glasknop* werkbalkknop(const QString& titel, const QString& symbool, const QString& hulp, bool aan) {
    auto* knop = new Glasknop(titel, symbool.isEmpty() || !Iconen::bekend(symbool) ? QString() : symbool);
    knop->setToolTip(platteTip(hulp));
    knop->setEnabled(aan);
    return knop;
}

// Cuts every connection from the window's model to a screen and everything inside it.
void maakLosVan(HoofdSchermModel* model, QObject* scherm) {
    if (!model || !scherm)
        return;
    QObject::disconnect(model, nullptr, scherm, nullptr);
    for (QObject* deel : scherm->findChildren<QObject*>())
        QObject::disconnect(model, nullptr, deel, nullptr);
}

QString handtekening(const QList<HoofdSchermModel::Werkbalkknop>& knoppen) {
    QString uit;
    for (const HoofdSchermModel::Werkbalkknop& k : knoppen) {
        // Not the day itself: the lesson-change button reads it from the window when used.
        uit += QString::number(int(k.vorm)) + k.titel + k.hulp + (k.ingeschakeld ? u"1"_s : u"0"_s) +
               (k.dag.isValid() ? u"1"_s : u"0"_s) + u'|';
        for (const HoofdSchermModel::Menukeuze& keuze : k.keuzes)
            uit += keuze.id + keuze.titel + (keuze.ingeschakeld ? u"1"_s : u"0"_s) + u';';
    }
    return uit;
}

} // namespace

namespace {

// A lesson sheet, pupil's or group's, follows the window's help button, and while it shows its library
// button joins the window's toolbar.
template <typename Blad>
void koppelAanHetVenster(HoofdSchermModel& model, Blad* blad, const QString& sleutel,
                         QString (*bibliotheekhulp)(bool), Voorkeuren& voorkeuren) {
    QPointer<HoofdSchermModel> m(&model);
    QPointer<Blad> zwak(blad);
    const auto hulp = [m, zwak] {
        if (!m || !zwak)
            return;
        if (!m->hulpknopZichtbaar()) {
            zwak->zetHulp({}, 0);
            return;
        }
        zwak->zetHulp(
            [m] {
                if (m)
                    m->wijzig([](HoofdSchermModel::Stand& s) { s.hulp = true; });
            },
            m->ruimteVoorHulpknop());
    };
    const auto bijdrage = [m, zwak, sleutel, bibliotheekhulp, &voorkeuren] {
        if (!m)
            return;
        HoofdSchermModel::Werkbalkknop knop;
        knop.titel = Lesblad::bibliotheekknop;
        knop.symbool = u"sidebar.right"_s;
        knop.hulp = bibliotheekhulp(Lesblad::toontBibliotheek(voorkeuren));
        // A window too narrow for the column beside the sheet leaves the button nothing to do.
        if (zwak && zwak->bibliotheekGevouwen()) {
            knop.ingeschakeld = false;
            knop.hulp = Lesblad::gevouwenhulp;
        }
        knop.actie = [&voorkeuren] {
            Lesblad::zetToonBibliotheek(voorkeuren, !Lesblad::toontBibliotheek(voorkeuren));
        };
        // The window keeps the title and subtitle of its destination.
        m->zetDetailbijdrage(sleutel,
                             HoofdSchermModel::Detailbijdrage{
                                 Zijbalkkeuzes::venstertitel(m->stand().keuze),
                                 Leerlinggegevens::roosterschooljaar(m->administratie()).label(), knop});
    };
    QObject::connect(&voorkeuren, &Voorkeuren::gewijzigd, blad, [bijdrage](const QString& s) {
        if (s == Lesblad::toonBibliotheekSleutel)
            bijdrage();
    });
    // After the sheet's own resizing, which is where it finds the column folded or unfolded.
    QObject::connect(blad, &Lesbladbasis::bibliotheekGevouwenGewijzigd, blad, bijdrage, Qt::QueuedConnection);
    QObject::connect(&model, &HoofdSchermModel::gewijzigd, blad, [hulp, bijdrage] {
        hulp();
        bijdrage();
    });
    QObject::connect(blad, &QObject::destroyed, &model, [m, sleutel] {
        if (m)
            m->zetDetailbijdrage(sleutel, std::nullopt);
    });
    hulp();
    bijdrage();
}

// The ways a lesson sheet leads elsewhere in its window: its lesson on another day (`wie`: the pupil's
// enrolment or the group's hour), the library, a pupil's record.
template <class Acties, class Wie>
void naarHetVenster(Acties& acties, HoofdSchermModel& model, const Wie& wie) {
    QPointer<HoofdSchermModel> m(&model);
    acties.naarDag = [m, wie](const QDateTime& datum) {
        if (m)
            m->naarDag(datum, wie);
    };
    acties.naarBibliotheek = [m] {
        if (m)
            m->zetKeuze(Zijbalkkeuze::bibliotheek);
    };
    acties.naarFiche = [m](const QString& leerlingId) {
        if (m)
            m->naarLeerling(leerlingId);
    };
}

// The lesson sheet of a pupil's lesson.
QWidget* lesblad(HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom, QPointer<Administratie> a,
                 QPointer<Werkplek> plek, Voorkeuren& voorkeuren) {
    if (!a || !kolom.inschrijving)
        return new QWidget;
    const Inschrijving inschrijving = *kolom.inschrijving;
    Lesblad::Acties acties;
    naarHetVenster(acties, model, inschrijving);
    if (plek)
        acties.jaarplan = [a, plek, inschrijving] {
            // The year-plan window keeps the store alive: only the workspace's shared store can go along.
            if (plek && a && plek->actief().get() == a.data())
                plek->openJaarplan(plek->actief(), inschrijving);
        };
    Les les = kolom.les.value_or(Lesdagen::lesOpDatumVoorLesblad(*a, inschrijving.id, kolom.datum));
    auto* blad = new Lesblad(*a, inschrijving, kolom.datum, std::move(les), std::move(acties), voorkeuren,
                             model.opnamebalie());

    koppelAanHetVenster(model, blad, kolom.sleutel, &Lesblad::bibliotheekhulp, voorkeuren);
    return blad;
}

// The lesson sheet of a group lesson.
QWidget* groepslesblad(HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom,
                       QPointer<Administratie> a, QPointer<Werkplek> plek, Voorkeuren& voorkeuren) {
    if (!a || !kolom.lesuur)
        return new QWidget;
    const Lesuur lesuur = *kolom.lesuur;
    Groepslesblad::Acties acties;
    naarHetVenster(acties, model, lesuur);
    if (plek)
        acties.jaarplan = [a, plek, lesuur] {
            // The year-plan window keeps the store alive: only the workspace's shared store can go along.
            if (plek && a && plek->actief().get() == a.data())
                plek->openGroepsjaarplan(plek->actief(), lesuur);
        };
    Les les = kolom.les.value_or(
        Lesdagen::lesOpDatumVoorLesblad(*a, Les::groepsinschrijvingId(lesuur.id), kolom.datum));
    auto* blad = new Groepslesblad(*a, lesuur, kolom.datum, std::move(les), std::move(acties), voorkeuren,
                                   model.opnamebalie());

    koppelAanHetVenster(model, blad, kolom.sleutel, &Groepslesblad::bibliotheekhulp, voorkeuren);
    return blad;
}

// The application's sidebar, bound to the window's model.
Schermregister metZijbalk(Administratie& administratie, Werkplek* werkplek, Sessie* sessie,
                          Voorkeuren& voorkeuren) {
    Schermregister schermen;
    QPointer<Werkplek> plek(werkplek);
    QPointer<Sessie> sessiePtr(sessie);
    QPointer<Administratie> a(&administratie);
    schermen.zetZijbalk([a, plek, sessiePtr, &voorkeuren](HoofdSchermModel& model) -> QWidget* {
        QPointer<HoofdSchermModel> m(&model);
        Zijbalk::Koppeling koppeling{
            .keuze = [m] { return m ? m->stand().keuze : std::nullopt; },
            .zetKeuze =
                [m](std::optional<Zijbalkkeuze> k) {
                    if (m)
                        m->zetKeuze(k);
                },
            .lesmomentweergave = [m] { return m ? m->stand().lesmomentweergave : Zijbalkkeuze::lesmomenten; },
            .naarMijnAccount =
                [m] {
                    if (m)
                        m->toonInstelling(Instelling::mijnAccount);
                },
            .deelBeheren =
                [m] {
                    if (m)
                        m->wijzig([](HoofdSchermModel::Stand& s) { s.delenBeheren = true; });
                },
            .startacties = model.startacties(),
            .naarVandaag =
                [m] {
                    if (m)
                        m->naarVandaag();
                },
        };
        auto* zijbalk = new Zijbalk(*a, sessiePtr, plek, voorkeuren, std::move(koppeling));
        QPalette palet = zijbalk->palette();
        palet.setColor(QPalette::Window, Palet::tweedevlak());
        zijbalk->setPalette(palet);
        zijbalk->setAutoFillBackground(true);
        // Its rows follow the chosen destination.
        auto vorige = std::make_shared<std::optional<Zijbalkkeuze>>(model.stand().keuze);
        QObject::connect(&model, &HoofdSchermModel::gewijzigd, zijbalk, [zijbalk, m, vorige] {
            if (m && m->stand().keuze != *vorige) {
                *vorige = m->stand().keuze;
                zijbalk->toonKeuze();
            }
        });
        return zijbalk;
    });
    schermen.zetKolom(
        HoofdSchermModel::Kolomsoort::instellingenpagina,
        [plek, sessiePtr, &voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
            return Schermregister::instellingenpagina(model, kolom, &voorkeuren, plek, sessiePtr);
        });
    // The pupil list keeps its info button's hidden flag with the teacher's preferences.
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::leerlingenlijst,
                      [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
                          return new Leerlingenlijst(model, &voorkeuren);
                      });
    // The pupils table keeps its column layout and hint there too.
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::leerlingentabel,
                      [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
                          return new Leerlingentabel(model, &voorkeuren);
                      });
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::leerlingfiche,
                      [a, plek, &voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
                          return Leerlingfiche::inVenster(*a, model, kolom.leerlingId.value_or(QString()),
                                                          &voorkeuren, plek);
                      });
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::lesmomentfiche,
                      [a, plek, &voorkeuren](HoofdSchermModel&, const HoofdSchermModel::Kolom& kolom) {
                          std::function<void(const Lesuur&)> jaarplan;
                          if (plek)
                              jaarplan = [a, plek](const Lesuur& uur) {
                                  // The year-plan window keeps the store alive: only the workspace's shared
                                  // store can go along.
                                  if (plek && a && plek->actief().get() == a.data())
                                      plek->openGroepsjaarplan(plek->actief(), uur);
                              };
                          return new Lesmomentfiche(*a, kolom.sleutel, &voorkeuren, false, jaarplan);
                      });
    // The hour sheets of the week timetable and the day list keep their drag list's width there too.
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::weekrooster,
                      [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
                          return new Weekrooster(model.administratie(), nullptr, &voorkeuren);
                      });
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::daglijst,
                      [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
                          return Schermregister::daglijst(model, &voorkeuren);
                      });
    // The library and its favourites keep their column layout with the teacher's preferences.
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::bibliotheek,
                      [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
                          QPointer<HoofdSchermModel> m(&model);
                          return new Bibliotheek(
                              model.administratie(), true, kolom.enkelFavorieten,
                              [m] {
                                  if (m)
                                      m->wijzig([](HoofdSchermModel::Stand& s) { s.delenBeheren = true; });
                              },
                              &voorkeuren);
                      });
    // The own material keeps its folder column's width and hint there too.
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::eigenmateriaal,
                      [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
                          return new Eigenmateriaalscherm(model.administratie(), model.opnamebalie(),
                                                          &voorkeuren);
                      });
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::lesblad,
                      [a, plek, &voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
                          return lesblad(model, kolom, a, plek, voorkeuren);
                      });
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::groepslesblad,
                      [a, plek, &voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
                          return groepslesblad(model, kolom, a, plek, voorkeuren);
                      });
    // The pupils' material keeps its column width there too.
    schermen.zetKolom(HoofdSchermModel::Kolomsoort::leerlingmateriaal,
                      [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
                          return new Leerlingmateriaalscherm(model.administratie(), &voorkeuren);
                      });
    // The planner sheet keeps its column widths there too.
    schermen.zetBlad(HoofdSchermModel::Blad::Soort::toewijzing,
                     [&voorkeuren](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
                         return Schermregister::toewijzing(model, ouder, &voorkeuren);
                     });
    // The first-start screen offers to sign out of this session.
    schermen.zetEersteStart([sessiePtr](HoofdSchermModel& model) -> QWidget* {
        return new EersteAcademie(model.administratie(), sessiePtr);
    });
    return schermen;
}

} // namespace

HoofdScherm::HoofdScherm(std::shared_ptr<Administratie> administratie, Werkplek* werkplek, Sessie* sessie,
                         Voorkeuren& voorkeuren, Vensterwaarden* waarden, Opties opties, QWidget* ouder)
    : HoofdScherm(administratie,
                  std::make_unique<HoofdSchermModel>(
                      *administratie,
                      HoofdSchermModel::Opties{opties.keuze, opties.alleenInhoud, opties.alleKolommen}),
                  metZijbalk(*administratie, werkplek, sessie, voorkeuren), werkplek, waarden, &voorkeuren,
                  ouder) {}

HoofdScherm::HoofdScherm(std::shared_ptr<Administratie> administratie,
                         std::unique_ptr<HoofdSchermModel> model, Schermregister schermen, Werkplek* werkplek,
                         Vensterwaarden* waarden, Voorkeuren* voorkeuren, QWidget* ouder)
    : QMainWindow(ouder)
    , m_administratie(std::move(administratie))
    , m_werkplek(werkplek)
    , m_waarden(waarden)
    , m_model(std::move(model))
    , m_schermen(std::move(schermen)) {
    if (ouder) // a screen inside a page, not a window of its own
        setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
    if (!m_model->opnamebalie()) {
        m_balie = std::make_unique<Opnamebalie>(Geluidsopnemer::vanMicrofoon());
        m_model->zetOpnamebalie(m_balie.get());
    }
    auto* midden = new QWidget;
    midden->setAutoFillBackground(true);
    QPalette palet = midden->palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    midden->setPalette(palet);
    auto* lagen = new QVBoxLayout(midden);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_stapel = new QStackedWidget;
    lagen->addWidget(m_stapel);
    setCentralWidget(midden);

    m_eersteStartplaats = new QWidget;
    auto* eersteLagen = new QVBoxLayout(m_eersteStartplaats);
    eersteLagen->setContentsMargins(0, 0, 0, 0);
    m_stapel->addWidget(m_eersteStartplaats);

    m_splitser = new QSplitter(Qt::Horizontal);
    m_splitser->setChildrenCollapsible(false);
    m_splitser->setHandleWidth(1);
    m_zijbalk = m_schermen.maakZijbalk(*m_model);
    m_zijbalk->setMinimumWidth(190);
    m_zijbalk->setMaximumWidth(280);
    const auto maakLos = [m = QPointer<HoofdSchermModel>(m_model.get())](QObject* scherm) {
        maakLosVan(m, scherm);
    };
    m_lijst = new Kolomhouder(u"lijstkolom"_s, maakLos);
    m_lijst->setMinimumWidth(230);
    m_lijst->setMaximumWidth(340);
    m_detail = new Kolomhouder(u"detailkolom"_s, maakLos);
    {
        QPointer<HoofdSchermModel> m(m_model.get());
        m_lesmomentpil = new Lesmomentpil([m] { return m ? m->stand().keuze : std::nullopt; },
                                          [m](Zijbalkkeuze k) {
                                              if (m)
                                                  m->zetKeuze(k);
                                          });
        m_detail->zetOnderlaag(m_lesmomentpil);
    }
    m_breed = new Kolomhouder(u"breedkolom"_s, maakLos);
    for (QWidget* kolom : {m_zijbalk, static_cast<QWidget*>(m_lijst), static_cast<QWidget*>(m_detail),
                           static_cast<QWidget*>(m_breed)})
        m_splitser->addWidget(kolom);
    // A hairline between the columns.
    for (int i = 1; i < m_splitser->count(); ++i) {
        QSplitterHandle* greep = m_splitser->handle(i);
        QPalette greeppalet = greep->palette();
        greeppalet.setColor(QPalette::Window, Palet::randlijn());
        greep->setPalette(greeppalet);
        greep->setAutoFillBackground(true);
    }
    // The sidebar takes its width back once a small window gave it less, before the list column
    // does; the list column keeps its width per kind of list.
    if (voorkeuren) {
        auto* zijbalkbreedte = new Kolombreedteonthouder(m_splitser, 0, *voorkeuren, 210, 190, 280);
        zijbalkbreedte->zetSleutel(u"zijbalk"_s);
        m_breedte = new Kolombreedteonthouder(m_splitser, 1, *voorkeuren, 260, 230, 340);
    }
    m_splitser->setStretchFactor(2, 1);
    m_splitser->setStretchFactor(3, 1);
    m_stapel->addWidget(m_splitser);

    // The title bar: the title at the leading end, the notice toolbar in the centre and the action
    // toolbar at the trailing end. The side columns share the rest equally, so the notice stays
    // centred in the window.
    m_werkbalk = new QToolBar(u"Werkbalk"_s);
    m_werkbalk->setObjectName(u"werkbalk"_s);
    m_werkbalk->setMovable(false);
    m_werkbalk->setFloatable(false);
    m_werkbalk->toggleViewAction()->setEnabled(false);
    auto* titelbalk = new QWidget;
    titelbalk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* raster = new QGridLayout(titelbalk);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(12);
    auto* titelvak = new QWidget;
    auto* titellagen = new QVBoxLayout(titelvak);
    titellagen->setContentsMargins(8, 2, 8, 2);
    titellagen->setSpacing(0);
    m_titel = label({}, Letters::Stijl::headline, QFont::DemiBold, Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    titellagen->addWidget(m_titel);
    auto* ondertitel = label({}, Letters::Stijl::caption, QFont::Normal, Palet::secundair());
    ondertitel->setObjectName(u"ondertitel"_s);
    titellagen->addWidget(ondertitel);
    raster->addWidget(titelvak, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    // Two toolbars in the bar, each a row of its own entries on the shared bar's background.
    const auto binnenbalk = [](const QString& naam) {
        auto* balk = new QWidget;
        balk->setObjectName(naam);
        auto* lagen = new QHBoxLayout(balk);
        lagen->setContentsMargins(0, 0, 0, 0);
        lagen->setSpacing(0);
        return balk;
    };
    m_meldingbalk = binnenbalk(u"meldingbalk"_s);
    m_melding = new QWidget;
    m_melding->setObjectName(u"melding"_s);
    auto* meldinglagen = new QHBoxLayout(m_melding);
    meldinglagen->setContentsMargins(0, 0, 0, 0);
    meldinglagen->setSpacing(8);
    m_meldingbalk->layout()->addWidget(m_melding);
    m_meldingbalk->setMinimumHeight(Meldingbouwer::plaatshoogte());
    raster->addWidget(m_meldingbalk, 0, 1, Qt::AlignCenter);

    // The action toolbar at the trailing end: the first item, a fixed space and the second item. It
    // takes only its own width, so the title's column gets its share of the room as well.
    m_actiebalk = binnenbalk(u"actiebalk"_s);
    auto* actielagen = static_cast<QHBoxLayout*>(m_actiebalk->layout());
    const auto item = [](const QString& naam) {
        auto* w = new QWidget;
        w->setObjectName(naam);
        auto* lagen = new QHBoxLayout(w);
        lagen->setContentsMargins(0, 0, 0, 0);
        lagen->setSpacing(8);
        return w;
    };
    m_eersteItem = item(u"eersteWerkbalkitem"_s);
    actielagen->addWidget(m_eersteItem, 0, Qt::AlignVCenter);
    auto* vast = new QWidget;
    vast->setObjectName(u"vasteruimte"_s);
    vast->setFixedWidth(10);
    actielagen->addWidget(vast);
    m_tweedeItem = item(u"tweedeWerkbalkitem"_s);
    actielagen->addWidget(m_tweedeItem, 0, Qt::AlignVCenter);
    actielagen->addSpacing(6);
    raster->addWidget(m_actiebalk, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(2, 1);
    m_werkbalk->addWidget(titelbalk);
    addToolBar(Qt::TopToolBarArea, m_werkbalk);
    // Short of room the action buttons show only their symbols, before the notice or the page title
    // gives way (the layout would take the room from the title first).
    m_krimp = new Krimpbalk(titelbalk);
    m_krimp->voegVoorrangToe(titelvak);
    m_krimp->voegVoorrangToe(m_meldingbalk);

    // The failure notice lies over the content of the screen that raised it, until it is read.
    m_foutlaag = new Meldinglaag(Palet::primair(), midden);
    m_foutlaag->setObjectName(u"foutlaag"_s);
    connect(m_foutlaag, &Meldinglaag::gelezen, m_model.get(), &HoofdSchermModel::foutmeldingGelezen);

    m_hulpknop = new Hulpknop(midden);
    m_hulpknop->setObjectName(u"hulpknop"_s);
    connect(m_hulpknop, &Hulpknop::clicked, this,
            [this] { m_model->wijzig([](HoofdSchermModel::Stand& s) { s.hulp = true; }); });

    connect(m_model.get(), &HoofdSchermModel::gewijzigd, this, &HoofdScherm::bouw);
    connect(m_model.get(), &HoofdSchermModel::hulpGevraagd, this, [this] {
        if (m_werkplek)
            m_werkplek->toonHulp([m = QPointer<HoofdSchermModel>(m_model.get())](const Hulpbestemming& doel) {
                if (m)
                    m->naarHulpbestemming(doel);
            });
        emit hulpGevraagd();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState staat) {
        if (staat == Qt::ApplicationActive)
            m_model->toepassingActief();
    });
    if (m_werkplek)
        m_werkplek->schermVerschenen(m_administratie);
    bouw();
}

HoofdScherm::~HoofdScherm() {
    // A recording still running goes to the lesson sheet shown, while it is still there.
    if (Opnamebalie* balie = m_model->opnamebalie(); balie && balie->opnemer().neemtOp())
        balie->stop();
    if (m_waarden)
        m_waarden->zetActies(std::nullopt);
    if (m_werkplek)
        m_werkplek->schermVerdwenen(m_administratie.get());
    // The sheet belongs to this window; its closing must not reach a model that is going away.
    if (m_blad) {
        disconnect(m_blad, nullptr, this, nullptr);
        delete m_blad;
    }
    // The columns go before the members: what a lesson sheet still waits to save is written to a
    // store that is still there (it may go with this window), and nothing rebuilds the window while
    // its parts go. The list first, so the day list does not rebuild on that save.
    disconnect(m_model.get(), nullptr, this, nullptr);
    for (Kolomhouder* kolom : {m_lijst, m_detail, m_breed})
        kolom->sluit();
}

QWidget* HoofdScherm::eersteStart() const {
    return m_stapel->currentWidget() == m_eersteStartplaats ? m_eersteStart : nullptr;
}
QWidget* HoofdScherm::zijbalk() const {
    return m_model->kolomzichtbaarheid() == HoofdSchermModel::Kolommen::zonderZijbalk ? nullptr : m_zijbalk;
}
QWidget* HoofdScherm::lijst() const {
    return m_indeling == Indeling::drieKolommen ? m_lijst->widget() : nullptr;
}
QWidget* HoofdScherm::detail() const {
    return m_indeling == Indeling::drieKolommen ? m_detail->widget() : nullptr;
}
QWidget* HoofdScherm::breed() const {
    return m_indeling == Indeling::tweeKolommen ? m_breed->widget() : nullptr;
}

void HoofdScherm::showEvent(QShowEvent* gebeurtenis) {
    QMainWindow::showEvent(gebeurtenis);
    if (!gebeurtenis->spontaneous())
        m_model->start(); // the model checks itself after every wait
    // Shown for the first time, the screen holds the focus itself unless a field of it took the cursor:
    // the window would give it to its first button, unseen, where a key would press it. The first Tab
    // goes to the first stop from here.
    if (!m_getoond && !gebeurtenis->spontaneous()) {
        m_getoond = true;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !isAncestorOf(focus) || !focus->testAttribute(Qt::WA_InputMethodEnabled))
            setFocus(Qt::OtherFocusReason);
    }
    plaatsLagen();
}

void HoofdScherm::resizeEvent(QResizeEvent* gebeurtenis) {
    QMainWindow::resizeEvent(gebeurtenis);
    plaatsLagen();
}

void HoofdScherm::plaatsLagen() {
    QWidget* midden = centralWidget();
    if (!midden)
        return;
    const QRect vak = midden->rect();
    m_foutlaag->plaats(vak, 460, false);
    QRect hulpvak(QPoint(vak.width() - 20 - m_hulpknop->width(), vak.height() - 20 - m_hulpknop->height()),
                  m_hulpknop->size());
    // Over a bar at the foot of the column the button rises above it, its padding kept: it covers none
    // of the bar's buttons and texts. A bar that shows, hides or grows later moves it again.
    for (Voetbalk* balk : Voetbalk::in(*midden)) {
        balk->installEventFilter(this);
        if (!balk->isVisibleTo(midden))
            continue;
        const QPoint hoek = balk->mapTo(midden, QPoint());
        if (!balk->laatVrij(hulpvak.adjusted(-6, 0, 6, 0).translated(-hoek)))
            hulpvak.moveBottom(qMin(hulpvak.bottom(), hoek.y() - 21));
    }
    m_hulpknop->move(hulpvak.topLeft());
    m_hulpknop->raise();
}

bool HoofdScherm::focusNextPrevChild(bool volgende) {
    // Tab goes from the sidebar through the list to the detail as they stand.
    const QList<QWidget*> kolommen{m_zijbalk, m_lijst, m_detail, m_breed};
    return Kolomvolgorde(*this, kolommen).verder(volgende) || QMainWindow::focusNextPrevChild(volgende);
}

bool HoofdScherm::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // A bar lays its buttons out after its own events: the help button follows once that is done.
    switch (gebeurtenis->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::LayoutRequest:
        if (!m_plaatstNog && qobject_cast<Voetbalk*>(object)) {
            m_plaatstNog = true;
            QTimer::singleShot(0, this, [this] {
                m_plaatstNog = false;
                plaatsLagen();
            });
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(object, gebeurtenis);
}

void HoofdScherm::bouw() {
    // One pass at a time: a change made while drawing is drawn right after.
    if (m_bouwt) {
        m_nogEens = true;
        return;
    }
    do {
        m_nogEens = false;
        m_bouwt = true;
        bouwEenmaal();
        m_bouwt = false;
    } while (m_nogEens);
    bouwBlad();
    const QString titel = m_model->titel();
    if (titel != m_laatsteTitel) {
        m_laatsteTitel = titel;
        emit titelGewijzigd(titel);
    }
    if (m_waarden)
        m_waarden->zetActies(m_model->vensteracties());
    emit vensteractiesGewijzigd();
}

Vensteromgeving HoofdScherm::omgeving() {
    QPointer<HoofdSchermModel> m(m_model.get());
    Vensteromgeving omgeving;
    omgeving.opnamebalie = m_model->opnamebalie();
    omgeving.naarWeekrooster = [m] {
        if (m)
            m->naarWeekrooster();
    };
    omgeving.naarActiviteiten = [m](const std::optional<QString>& id) {
        if (m)
            m->naarActiviteiten(id);
    };
    omgeving.naarInstelling = [m](Instelling pagina, const std::optional<QString>& kaart) {
        if (m)
            m->naarInstelling(pagina, kaart);
    };
    omgeving.naarLeerling = [m](const QString& id) {
        if (m)
            m->naarLeerling(id);
    };
    omgeving.naarToonmoment = [m](const QString& id) {
        if (m)
            m->naarToonmoment(id);
    };
    return omgeving;
}

void HoofdScherm::bouwEenmaal() {
    const QString titel = m_model->titel();
    m_titel->setText(titel);
    if (auto* ondertitel = m_werkbalk->findChild<QLabel*>(u"ondertitel"_s))
        ondertitel->setText(m_model->ondertitel());
    if (!parentWidget())
        setWindowTitle(ingekort(titel));
    bouwKolommen();
    bouwWerkbalk();
    bouwMelding();

    const std::optional<QString> fout = m_model->foutmelding();
    m_foutlaag->setVisible(fout.has_value());
    if (fout)
        m_foutlaag->setText(*fout);
    m_hulpknop->zetGetoond(m_indeling != Indeling::eersteStart && m_model->hulpknopZichtbaar());
    m_lesmomentpil->setVisible(m_indeling == Indeling::drieKolommen && m_model->lesmomentpil());
    m_lesmomentpil->vernieuw();
    plaatsLagen();
}

void HoofdScherm::bouwKolommen() {
    const Indeling indeling = m_model->indeling();
    if (indeling != m_indeling) {
        // Another layout starts every column afresh.
        m_lijst->leeg();
        m_detail->leeg();
        m_breed->leeg();
        if (m_eersteStart) {
            maakLosVan(m_model.get(), m_eersteStart);
            m_eersteStart->deleteLater();
            m_eersteStart = nullptr;
        }
        if (indeling == Indeling::eersteStart) {
            m_eersteStart = m_schermen.maakEersteStart(*m_model);
            m_eersteStartplaats->layout()->addWidget(m_eersteStart);
            m_stapel->setCurrentWidget(m_eersteStartplaats);
        } else {
            m_stapel->setCurrentWidget(m_splitser);
            const bool drie = indeling == Indeling::drieKolommen;
            m_lijst->setVisible(drie);
            m_detail->setVisible(drie);
            m_breed->setVisible(!drie);
            m_splitser->setSizes(drie ? QList<int>{210, 260, 700, 0} : QList<int>{210, 0, 0, 960});
        }
        m_indeling = indeling;
    }
    if (indeling == Indeling::eersteStart)
        return;

    m_zijbalk->setVisible(m_model->kolomzichtbaarheid() != HoofdSchermModel::Kolommen::zonderZijbalk);
    HoofdSchermModel& model = *m_model;
    const Schermregister& schermen = m_schermen;
    const auto toon = [&](Kolomhouder* houder, const HoofdSchermModel::Kolom& kolom) {
        houder->toon(kolom.soort, kolomsleutel(kolom), [&] { return schermen.maakKolom(model, kolom); });
    };
    if (indeling == Indeling::drieKolommen) {
        if (m_breedte)
            m_breedte->zetSleutel(m_model->kolomsleutel());
        toon(m_lijst, m_model->lijst());
        toon(m_detail, m_model->detail());
    } else {
        toon(m_breed, m_model->breedscherm());
    }
}

void HoofdScherm::bouwWerkbalk() {
    bouwWerkbalkitem(m_eersteItem, m_model->eersteWerkbalkitem());
    bouwWerkbalkitem(m_tweedeItem, m_model->tweedeWerkbalkitem());
}

void HoofdScherm::bouwWerkbalkitem(QWidget* item, const QList<HoofdSchermModel::Werkbalkknop>& knoppen) {
    const QString nieuw = handtekening(knoppen);
    if (item->property("handtekening").toString() == nieuw && item->property("gebouwd").toBool())
        return;
    item->setProperty("handtekening", nieuw);
    item->setProperty("gebouwd", true);
    auto* lagen = static_cast<QHBoxLayout*>(item->layout());
    while (QLayoutItem* oud = lagen->takeAt(0)) {
        if (QWidget* w = oud->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oud;
    }
    using Vorm = HoofdSchermModel::Werkbalkknop::Vorm;
    for (const HoofdSchermModel::Werkbalkknop& k : knoppen) {
        switch (k.vorm) {
        case Vorm::knop: {
            Glasknop* knop = werkbalkknop(k.titel, k.symbool, k.hulp, k.ingeschakeld);
            connect(knop, &QAbstractButton::clicked, knop, [actie = k.actie] {
                if (actie)
                    actie();
            });
            lagen->addWidget(knop);
            m_krimp->voegKnopToe(knop);
            break;
        }
        case Vorm::menu: {
            auto* menu = new Glasmenu(k.titel, k.symbool, k.alleenSymbool);
            menu->setToolTip(platteTip(k.hulp.isEmpty() && k.alleenSymbool ? k.titel : k.hulp));
            for (const HoofdSchermModel::Menukeuze& keuze : k.keuzes)
                menu->voegToe(keuze.titel, {}, keuze.actie)->setEnabled(keuze.ingeschakeld);
            lagen->addWidget(menu);
            m_krimp->voegKnopToe(menu);
            break;
        }
        case Vorm::leswijzigingknop: {
            QPointer<HoofdSchermModel> m(m_model.get());
            auto* knop = new Leswijzigingknop(
                [m] {
                    if (!m)
                        return QDateTime();
                    const QDateTime vast = m->leswijzigingsdag();
                    return vast.isValid() ? vast : m->klok().nu();
                },
                [m](const Leswijzigingverzoek& verzoek) {
                    if (m)
                        m->zetLeswijziging(verzoek);
                });
            knop->setEnabled(k.ingeschakeld);
            if (!k.hulp.isEmpty())
                knop->setToolTip(platteTip(k.hulp));
            lagen->addWidget(knop);
            m_krimp->voegKnopToe(knop);
            break;
        }
        case Vorm::ouderportaalkiezer: {
            Glasknop* knop = werkbalkknop(k.titel, k.symbool, OuderportaalkiezerModel::hulp, true);
            knop->setObjectName(u"ouderportaalkiezer"_s);
            // The window presents the preview of the chosen pupil as its own sheet.
            QPointer<HoofdSchermModel> m(m_model.get());
            connect(knop, &QAbstractButton::clicked, knop, [this, knop, m] {
                Ouderportaalkiezer::open(
                    m_model->administratie(), std::nullopt,
                    [m](const QString& id) {
                        if (m)
                            m->wijzig([&](HoofdSchermModel::Stand& s) { s.portaalvoorbeeld = id; });
                    },
                    knop);
            });
            lagen->addWidget(knop);
            m_krimp->voegKnopToe(knop);
            break;
        }
        }
    }
    // An empty item takes no room in its toolbar.
    item->setVisible(!knoppen.isEmpty());
}

void HoofdScherm::bouwMelding() {
    const std::optional<HoofdSchermModel::Werkbalkmelding> melding = m_model->werkbalkmelding();
    const QString nieuw = Meldingbouwer::handtekening(melding);
    if (m_melding->property("handtekening").toString() == nieuw)
        return;
    m_melding->setProperty("handtekening", nieuw);
    QLayout* lagen = m_melding->layout();
    while (QLayoutItem* item = lagen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (melding)
        lagen->addWidget(
            Meldingbouwer::maak(*melding, *m_administratie, m_model->klok().nu(), m_model->opnamebalie()));
}

void HoofdScherm::bouwBlad() {
    const std::optional<HoofdSchermModel::Blad> gewenst = m_model->blad();
    const bool zelfde = m_blad && gewenst && m_bladsoort == gewenst->soort && m_bladitem == gewenst->item;
    if (zelfde || (!m_blad && !gewenst))
        return;
    if (m_blad) {
        // Another item replaces the sheet; the model asked for it, so it is not told of this close.
        QDialog* oud = m_blad;
        m_blad = nullptr;
        disconnect(oud, nullptr, this, nullptr);
        oud->close();
        oud->deleteLater();
    }
    if (!gewenst)
        return;
    QDialog* blad = m_schermen.maakBlad(*m_model, *gewenst, this);
    blad->setWindowModality(Qt::WindowModal);
    m_blad = blad;
    m_bladsoort = gewenst->soort;
    m_bladitem = gewenst->item;
    const HoofdSchermModel::Blad::Soort soort = gewenst->soort;
    connect(blad, &QDialog::finished, this, [this, blad, soort] {
        if (m_blad == blad)
            m_blad = nullptr;
        blad->deleteLater();
        m_model->bladGesloten(soort);
    });
    blad->open();
}
