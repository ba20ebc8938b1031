#pragma once

// The world of the teacher's-day test: the application as it is put together, and the gestures and
// lookups a step uses to click through its windows and read back what the store holds.
#include "../Wachten.h"
#include "Diensten/Sessie.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Agenda/Activiteiten.h"
#include "Tarsendo/Agenda/Activiteitenblad.h"
#include "Tarsendo/Agenda/Activiteitkaart.h"
#include "Tarsendo/Agenda/Legekalender.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Instellingen/Jaarovergang.h"
#include "Tarsendo/Instellingen/JaarovergangModel.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Leerlingen/Aanvinkregel.h"
#include "Tarsendo/Leerlingen/Bulkbewerking.h"
#include "Tarsendo/Leerlingen/Leerlingentabel.h"
#include "Tarsendo/Leerlingen/Leerlingentabelfilters.h"
#include "Tarsendo/Leerlingen/Leerlingentabelrijen.h"
#include "Tarsendo/Leerlingen/Leerlingentabelselectie.h"
#include "Tarsendo/Leerlingen/NieuweLeerling.h"
#include "Tarsendo/Lesmomenten/Lesmomentfiche.h"
#include "Tarsendo/Lesmomenten/LesmomentficheModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"
#include "Tarsendo/Lesmomenten/NieuwLesmoment.h"
#include "Tarsendo/Lesmomenten/NieuweLosseLes.h"
#include "Tarsendo/Lessen/Afwezigheidsblad.h"
#include "Tarsendo/Lessen/Dagkiezer.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Daglijstmodel.h"
#include "Tarsendo/Lessen/Dagverplaatsblad.h"
#include "Tarsendo/Lessen/Groepsleden.h"
#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladkop.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Lessen/Lessenlijst.h"
#include "Tarsendo/Lessen/Lessenoverzicht.h"
#include "Tarsendo/Lessen/Lessentabel.h"
#include "Tarsendo/Lessen/Leswijzigingenscherm.h"
#include "Tarsendo/Lessen/LeswijzigingenschermModel.h"
#include "Tarsendo/Lessen/Leswijzigingknop.h"
#include "Tarsendo/Lessen/Ontbrekendelessen.h"
#include "Tarsendo/Lessen/Verplaatsblad.h"
#include "Tarsendo/Lessen/Vorigeopdrachtenknop.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Vorigeopdrachten.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Planner/Leerlingmomentrij.h"
#include "Tarsendo/Planner/Naamregel.h"
#include "Tarsendo/Planner/Nietgeplaatstvak.h"
#include "Tarsendo/Planner/Toewijzing.h"
#include "Tarsendo/Planner/Uurkaart.h"
#include "Tarsendo/Planner/Voorstelstap.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Wolk/Wolkapp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// Qt's own warnings about objects used after or while they are deleted fail the walk.
inline QtMessageHandler vorigeAfhandelaar = nullptr;
inline QStringList verdachteMeldingen;
// Every message, as the log would hold it.
inline QStringList alleMeldingen;

inline void afhandelaar(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
    alleMeldingen.append(tekst);
    if (soort != QtDebugMsg && soort != QtInfoMsg &&
        (tekst.contains(u"QObject::"_s) || tekst.contains(u"QWidget::"_s) || tekst.contains(u"deleted"_s) ||
         tekst.contains(u"destroyed"_s)))
        verdachteMeldingen.append(tekst);
    if (vorigeAfhandelaar)
        vorigeAfhandelaar(soort, context, tekst);
}

// Wednesday 14 October 2026, 10:00 in Brussels: school year 2026–2027, a lesson day.
inline QDateTime vandaag() {
    return QDateTime(QDate(2026, 10, 14), QTime(10, 0), QTimeZone("Europe/Brussels"));
}

// A pupil as the teacher types her on the new-pupil sheet.
struct NieuweLeerlingGegevens {
    QString voornaam;
    QString familienaam;
    QString vak;
};

class Lesdagopstelling : public QObject {
protected:
    QTemporaryDir m_map;
    Geheugenvoorkeuren m_voorkeuren;
    VasteKlok m_klok{vandaag()};
    std::unique_ptr<TarsendoApp> m_app;
    QString m_mislukt;

    // What the walk made, by the names the teacher typed.
    QString m_academieId;
    QHash<QString, QString> m_leerlingen; // first name → id
    QHash<QString, QString> m_lesuren;    // centrum, zuid, groep → id
    QString m_groepsvak;

    bool heeftVak(const QString& naam) const {
        const std::optional<Academie> academie = administratie().academieMetId(m_academieId);
        return academie && std::any_of(academie->instrumenten.cbegin(), academie->instrumenten.cend(),
                                       [&](const Academie::Instrument& i) { return i.naam == naam; });
    }

    static QList<Hoofdvenster*> vensters() {
        QList<Hoofdvenster*> lijst;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<Hoofdvenster*>(w); v && v->isVisible())
                lijst << v;
        return lijst;
    }
    static Hoofdvenster* venster() {
        const QList<Hoofdvenster*> lijst = vensters();
        return lijst.size() == 1 ? lijst.first() : nullptr;
    }
    static HoofdScherm* scherm() {
        Hoofdvenster* v = venster();
        return v && v->huidigePagina() ? v->huidigePagina()->scherm() : nullptr;
    }
    static Administratie& administratie() { return *scherm()->administratie(); }

    // The one shown widget of that type and name in any window, or none.
    template <typename T = QWidget>
    static T* zichtbaar(const QString& naam) {
        T* gevonden = nullptr;
        for (QWidget* bovenste : QApplication::topLevelWidgets()) {
            if (!bovenste->isVisible())
                continue;
            QList<T*> kandidaten = bovenste->findChildren<T*>(naam);
            if (auto* zelf = qobject_cast<T*>(bovenste); zelf && bovenste->objectName() == naam)
                kandidaten.prepend(zelf);
            for (T* k : std::as_const(kandidaten))
                if (k->isVisible()) {
                    if (gevonden && gevonden != k)
                        qWarning("Meer dan een zichtbare %s", qPrintable(naam));
                    gevonden = k;
                }
        }
        return gevonden;
    }
    // The shown child of `ouder` of that type whose text is `tekst`.
    template <typename T>
    static T* metTekst(QWidget* ouder, const QString& tekst) {
        if (!ouder)
            return nullptr;
        for (T* k : ouder->findChildren<T*>())
            if (k->isVisible() && k->text() == tekst)
                return k;
        return nullptr;
    }
    // A click in the middle of a shown widget, as the mouse gives it.
    static bool klik(QWidget* w) {
        if (!w || !w->isVisible() || !w->isEnabled())
            return false;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        return true;
    }
    // What a row's drag carries, as a drop target of this application is handed it: begun by a press
    // and a move on the row, and caught before it would leave the application (Qt Test makes no drag
    // between widgets). Empty when the drag carried anything but the application's own type.
    static QStringList sleeplading(Sleepvlak* greep) {
        auto* rij = greep ? qobject_cast<QWidget*>(greep->parent()) : nullptr;
        if (!rij || !rij->isVisible())
            return {};
        QStringList lading;
        greep->begin = [&lading](QDrag* drag) {
            if (drag->mimeData()->formats() == QStringList{Sleepids::mimetype})
                lading = Sleepids::decodeer(drag->mimeData()->data(Sleepids::mimetype));
            drag->deleteLater();
        };
        const QPoint van(4, rij->height() / 2);
        QTest::mousePress(rij, Qt::LeftButton, {}, van);
        QMouseEvent beweging(QEvent::MouseMove, van + QPoint(12, 0), rij->mapToGlobal(van + QPoint(12, 0)),
                             Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(rij, &beweging);
        QTest::mouseRelease(rij, Qt::LeftButton, {}, van + QPoint(12, 0));
        return lading;
    }
    // Types text as the keyboard gives it; a character beyond ASCII (an accent, an emoji) comes as one key
    // press carrying its text, as an input method sends it.
    static void typ(QWidget* w, const QString& tekst) {
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            if (tekst.at(i).unicode() < 0x80) {
                QTest::keyClicks(w, tekst.at(i));
                continue;
            }
            const qsizetype lengte = tekst.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, tekst.mid(i, lengte), Qt::NoModifier);
            i += lengte - 1;
        }
    }
    // Clicks what `vind` finds as soon as it is shown and enabled: a sheet draws its parts anew after a
    // change, a moment after it.
    static bool klikZodra(const std::function<QWidget*()>& vind) {
        const auto klaar = [&] {
            QWidget* w = vind();
            return w && w->isVisible() && w->isEnabled();
        };
        return QTest::qWaitFor(klaar, 5000) && klik(vind());
    }
    // A keyboard shortcut typed in the window in front.
    static void toets(QKeySequence reeks) {
        if (QWidget* modaal = QApplication::activeModalWidget())
            QFAIL(qPrintable(u"nog open: "_s + modaal->objectName()));
        Hoofdvenster* v = venster();
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTest::keySequence(v, reeks);
    }
    // Picks the choice with that text from a form row's menu, as a click in the open menu does.
    static bool kies(Kiesveld* veld, const QString& naam) {
        if (!veld)
            return false;
        for (QAction* actie : veld->knop()->keuzes()->actions())
            if (actie->text() == naam && actie->isEnabled()) {
                actie->trigger();
                return true;
            }
        QStringList er;
        for (QAction* actie : veld->knop()->keuzes()->actions())
            er << actie->text();
        qWarning() << "geen keuze" << naam << "onder" << er;
        return false;
    }
    // The sheet the window shows now, when it is of type T.
    template <typename T>
    static T* blad() {
        return scherm() ? qobject_cast<T*>(scherm()->blad()) : nullptr;
    }
    // Answers the question box in front with the button of that text.
    static bool antwoord(const QString& knoptekst) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* vraag = qobject_cast<QMessageBox*>(w); vraag && vraag->isVisible())
                if (auto* knop = metTekst<QAbstractButton>(vraag, knoptekst)) {
                    knop->click();
                    return true;
                }
        return false;
    }
    static QMessageBox* vraagvenster() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* vraag = qobject_cast<QMessageBox*>(w); vraag && vraag->isVisible())
                return vraag;
        return nullptr;
    }

    QSet<QString> lesuurIds() const {
        QSet<QString> ids;
        for (const Lesuur& u : administratie().lesuren())
            ids.insert(u.id);
        return ids;
    }
    // How many enrolments have their lesson in that hour.
    int deelnemers(const QString& lesuurId) const {
        int n = 0;
        for (const Inschrijving& i : administratie().inschrijvingen())
            if (i.lesuurIds.contains(lesuurId))
                ++n;
        return n;
    }

    // The enrolment of that pupil in that subject.
    QString inschrijving(const QString& wie, const QString& vak) const {
        for (const Inschrijving& i :
             Leerlinggegevens::inschrijvingenVanLeerling(administratie(), m_leerlingen.value(wie)))
            if (i.instrument == vak)
                return i.id;
        return {};
    }
    static QString lesId(const QString& inschrijvingId, QDate dag) {
        return inschrijvingId + u"_"_s + dag.toString(u"yyyyMMdd"_s);
    }
    std::optional<Les> les(const QString& id) const {
        for (const Les& l : administratie().lessen())
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    static Daglijstinhoud* daglijst() { return zichtbaar<Daglijstinhoud>(u"daglijstinhoud"_s); }
    static Lesblad* lesblad() { return scherm() ? qobject_cast<Lesblad*>(scherm()->detail()) : nullptr; }
    // Clicks a row of the day list and waits for its sheet.
    static bool kiesInDaglijst(const QString& id) {
        Daglijstinhoud* lijst = daglijst();
        if (!lijst || !lijst->rij(id))
            return false;
        lijst->rolvlak()->ensureWidgetVisible(lijst->rij(id));
        return klik(lijst->rij(id));
    }

    // Right-clicks `waar` in the day list and chooses the entry `tekst` of the menu it opens; false
    // when the menu has no such entry or it is disabled.
    static bool kiesUitDaglijstmenu(QWidget* waar, const QString& tekst) {
        Daglijstinhoud* lijst = daglijst();
        if (!lijst || !waar)
            return false;
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, waar->rect().center(),
                                 waar->mapToGlobal(waar->rect().center()));
        QCoreApplication::sendEvent(waar, &rechts);
        if (!QTest::qWaitFor([lijst] { return lijst->menu() != nullptr; }, 5000))
            return false;
        QAction* gekozen = nullptr;
        for (QAction* a : lijst->menu()->actions())
            if (a->text() == tekst)
                gekozen = a;
        if (!gekozen || !gekozen->isEnabled())
            return false;
        gekozen->trigger();
        lijst->menu()->close();
        return true;
    }

    // Chooses a sidebar destination by clicking its row.
    static bool naar(Zijbalkkeuze keuze) {
        const bool gedaan = klikZodra([keuze]() -> QWidget* {
            if (scherm() && scherm()->zijbalk())
                for (auto* rij : scherm()->zijbalk()->findChildren<Zijbalkrij*>())
                    if (rij->isVisible() && rij->rij().keuze == keuze)
                        return rij;
            return nullptr;
        });
        if (!gedaan)
            qWarning() << "geen zijbalkrij voor" << Zijbalkkeuzes::ruweWaarde(keuze);
        return gedaan;
    }
};
