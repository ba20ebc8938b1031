#pragma once

#include "Tarsendo/Agenda/Afspraakballon.h"
#include "Tarsendo/Agenda/KalenderchipModel.h"

#include <QPointer>
#include <QWidget>

class QMenu;

// One activity in the week (spacious card) or month (compact line) calendar, drawn in its calendar's
// colour. A click edits an own activity and opens the balloon of an appointment from a followed
// calendar; the context menu holds the rest. Every text is drawn as plain text.
class Kalenderchip : public QWidget {
    Q_OBJECT

public:
    explicit Kalenderchip(KalenderchipModel model, QWidget* ouder = nullptr);

    const KalenderchipModel& model() const { return m_model; }
    bool erboven() const { return m_erboven; }
    Afspraakballon* ballon() const { return m_ballon; }
    // What a click does: edit, or open the balloon.
    void klik();
    QMenu* maakMenu(QWidget* ouder);

    // The spacious card's title at that width: at most three lines broken between words, a word or
    // the rest too long for its line ending in "…".
    static QStringList titelregels(const QString& titel, int breedte);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int breedte) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;
    void enterEvent(QEnterEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    int titelhoogte(int breedte) const;

    KalenderchipModel m_model;
    bool m_erboven = false;
    int m_hoogte = 0; // the height asked for at the last width
    QPointer<Afspraakballon> m_ballon;
};
