/*
 * Edits moments as Brussels clock time. A value goes to the editor as a wall clock labelled UTC;
 * what the user changes comes back through `veranderd`, which rebuilds a Brussels moment, holds it
 * to the upper bound and reports it. Values set by code go through `toon` with the editor's
 * signals blocked, so they are not reported as edits. The optional field wraps this one and swaps
 * it for a placeholder while there is no value.
 */
#include "Tarsendo/Onderdelen/Datumveld.h"

#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Datumeditor.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QDateTime inBrussel(const QDateTime& moment) {
    return moment.toTimeZone(belgischeKalender().tijdzone());
}

// Qt 6.4's editor takes no time zone, and in the system's zone a Brussels hour can be missing or the
// bound shifted. So it holds the Brussels wall clock as UTC, which has no transitions of its own.
QDateTime wandklok(const QDateTime& moment) {
    // The result is a clock reading and no real instant: 10:00 UTC in July becomes 12:00 UTC.
    // Compare it only with other wall clocks.
    const QDateTime hier = inBrussel(moment);
    return QDateTime(hier.date(), hier.time(), Qt::UTC);
}

QDateTime laatsteWandklok() {
    return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
}

class Plaatshouder : public Getekendeknop {
public:
    using Getekendeknop::Getekendeknop;
    // `toSize` rounds to the nearest point and can cut off a fraction, which the extra point makes
    // up for: a label of 70.4 gives 88.4, then 88, then 89.
    QSize sizeHint() const override {
        return QSizeF(labelmaat(Letters::body(), 0).width() + 18, labelmaat(Letters::body(), 0).height() + 6)
                   .toSize() +
               QSize(1, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        Vorm::afgerond(schilder, rect(), 5, Palet::quinair(), Palet::quaternair());
        tekenLabel(schilder, rect(), Letters::body(), Palet::tertiair(), 0);
    }
};

class Wisknop : public Getekendeknop {
public:
    using Getekendeknop::Getekendeknop;
    QSize sizeHint() const override { return {14, 14}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Iconen::teken(schilder, QRectF(1, 1, 12, 12), symbool(),
                      erboven() ? Palet::secundair() : Palet::tertiair());
    }
};

} // namespace

Datumveld::Datumveld(QDateTime waarde, bool tijd, std::optional<QDateTime> tot, QWidget* ouder)
    : QWidget(ouder), m_waarde(std::move(waarde)), m_tijd(tijd), m_editor(new Datumeditor(tijd)) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    // The range first: switching the zone converts the editor's own bounds from the system's zone.
    m_editor->setTimeSpec(Qt::UTC);
    // This range stays in force when no bound is given, because `zetTot` then finds nothing
    // changed and returns early.
    m_editor->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC), laatsteWandklok());
    m_editor->setCalendarPopup(false);
    m_editor->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    m_editor->setFont(Letters::body());
    m_editor->setMinimumWidth(m_editor->sizeHint().width() + 14);
    rij->addWidget(m_editor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    zetTot(tot);
    toon();
    // Connected after the first `toon`, and to both signals: one for values the editor has taken,
    // one for parts still being typed. When both name the same moment, `veranderd` drops the
    // second.
    connect(m_editor, &QDateTimeEdit::dateTimeChanged, this, &Datumveld::veranderd);
    connect(m_editor, &Datumeditor::getypt, this, &Datumveld::veranderd);
}

Datumveld::~Datumveld() {
    // The editor goes after this field and can still take a part being typed as it loses the focus.
    disconnect(m_editor, nullptr, this, nullptr);
}

// The last second of the bound's day in Brussels: any hour on 5 March gives 5 March 23:59:59. It
// counts back from the start of the next day, because a day with a clock change does not last 24
// hours.
QDateTime Datumveld::bovengrens(const QDateTime& tot) {
    const Kalender kalender = belgischeKalender();
    return kalender.beginVanDag(kalender.dag(tot).addDays(1)).addSecs(-1);
}

void Datumveld::zetTot(std::optional<QDateTime> tot) {
    const std::optional<QDateTime> grens = tot ? std::optional(bovengrens(*tot)) : std::nullopt;
    if (grens == m_grens)
        return;
    m_grens = grens;
    // A lower maximum can move the editor's value; blocked, that does not reach `m_waarde` as if
    // the user had typed it.
    QSignalBlocker stil(m_editor);
    // A time field shows no date, so its editor gets no bound; there `veranderd` alone applies it.
    if (m_grens && !m_tijd)
        m_editor->setMaximumDateTime(wandklok(*m_grens));
    else
        m_editor->setMaximumDateTime(laatsteWandklok());
}

void Datumveld::zetWaarde(const QDateTime& waarde) {
    // Handing back the same moment leaves the editor alone, so a part being typed is not
    // disturbed.
    if (waarde == m_waarde)
        return;
    m_waarde = waarde;
    toon();
}

void Datumveld::toon() {
    QSignalBlocker stil(m_editor);
    m_editor->setDateTime(wandklok(m_waarde));
}

// Takes only the part this field shows and keeps the rest of the value. With 3 March 14:30:20,
// typing 09:05 in a time field gives 3 March 09:05:20, and choosing 4 March in a date field gives
// 4 March 14:30:20.
void Datumveld::veranderd(const QDateTime& getoond) {
    const QDateTime hier = inBrussel(m_waarde);
    const QDate dag = m_tijd ? hier.date() : getoond.date();
    const QTime uur =
        m_tijd ? QTime(getoond.time().hour(), getoond.time().minute(), hier.time().second()) : hier.time();
    QDateTime nieuw(dag, uur, belgischeKalender().tijdzone());
    if (m_grens && nieuw > *m_grens)
        nieuw = *m_grens;
    if (nieuw == m_waarde)
        return;
    m_waarde = nieuw;
    emit waardeGewijzigd(m_waarde);
}

Optioneeldatumveld::Optioneeldatumveld(std::optional<QDateTime> waarde, bool tijd, QDateTime beginBij,
                                       QWidget* ouder)
    : QWidget(ouder), m_waarde(std::move(waarde)), m_tijd(tijd), m_beginBij(std::move(beginBij)) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    m_plaatshouder = new Plaatshouder(tijd ? u"HH:MM"_s : u"DD/MM/JJJJ"_s);
    m_plaatshouder->setToolTip(tijd ? u"Klik om een uur te kiezen"_s : u"Klik om een datum te kiezen"_s);
    rij->addWidget(m_plaatshouder);

    m_gevuld = new QWidget;
    auto* gevuld = new QHBoxLayout(m_gevuld);
    gevuld->setContentsMargins(0, 0, 0, 0);
    gevuld->setSpacing(6);
    // Gets the starting moment when there is no value, so the hidden field holds a valid one as
    // well.
    m_veld = new Datumveld(m_waarde.value_or(m_beginBij), tijd);
    gevuld->addWidget(m_veld);
    m_wis = new Wisknop(u"Maak leeg"_s, u"xmark.circle.fill"_s);
    m_wis->setText({});
    m_wis->setAccessibleName(u"Maak leeg"_s);
    m_wis->setToolTip(tijd ? u"Maak het uur weer leeg"_s : u"Maak de datum weer leeg"_s);
    gevuld->addWidget(m_wis);
    rij->addWidget(m_gevuld);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(m_plaatshouder, &QAbstractButton::clicked, this, [this] {
        // Before `beginTeTypen`, because this makes the field visible and a hidden editor cannot
        // take the focus. `zetWaarde` itself reports nothing, hence the signal afterwards.
        zetWaarde(m_beginBij);
        // The teacher types on at once: the first part is selected, as in a filled field.
        m_veld->editor()->beginTeTypen();
        emit waardeGewijzigd(m_waarde);
    });
    connect(m_wis, &QAbstractButton::clicked, this, [this] {
        zetWaarde(std::nullopt);
        emit waardeGewijzigd(m_waarde);
    });
    // Needs no `toon`, since the inner field already shows the new value.
    connect(m_veld, &Datumveld::waardeGewijzigd, this, [this](const QDateTime& w) {
        m_waarde = w;
        emit waardeGewijzigd(m_waarde);
    });
    toon();
}

void Optioneeldatumveld::zetWaarde(std::optional<QDateTime> waarde) {
    m_waarde = std::move(waarde);
    toon();
}

// Shows either the placeholder or the field, never both. On clearing, the inner field keeps its
// old moment out of sight until a next value replaces it.
void Optioneeldatumveld::toon() {
    m_plaatshouder->setVisible(!m_waarde);
    m_gevuld->setVisible(m_waarde.has_value());
    if (m_waarde)
        m_veld->zetWaarde(*m_waarde);
}

// 1 January ten years before the current Brussels year, so any day in 2026 gives 1 January 2016;
// the present moment serves when the calendar yields no date.
QDateTime geboortedatumBeginBij(const Klok& klok) {
    const Kalender kalender = belgischeKalender();
    const QDateTime nu = klok.nu();
    return kalender.datum(kalender.dag(nu).year() - 10, 1, 1).value_or(nu);
}
