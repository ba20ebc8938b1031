// Loaded into the program itself (LD_PRELOAD) by ProgrammaeindeTest, which runs it as main.cpp builds
// it: at a fixed hour, it opens the lesson of the one enrolment in today's list as a teacher does, says
// what the lesson sheet holds ("inhoud:…"), types the text it is given (PALVARO_TYPIST_TEKST) and says
// so ("getypt"), and on "stop" on its input quits the program from its menu.
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/VasteKlok.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSocketNotifier>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString inschrijvingId = u"I1"_s;

void zeg(const QString& regel) {
    std::printf("%s\n", qUtf8Printable(regel));
    std::fflush(stdout);
}

Hoofdvenster* hoofdvenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<Hoofdvenster*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

HoofdScherm* hoofdscherm() {
    Hoofdvenster* v = hoofdvenster();
    return v && v->huidigePagina() ? v->huidigePagina()->scherm() : nullptr;
}

QWidget* daglijstrij() {
    HoofdScherm* s = hoofdscherm();
    auto* lijst = s ? s->findChild<Daglijstinhoud*>() : nullptr;
    QWidget* rij = lijst && lijst->isVisible() ? lijst->rij(inschrijvingId) : nullptr;
    if (rij)
        lijst->rolvlak()->ensureWidgetVisible(rij);
    return rij && rij->isVisible() ? rij : nullptr;
}

Lesblad* geopendLesblad() {
    HoofdScherm* s = hoofdscherm();
    auto* blad = s ? qobject_cast<Lesblad*>(s->detail()) : nullptr;
    return blad && blad->staat().les().inschrijvingId == inschrijvingId ? blad : nullptr;
}

void stopBijOpdracht() {
    auto* invoer = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(invoer, &QSocketNotifier::activated, qApp, [invoer] {
        char teken = 0;
        if (::read(STDIN_FILENO, &teken, 1) != 1) {
            invoer->setEnabled(false);
            return;
        }
        if (teken != '\n')
            return;
        for (QAction* actie : hoofdvenster()->findChildren<QAction*>())
            if (actie->text() == u"Palvaro afsluiten"_s) {
                actie->trigger();
                return;
            }
        zeg(u"mislukt: geen menu-item om af te sluiten"_s);
    });
}

void speel() {
    if (!QTest::qWaitFor([] { return daglijstrij() != nullptr; }, 60000)) {
        zeg(u"mislukt: geen les in de lijst van vandaag"_s);
        return;
    }
    QWidget* rij = daglijstrij();
    QTest::mouseClick(rij, Qt::LeftButton, Qt::NoModifier, rij->rect().center());
    if (!QTest::qWaitFor([] { return geopendLesblad() != nullptr; }, 20000)) {
        zeg(u"mislukt: het lesblad opent niet"_s);
        return;
    }
    QPlainTextEdit* editor = geopendLesblad()->tekst()->eersteRij()->linkervak()->editor();
    zeg(u"inhoud:"_s + editor->toPlainText());
    const QString tekst = qEnvironmentVariable("PALVARO_TYPIST_TEKST");
    if (!tekst.isEmpty()) {
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        QTest::keyClicks(editor, tekst);
        zeg(u"getypt"_s);
    }
    stopBijOpdracht();
}

// Wednesday 14 October 2026, 10:00 in Brussels: the enrolment's lesson day.
void begin() {
    static VasteKlok klok(QDateTime(QDate(2026, 10, 14), QTime(10, 0), QTimeZone("Europe/Brussels")));
    Klok::vervangSysteem(&klok);
    QTimer::singleShot(0, qApp, speel);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(begin)
