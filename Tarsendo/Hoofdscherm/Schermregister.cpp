#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Dagmail.h"
#include "Tarsendo/Agenda/Activiteiten.h"
#include "Tarsendo/Agenda/Activiteitenmailblad.h"
#include "Tarsendo/Agenda/Herinneringen.h"
#include "Tarsendo/Bibliotheek/Delingen.h"
#include "Tarsendo/Exporteren/Leerlingenexport.h"
#include "Tarsendo/Exporteren/Lessamenvattingblad.h"
#include "Tarsendo/Exporteren/Lessenexportblad.h"
#include "Tarsendo/Importeren/Importscherm.h"
#include "Tarsendo/Instellingen/EersteAcademie.h"
#include "Tarsendo/Instellingen/Instellingenlijst.h"
#include "Tarsendo/Instellingen/Instellingenpaginas.h"
#include "Tarsendo/Instellingen/NaarGezochteKaart.h"
#include "Tarsendo/Instellingen/NieuweAcademie.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Jaarplannen/Jaarplannenscherm.h"
#include "Tarsendo/Leerlingen/Leerlingenlijst.h"
#include "Tarsendo/Leerlingen/Leerlingentabel.h"
#include "Tarsendo/Leerlingen/Leerlingselectie.h"
#include "Tarsendo/Leerlingen/NieuweLeerling.h"
#include "Tarsendo/Lesmail/Dagmailblad.h"
#include "Tarsendo/Lesmail/Roostermailblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentenlijst.h"
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"
#include "Tarsendo/Lesmomenten/Lesmomentselectie.h"
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"
#include "Tarsendo/Lesmomenten/NieuwLesmoment.h"
#include "Tarsendo/Lesmomenten/NieuweLosseLes.h"
#include "Tarsendo/Lessen/Daglijst.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Lessenoverzicht.h"
#include "Tarsendo/Lessen/Lessentabel.h"
#include "Tarsendo/Lessen/Leswijzigingblad.h"
#include "Tarsendo/Lessen/Leswijzigingenscherm.h"
#include "Tarsendo/Lessen/Ontbrekendelessen.h"
#include "Tarsendo/Materiaal/Eigenmateriaalscherm.h"
#include "Tarsendo/Materiaal/Leerlingmateriaalscherm.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Ouderportaal/Berichten.h"
#include "Tarsendo/Ouderportaal/Ouderportaalblad.h"
#include "Tarsendo/Planner/Toewijzing.h"
#include "Tarsendo/Toonmomenten/Toonmomenten.h"
#include "Tarsendo/Weekrooster/Weekrooster.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Kolomsoort = HoofdSchermModel::Kolomsoort;
using Bladsoort = HoofdSchermModel::Blad::Soort;

namespace {

// Its texts hold names: cut off as on one line, however far they wrap.
QLabel* standinlabel(const QString& tekst, Letters::Stijl stijl, QFont::Weight gewicht, const QColor& kleur) {
    QLabel* label = tekstlabel(ingekort(tekst), Letters::stijl(stijl, gewicht), kleur, true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A screen that is not built yet: its name, and what it is about.
QWidget* standin(const QString& naam, const QString& over) {
    auto* scherm = new QWidget;
    scherm->setObjectName(u"standin:"_s + naam);
    auto* lagen = new QVBoxLayout(scherm);
    lagen->setSpacing(6);
    // This stretch and the one at the end share the spare height, which keeps the labels in the
    // middle.
    lagen->addStretch(1);
    lagen->addWidget(standinlabel(naam, Letters::Stijl::title3, QFont::DemiBold, Palet::primair()));
    if (!over.isEmpty())
        lagen->addWidget(standinlabel(over, Letters::Stijl::body, QFont::Normal, Palet::secundair()));
    lagen->addWidget(
        standinlabel(u"Dit scherm volgt nog."_s, Letters::Stijl::callout, QFont::Normal, Palet::tertiair()));
    lagen->addStretch(1);
    return scherm;
}

QString over(HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
    const Administratie& a = model.administratie();
    // Fixed to Belgian Dutch, so that the names of days and months do not follow the language of
    // the system.
    const QLocale locale(u"nl_BE"_s);
    // An invalid date never reaches the calendar. A lesson sheet then shows the pupil's name and
    // the separator with nothing after it.
    const QString dag = kolom.datum.isValid()
                            ? locale.toString(belgischeKalender().dag(kolom.datum), u"dddd d MMMM yyyy"_s)
                            : QString();
    switch (kolom.soort) {
    case Kolomsoort::lesblad: {
        const std::optional<Leerling> leerling =
            kolom.inschrijving ? a.leerlingMetId(kolom.inschrijving->leerlingId) : std::nullopt;
        return (leerling ? leerling->volledigeNaam() : QString()) + u" · "_s + dag;
    }
    case Kolomsoort::groepslesblad:
        return a.groepsuurnaam(kolom.lesuur) + u" · "_s + dag;
    case Kolomsoort::leerlingfiche: {
        const std::optional<Leerling> leerling = a.leerlingMetId(kolom.leerlingId.value_or(QString()));
        return leerling ? leerling->volledigeNaam() : QString();
    }
    case Kolomsoort::lesmomentfiche:
        return kolom.lesuur ? kolom.lesuur->omschrijving() : QString();
    case Kolomsoort::instellingenpagina:
        // A column without a page counts as schooljaar, the same default by which
        // instellingenpagina picks its maker.
        switch (kolom.pagina.value_or(Instelling::schooljaar)) {
        case Instelling::schooljaar:
            return u"Schooljaar"_s;
        case Instelling::academies:
            return u"Academies"_s;
        case Instelling::jaarplannen:
            return u"Jaarplannen"_s;
        case Instelling::ouderportaal:
            return u"Ouderportaal"_s;
        case Instelling::mijnAccount:
            return u"Mijn account"_s;
        }
        // Reached only by a value without a case above. Leaving out a default lets the compiler
        // warn when a page is added to the enumeration but not here.
        return {};
    case Kolomsoort::lesmomentselectie:
        return QString::number(model.stand().geselecteerdeLesuren.size()) + u" lesmomenten gekozen"_s;
    default:
        return {};
    }
}

// The sidebar until the real one comes: the destinations in their order.
QWidget* zijbalkStandin(HoofdSchermModel& model) {
    // The position in this list is the link with Zijbalkkeuze: both handlers below cast between
    // row number and choice. The order must therefore match the enumerators from zero on; a name
    // put in on one side only would shift the rows after it to the wrong screen.
    static const QStringList namen{
        u"Vandaag"_s,           u"Alle lessen"_s,       u"Lessentabel"_s,       u"Weekrooster"_s,
        u"Lesmomenten"_s,       u"Alle leerlingen"_s,   u"Nog aan te vullen"_s, u"Gearchiveerd"_s,
        u"Leerlingentabel"_s,   u"Alle werken"_s,       u"Favorieten"_s,        u"Eigen materiaal"_s,
        u"Leerlingmateriaal"_s, u"Les niet ingevuld"_s, u"Leswijzigingen"_s,    u"Activiteiten"_s,
        u"Toonmomenten"_s,      u"Berichten"_s,         u"Jaarplannen"_s,       u"Instellingen"_s};
    auto* lijst = new QListWidget;
    lijst->setObjectName(u"zijbalk"_s);
    lijst->setFrameShape(QFrame::NoFrame);
    lijst->setFont(Letters::stijl(Letters::Stijl::body));
    lijst->addItems(namen);
    QPalette palet = lijst->palette();
    palet.setColor(QPalette::Base, Palet::tweedevlak());
    palet.setColor(QPalette::Highlight, Palet::gekozenvlak());
    palet.setColor(QPalette::HighlightedText, Palet::primair());
    lijst->setPalette(palet);
    // The list can still exist when the model is gone; both handlers then do nothing.
    QPointer<HoofdSchermModel> m(&model);
    const auto volg = [lijst, m] {
        if (!m)
            return;
        // Following the model must not count as a pick by the user. Without the blocker
        // setCurrentRow would emit currentRowChanged, and the handler below would call zetKeuze in
        // the middle of the model's own change.
        const QSignalBlocker stil(lijst);
        const int rij = int(m->stand().keuze.value_or(Zijbalkkeuze::vandaag));
        if (lijst->currentRow() != rij)
            lijst->setCurrentRow(rij);
    };
    // Run once by hand, since gewijzigd tells only of later changes.
    volg();
    QObject::connect(&model, &HoofdSchermModel::gewijzigd, lijst, volg);
    QObject::connect(lijst, &QListWidget::currentRowChanged, lijst, [m](int rij) {
        // Qt reports row -1 when no row is current. The upper bound keeps the cast within the
        // known choices.
        if (m && rij >= 0 && rij < Zijbalkkeuzes::aantal)
            m->zetKeuze(Zijbalkkeuze(rij));
    });
    return lijst;
}

// The lesson moments keep their bar at the foot, with the note that changes save themselves.
QWidget* metOnderbalk(QWidget* inhoud) {
    auto* geheel = new QWidget;
    // The wrapper takes over the name of its content, so the column answers to the same name with
    // or without the bar.
    geheel->setObjectName(inhoud->objectName());
    auto* lagen = new QVBoxLayout(geheel);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(inhoud, 1);
    lagen->addWidget(new Lesmomentbalk(new QWidget, true));
    return geheel;
}

QDialog* lesmomentvraag(HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) {
    // The question is a message box whose title and text come with the sheet's data. Only "Geef
    // in" calls the model from here; "Later" just closes the box.
    QMessageBox* vraag = Vraagvenster::maak(ouder, blad.titel, blad.bericht);
    // The main screen keeps the sheet and deletes it when it is done.
    vraag->setAttribute(Qt::WA_DeleteOnClose, false);
    QPushButton* geefIn = Vraagvenster::knop(vraag, u"Geef in"_s, QMessageBox::AcceptRole);
    Vraagvenster::knop(vraag, u"Later"_s, QMessageBox::RejectRole);
    QPointer<HoofdSchermModel> m(&model);
    // Before the box closes: its closing empties the question.
    QObject::connect(vraag, &QMessageBox::buttonClicked, vraag, [m, geefIn](QAbstractButton* knop) {
        if (m && knop == geefIn)
            m->geefLesmomentenIn();
    });
    return vraag;
}

} // namespace

Schermregister::Schermregister() : m_zijbalk(zijbalkStandin) {
    zetEersteStart(
        [](HoofdSchermModel& model) { return new EersteAcademie(model.administratie(), nullptr); });
    zetBlad(Bladsoort::nieuweAcademie,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
                // The sheet is given ouder as its parent, not the model, so its callback may come
                // after the model is gone. The guarded pointer then drops the call; the makers
                // below follow the same pattern.
                QPointer<HoofdSchermModel> m(&model);
                // This sheet gets no administration: it only reports the name, and the model makes
                // the academy.
                return new NieuweAcademie(
                    [m](const QString& naam) {
                        if (m)
                            m->maakAcademie(naam);
                    },
                    ouder);
            });
    zetBlad(Bladsoort::nieuweLeerling,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
                QPointer<HoofdSchermModel> m(&model);
                return new NieuweLeerling(
                    model.administratie(),
                    [m](const QString& leerlingId) {
                        if (m)
                            m->nieuweLeerlingKlaar(leerlingId);
                    },
                    ouder);
            });
    zetBlad(Bladsoort::importscherm,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
                QPointer<HoofdSchermModel> m(&model);
                // The import can end without a pupil to report. The empty optional is passed on as
                // it is, and importKlaar has to deal with it.
                return new Importscherm(
                    model.administratie(),
                    [m](const std::optional<QString>& leerlingId) {
                        if (m)
                            m->importKlaar(leerlingId);
                    },
                    ouder);
            });
    zetBlad(Bladsoort::samenvatting,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) -> QDialog* {
                // The pupil of the selected lesson, when its enrolment is known.
                std::optional<QString> leerlingId;
                // Two lookups follow each other, from lesson to enrolment to pupil. If either
                // finds nothing, leerlingId stays empty and the sheet is opened without a pupil.
                if (const std::optional<Les> les = model.geselecteerdeLesRecord())
                    if (const std::optional<Inschrijving> ins =
                            model.administratie().inschrijvingMetId(les->inschrijvingId))
                        leerlingId = ins->leerlingId;
                return new Lessamenvattingblad(model.administratie(), leerlingId, {}, ouder);
            });
    zetBlad(Bladsoort::leerlingenexport,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) -> QDialog* {
                return new Leerlingenexport(model.administratie(), {}, ouder);
            });
    zetBlad(Bladsoort::lessenexport,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) -> QDialog* {
                return new Lessenexportblad(model.administratie(), {}, ouder);
            });
    zetBlad(Bladsoort::lesmomentvraag, lesmomentvraag);
    zetBlad(Bladsoort::delingen, [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
        return new Delingen(model.administratie(), ouder);
    });
    zetBlad(Bladsoort::lesmomentvraagblad,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) -> QDialog* {
                return new Lesmomentvraagblad(model.administratie(), std::nullopt, std::nullopt, ouder);
            });
    zetBlad(Bladsoort::nieuwLesmoment,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
                QPointer<HoofdSchermModel> m(&model);
                // The sheet has two ways back to the window: the id of the lesson moment that was
                // made, or a jump to the settings page of the academies.
                return new NieuwLesmoment(
                    model.administratie(),
                    [m](const QString& lesuurId) {
                        if (m)
                            m->nieuwLesmomentKlaar(lesuurId);
                    },
                    [m] {
                        if (m)
                            m->toonInstelling(Instelling::academies);
                    },
                    ouder);
            });
    zetBlad(Bladsoort::lesmomentkiezer,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) {
                QPointer<HoofdSchermModel> m(&model);
                // The chooser takes a list, while the sheet's data carry at most one item: an item
                // "x" becomes a list of one, and no item an empty list.
                QStringList ids;
                if (blad.item)
                    ids.append(*blad.item);
                return new Lesmomentkiezer(
                    model.administratie(), ids,
                    [m] {
                        if (m)
                            m->naarWeekrooster();
                    },
                    ouder);
            });
    // Uses the shared builder below with null for the preferences; a caller that has its own can
    // call that builder itself or set another maker.
    zetBlad(Bladsoort::toewijzing, [](HoofdSchermModel& model, const HoofdSchermModel::Blad&,
                                      QWidget* ouder) { return toewijzing(model, ouder, nullptr); });
    zetBlad(Bladsoort::nieuweLosseLes,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) {
                QPointer<HoofdSchermModel> m(&model);
                return new NieuweLosseLes(
                    model.administratie(), blad.beginDatum,
                    [m](const Lesuur& lesuur) {
                        if (m)
                            m->losseLesKlaar(lesuur);
                    },
                    ouder);
            });
    zetBlad(Bladsoort::leswijziging,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) -> QDialog* {
                if (const std::optional<Leswijzigingverzoek> verzoek = model.leswijziging())
                    return Leswijzigingblad::maak(model.administratie(), *verzoek, ouder);
                return standinblad(bladnaam(blad.soort), blad.breedte, ouder);
            });
    // The return type is written out because the two branches give different pointer types,
    // Dagmailblad* and QDialog*, which a lambda cannot deduce into one.
    zetBlad(Bladsoort::dagmail,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) -> QDialog* {
                if (const std::shared_ptr<Dagmail>& dag = model.stand().dagmail)
                    return new Dagmailblad(dag, ouder);
                return standinblad(bladnaam(blad.soort), blad.breedte, ouder);
            });
    zetBlad(Bladsoort::ouderportaalblad,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) -> QDialog* {
                QPointer<HoofdSchermModel> m(&model);
                // Both ways out of this sheet are collected here before they are moved into it;
                // acties must not be used after that.
                OuderportaalbladModel::Acties acties;
                // The sheet closes itself; the window then hears of it as of any sheet.
                acties.naarLeerling = [m](const QString& id) {
                    if (m)
                        m->naarLeerling(id);
                };
                acties.naarInstelling = [m](Instelling pagina, const std::optional<QString>& kaart) {
                    if (m)
                        m->naarInstelling(pagina, kaart);
                };
                return new Ouderportaalblad(model.administratie(), blad.leerlingId.value_or(QString()),
                                            Ouderportaalblad::standaardvraag(), std::move(acties), ouder);
            });
    zetBlad(Bladsoort::roostermail,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
                return new Roostermailblad(model.administratie(), ouder);
            });
    zetBlad(Bladsoort::activiteitenmail,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad&, QWidget* ouder) {
                // The sheet gets the model's own clock, so that it and the window agree on the
                // present moment.
                return new Activiteitenmailblad(model.administratie(), model.klok(),
                                                Kalender::vanHetSysteem(), ouder);
            });
    zetBlad(Bladsoort::vakkenkiezer,
            [](HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) {
                // A width of 0 or less means that none was set and gives 560, while a width of 700
                // stays 700.
                return new Vakkenkiezer(model.administratie(), blad.item.value_or(QString()), {},
                                        blad.breedte > 0 ? blad.breedte : 560, ouder);
            });
    zetKolom(Kolomsoort::daglijst, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return daglijst(model, nullptr);
    });
    zetKolom(Kolomsoort::instellingenlijst, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Instellingenlijst(model);
    });
    zetKolom(Kolomsoort::leerlingselectie, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Leerlingselectie(model);
    });
    zetKolom(Kolomsoort::leerlingenlijst, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Leerlingenlijst(model, nullptr);
    });
    zetKolom(Kolomsoort::lessenoverzicht, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Lessenoverzicht(model);
    });
    zetKolom(Kolomsoort::lessentabel,
             [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) { return new Lessentabel(model); });
    zetKolom(Kolomsoort::lesmomentenlijst, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Lesmomentenlijst(model);
    });
    zetKolom(Kolomsoort::ontbrekendelessen, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Ontbrekendelessen(model);
    });
    zetKolom(Kolomsoort::leswijzigingen, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        // Gets the administration and the clock instead of the whole model, so this screen has no
        // way to change the window's state through its arguments.
        return new Leswijzigingenscherm(model.administratie(), model.klok());
    });
    zetKolom(Kolomsoort::lesmomentselectie,
             [](HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
                 QWidget* paneel = new Lesmomentselectie(model);
                 // A registered maker has to add the foot bar itself: maakKolom does so only for
                 // columns it builds without one.
                 return kolom.onderbalk ? metOnderbalk(paneel) : paneel;
             });
    zetKolom(Kolomsoort::weekrooster, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Weekrooster(model.administratie());
    });
    zetKolom(Kolomsoort::leerlingentabel, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Leerlingentabel(model, nullptr);
    });
    zetKolom(Kolomsoort::toonmomenten, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return Toonmomenten::voor(model);
    });
    zetKolom(Kolomsoort::eigenmateriaal, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Eigenmateriaalscherm(model.administratie(), model.opnamebalie());
    });
    zetKolom(Kolomsoort::activiteiten,
             [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) { return new Activiteiten(model); });
    zetKolom(Kolomsoort::leerlingmateriaal, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Leerlingmateriaalscherm(model.administratie());
    });
    zetKolom(Kolomsoort::berichten, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        return new Berichten(model.administratie());
    });
    zetKolom(Kolomsoort::instellingenpagina,
             [](HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) {
                 // The workplace and the session are left to the defaults of the declaration; a
                 // caller that has them calls instellingenpagina directly.
                 return instellingenpagina(model, kolom, nullptr);
             });
    // The plan picked last is kept with the teacher's preferences, for every main window.
    zetKolom(Kolomsoort::jaarplannen, [](HoofdSchermModel& model, const HoofdSchermModel::Kolom&) {
        Administratie& a = model.administratie();
        // Each build makes a new screen model, so what has to last beyond the column must go
        // through the preferences or the administration.
        return new Jaarplannenscherm(new JaarplannenschermModel(a, a.voorkeuren()));
    });
}

QWidget* Schermregister::instellingenpagina(HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom,
                                            Voorkeuren* voorkeuren, Werkplek* werkplek, Sessie* sessie) {
    const auto maker = Instellingenpaginas::maker(kolom.pagina.value_or(Instelling::schooljaar));
    QWidget* pagina = maker ? (*maker)(model, voorkeuren, werkplek, sessie)
                            : standin(schermnaam(kolom.soort), over(model, kolom));
    // The page follows the window's found card: it scrolls to it, outlines it and clears it.
    QPointer<HoofdSchermModel> m(&model);
    // The helper does not touch the window's state itself. It gets a callback that empties
    // gezochteKaart through the model, and that callback does nothing once the model is gone.
    auto* naar = new NaarGezochteKaart(pagina, [m] {
        if (m)
            m->wijzig([](HoofdSchermModel::Stand& s) { s.gezochteKaart.reset(); });
    });
    // A card may have been asked for before this page existed, so the present value is handed over
    // once; the signal below takes care of later ones.
    naar->zetGezocht(model.stand().gezochteKaart);
    // With the helper as context the connection ends when the helper is destroyed, which keeps the
    // captured plain pointer valid for as long as the handler can run.
    QObject::connect(&model, &HoofdSchermModel::gewijzigd, naar, [naar, m] {
        if (m)
            naar->zetGezocht(m->stand().gezochteKaart);
    });
    return pagina;
}

QWidget* Schermregister::standinscherm(const QString& naam, const QString& over) {
    return standin(naam, over);
}

QDialog* Schermregister::standinblad(const QString& naam, int breedte, QWidget* ouder) {
    auto* dialoog = new QDialog(ouder);
    dialoog->setObjectName(u"standinblad:"_s + naam);
    dialoog->setWindowTitle(naam);
    // A width of 0 or less gives 420. It is only a minimum, so a long name can still make the
    // dialog wider.
    dialoog->setMinimumWidth(breedte > 0 ? breedte : 420);
    auto* lagen = new QVBoxLayout(dialoog);
    lagen->addWidget(standin(naam, {}));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* sluit = new Bladknop(u"Sluit"_s, true);
    knoppen->addWidget(sluit);
    lagen->addLayout(knoppen);
    QObject::connect(sluit, &QAbstractButton::clicked, dialoog, &QDialog::reject);
    return dialoog;
}

QDialog* Schermregister::toewijzing(HoofdSchermModel& model, QWidget* ouder, Voorkeuren* voorkeuren) {
    // Serves both the registered sheet, which passes null for the preferences, and callers with
    // preferences of their own. The callback takes the window to the week timetable, if its model
    // still exists.
    QPointer<HoofdSchermModel> m(&model);
    return new Toewijzing(
        model.administratie(), voorkeuren,
        [m] {
            if (m)
                m->naarWeekrooster();
        },
        model.klok(), ouder);
}

QWidget* Schermregister::daglijst(HoofdSchermModel& model, Voorkeuren* voorkeuren) {
    QPointer<HoofdSchermModel> m(&model);
    // The list is tied to the window by four functions that read and write the day and the
    // selected enrolment in the model's state, so the window remains the one place where both are
    // kept. Once the model is gone the readers give an invalid date and no selection, and the
    // writers do nothing.
    auto* lijst = new Daglijst(
        model.administratie(),
        {.datum = [m] { return m ? m->stand().datum : QDateTime(); },
         .zetDatum =
             [m](const QDateTime& datum) {
                 // The inner function refers to datum by reference, so it counts on wijzig running
                 // it before it returns. The same goes for les below.
                 if (m)
                     m->wijzig([&](HoofdSchermModel::Stand& s) { s.datum = datum; });
             },
         .selectie = [m] { return m ? m->stand().geselecteerdeInschrijving : std::nullopt; },
         .zetSelectie =
             [m](const std::optional<QString>& les) {
                 if (m)
                     m->wijzig([&](HoofdSchermModel::Stand& s) { s.geselecteerdeInschrijving = les; });
             }},
        nullptr, voorkeuren);
    // The window's day and selection also change from outside the list.
    if (auto* inhoud = lijst->findChild<Daglijstinhoud*>()) {
        // The content is the receiver, so the connection ends along with the list. If no such
        // child is found, the list is still returned, but without this connection and without the
        // link from the reminders.
        QObject::connect(&model, &HoofdSchermModel::gewijzigd, inhoud, &Daglijstinhoud::volg);
        // The id is optional here as well: a reminder can lead to the activities in general or to
        // one of them, and naarActiviteiten receives whichever it is.
        inhoud->herinneringen()->zetNaarActiviteiten([m](const std::optional<QString>& id) {
            if (m)
                m->naarActiviteiten(id);
        });
    }
    return lijst;
}

void Schermregister::zetKolom(HoofdSchermModel::Kolomsoort soort, Kolommaker maker) {
    // insert replaces an earlier maker of the same kind, so a caller can override a default from
    // the constructor. Columns that were built before are not touched by it.
    m_kolommen.insert(int(soort), std::move(maker));
}

void Schermregister::zetBlad(HoofdSchermModel::Blad::Soort soort, Bladmaker maker) {
    // Works as zetKolom does for the sheets: one maker for each kind, the last one set counts. The
    // kind is stored as an int in a table apart from the columns, so equal numbers in the two
    // enumerations do not clash.
    m_bladen.insert(int(soort), std::move(maker));
}

QWidget* Schermregister::maakKolom(HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) const {
    // A registered maker has the last word: its widget is returned unchanged, even when the column
    // asks for a foot bar.
    if (const auto maker = m_kolommen.constFind(int(kolom.soort)); maker != m_kolommen.cend())
        return (*maker)(model, kolom);
    // A placeholder shows the text and icon that the column itself carries; any other kind without
    // a maker shows its name and what it is about.
    QWidget* inhoud = kolom.soort == Kolomsoort::placeholder
                          ? new Placeholder(kolom.tekst, kolom.icoon)
                          : standin(schermnaam(kolom.soort), over(model, kolom));
    return kolom.onderbalk ? metOnderbalk(inhoud) : inhoud;
}

QDialog* Schermregister::maakBlad(HoofdSchermModel& model, const HoofdSchermModel::Blad& blad,
                                  QWidget* ouder) const {
    // The main screen keeps the sheet and deletes it when done, so a maker must not return a
    // dialog that deletes itself on closing.
    if (const auto maker = m_bladen.constFind(int(blad.soort)); maker != m_bladen.cend())
        return (*maker)(model, blad, ouder);
    return standinblad(bladnaam(blad.soort), blad.breedte, ouder);
}

QString Schermregister::schermnaam(HoofdSchermModel::Kolomsoort soort) {
    switch (soort) {
    case Kolomsoort::daglijst:
        return u"Daglijst"_s;
    case Kolomsoort::lessenoverzicht:
        return u"Alle lessen"_s;
    case Kolomsoort::lesmomentenlijst:
        return u"Lesmomenten"_s;
    case Kolomsoort::ontbrekendelessen:
        return u"Lessen niet ingevuld"_s;
    case Kolomsoort::instellingenlijst:
        return u"Instellingen"_s;
    case Kolomsoort::leerlingenlijst:
        return u"Leerlingenlijst"_s;
    case Kolomsoort::lessentabel:
        return u"Lessentabel"_s;
    case Kolomsoort::bibliotheek:
        return u"Bibliotheek"_s;
    case Kolomsoort::eigenmateriaal:
        return u"Eigen materiaal"_s;
    case Kolomsoort::leerlingmateriaal:
        return u"Leerlingmateriaal"_s;
    case Kolomsoort::leswijzigingen:
        return u"Leswijzigingen"_s;
    case Kolomsoort::activiteiten:
        return u"Activiteiten"_s;
    case Kolomsoort::toonmomenten:
        return u"Toonmomenten"_s;
    case Kolomsoort::berichten:
        return u"Berichten"_s;
    case Kolomsoort::jaarplannen:
        return u"Jaarplannen"_s;
    case Kolomsoort::leerlingentabel:
        return u"Leerlingentabel"_s;
    case Kolomsoort::instellingenpagina:
        return u"Instellingen"_s;
    case Kolomsoort::weekrooster:
        return u"Weekrooster"_s;
    case Kolomsoort::lesmomentselectie:
        return u"Gekozen lesmomenten"_s;
    case Kolomsoort::lesmomentfiche:
        return u"Lesmoment"_s;
    case Kolomsoort::lesblad:
        return u"Lesblad"_s;
    case Kolomsoort::groepslesblad:
        return u"Groepsles"_s;
    case Kolomsoort::leerlingselectie:
        return u"Gekozen leerlingen"_s;
    case Kolomsoort::leerlingfiche:
        return u"Leerlingfiche"_s;
    // A placeholder column brings its own text, so maakKolom does not ask for its name. The case
    // is written out so that the switch covers it without a default.
    case Kolomsoort::placeholder:
        break;
    }
    return {};
}

QString Schermregister::bladnaam(HoofdSchermModel::Blad::Soort soort) {
    switch (soort) {
    case Bladsoort::delingen:
        return u"Bibliotheek delen"_s;
    case Bladsoort::ouderportaalblad:
        return u"Ouderportaal"_s;
    case Bladsoort::vakkenkiezer:
        return u"Vakken kiezen"_s;
    case Bladsoort::nieuweAcademie:
        return u"Nieuwe academie"_s;
    case Bladsoort::importscherm:
        return u"Leerlingen importeren"_s;
    case Bladsoort::leerlingenexport:
        return u"Leerlingen exporteren"_s;
    case Bladsoort::lessenexport:
        return u"Lessen exporteren"_s;
    case Bladsoort::samenvatting:
        return u"Samenvatting"_s;
    case Bladsoort::nieuweLeerling:
        return u"Nieuwe leerling"_s;
    case Bladsoort::lesmomentvraag:
        return u"Lesmomenten ingeven"_s;
    case Bladsoort::lesmomentkiezer:
        return u"Mogelijke lesmomenten"_s;
    case Bladsoort::toewijzing:
        return u"Voorlopig lesrooster"_s;
    case Bladsoort::roostermail:
        return u"Lesrooster mailen"_s;
    case Bladsoort::activiteitenmail:
        return u"Activiteiten mailen"_s;
    case Bladsoort::lesmomentvraagblad:
        return u"Lesmomenten opvragen"_s;
    case Bladsoort::nieuwLesmoment:
        return u"Nieuw lesmoment"_s;
    case Bladsoort::leswijziging:
        return u"Leswijziging"_s;
    case Bladsoort::nieuweLosseLes:
        return u"Eenmalige les"_s;
    case Bladsoort::dagmail:
        return u"Alle lessen mailen"_s;
    }
    return {};
}
