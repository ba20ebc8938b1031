#pragma once

#include <QLineF>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>

class QDrag;
class QWidget;

// The kinds of item that can be dragged onto the enrolment blocks of the pupil record.
enum class Sleepsoort { lesuur, werk, geen };

// Dragged row ids travel under a private type of their own: never as text, so they cannot land in a
// text field, and only drop targets of this application take them.
namespace Sleepids {
inline const QString mimetype = QStringLiteral("application/x-palvaro-ids");
QByteArray codeer(const QStringList& ids);
QStringList decodeer(const QByteArray& data);
} // namespace Sleepids

// Makes a widget a drop target for dragged ids while switched on; reports a drag hovering over it.
class Sleepvak : public QObject {
    Q_OBJECT

public:
    using Neem = std::function<bool(const QStringList& ids, QPoint plek)>;
    using Gemikt = std::function<void(bool)>;

    Sleepvak(QWidget* doel, bool actief, Neem neem, Gemikt gemikt = {});
    // The whole widget takes what is dropped on it; while a drag hovers `gemikt` holds and the widget
    // is drawn anew. `gemikt` belongs to `doel`, which owns the drop area.
    static Sleepvak* heelVlak(QWidget* doel, std::function<bool(const QStringList&)> neem, bool& gemikt);

    void zetActief(bool actief);
    bool actief() const { return m_actief; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QPointer<QWidget> m_doel;
    bool m_actief;
    Neem m_neem;
    Gemikt m_gemikt;
    bool m_erboven = false;
};

// What a row hands to its drag area: the id it carries, an optional drag image, and its click.
struct Sleepbron {
    QString id;
    QPixmap beeld;
    std::function<void()> klik;
};

// Turns a row into a drag source that stays clickable: a left press moved more than 3 points starts
// a drag of the row's id; pressing and releasing without that is a click. Other buttons, the wheel
// and keys reach the row as before.
class Sleepvlak : public QObject {
    Q_OBJECT

public:
    Sleepvlak(QWidget* rij, Sleepbron bron);

    void zetBron(Sleepbron bron) { m_bron = std::move(bron); }
    bool sleept() const { return m_sleept; }
    // Switched off, the row cannot be dragged (its clicks still work) and shows the ordinary pointer;
    // switched on, the open hand says it can be grabbed. A new drag area is on, without that pointer.
    void zetActief(bool actief);
    bool actief() const { return m_actief; }
    // Hides the row and deletes it once the current event is over or, while a drag runs from it,
    // once that drag has ended: a drop may rebuild the list the row stood in before the drag returns.
    void laatGaan();
    // Whether a movement from the press point starts a drag.
    static bool isSlepen(QPointF van, QPointF naar) { return QLineF(van, naar).length() > 3; }

    // The drag, made whole, is started through this, so tests can watch it without a real drag.
    std::function<void(QDrag* drag)> begin;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QPointer<QWidget> m_rij;
    Sleepbron m_bron;
    std::optional<QPointF> m_neer;
    bool m_sleept = false;
    bool m_actief = true;
    bool m_loopt = false; // a drag from the row runs now
    bool m_weg = false;
};

// The drag of one id from `bron`, under `beeld` or, without one, a picture of `bron`; the image's
// top-left corner lies 20 points left of and above the pointer.
QDrag* maakSleep(QWidget* bron, const QString& id, QPixmap beeld = {});

// A row with a drag area over its whole width.
Sleepvlak* metSleepvlak(QWidget* rij, Sleepbron bron);
