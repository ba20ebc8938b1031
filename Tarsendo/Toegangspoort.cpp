/*
 * Keeps three pages in a stack, for progress, sign-in and content, and shows the one that fits the
 * session's status. The constructor makes them once; after that route only switches between them
 * and refreshes the welcome text whenever the session reports a change.
 */
#include "Tarsendo/Toegangspoort.h"

#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Postvak.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Diensten/Weigeringen.h"
#include "Tarsendo/Aanmeldscherm.h"
#include "Tarsendo/Offlinebalk.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Toegangspoort::Toegangspoort(Sessie& sessie, Voorkeuren& voorkeuren, QWidget* ouder)
    : QStackedWidget(ouder), m_sessie(sessie) {
    m_voortgang = new QWidget;
    auto* v = new QVBoxLayout(m_voortgang);
    auto* balk = new QProgressBar;
    // An empty range turns the bar into a moving busy indicator without a percentage.
    balk->setRange(0, 0);
    balk->setFixedWidth(200);
    v->addStretch();
    v->addWidget(balk, 0, Qt::AlignHCenter);
    v->addStretch();

    m_aanmeldscherm = new Aanmeldscherm(sessie, voorkeuren);

    // Stands in for the teacher's main screen until that exists.
    m_inhoud = new QWidget;
    auto* i = new QVBoxLayout(m_inhoud);
    m_welkom = new QLabel;
    m_welkom->setAlignment(Qt::AlignHCenter);
    auto* afmelden = new QPushButton(u"Afmelden"_s);
    i->addStretch();
    i->addWidget(m_welkom);
    i->addWidget(afmelden, 0, Qt::AlignHCenter);
    i->addStretch();
    // What has not reached the cloud yet, at the foot of the content.
    i->addWidget(new Offlinebalk(Verbinding::gedeeld(), Postvak::gedeeld(), Bestandswachtrij::gedeeld(),
                                 Weigeringen::gedeeld()));
    connect(afmelden, &QPushButton::clicked, &m_sessie, &Sessie::meldAf);

    addWidget(m_voortgang);
    addWidget(m_aanmeldscherm);
    addWidget(m_inhoud);
    connect(&m_sessie, &Sessie::statusGewijzigd, this, &Toegangspoort::route);
    // The signal reports only later changes, so the first page is chosen here, once the pages are
    // in the stack and m_welkom exists.
    route();
}

void Toegangspoort::route() {
    const auto& status = m_sessie.status();
    // Busy is tested first, so progress shows whether or not the status also has a teacher; with
    // neither, sign-in remains.
    if (status.isBezig()) {
        setCurrentWidget(m_voortgang);
    } else if (const auto leerkracht = status.leerkracht()) {
        m_welkom->setText(u"Aangemeld als "_s +
                          (leerkracht->naam.isEmpty() ? leerkracht->email : leerkracht->naam));
        setCurrentWidget(m_inhoud);
    } else {
        setCurrentWidget(m_aanmeldscherm);
    }
}
