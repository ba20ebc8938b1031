#pragma once

#include "Tarsendo/Agenda/AgendapilModel.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <QPointer>
#include <QWidget>

class Agendapilrij;
class QCheckBox;
class Voorkeuren;

// The pill with which the activities screen shows and hides calendars: its label says what is shown;
// a click opens the list of calendars below it, each ticked while shown, and the box for the
// appointments hidden one by one. While something is hidden it is drawn in the accent colours, with a
// cross that shows every calendar again.
class Agendapil : public QWidget {
    Q_OBJECT

public:
    explicit Agendapil(Voorkeuren* voorkeuren = nullptr, QWidget* ouder = nullptr);

    AgendapilModel& model() const { return *m_model; }

    // The list below the pill: opens it, or closes it when open.
    void open();
    bool isOpen() const;
    Ballon* ballon() const { return m_ballon; }
    Agendapilrij* rij(const QString& sleutel) const;
    // Null while the list is closed or has no box.
    QCheckBox* verborgenvak() const;
    QRectF kruisvak() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* muis) override;
    bool event(QEvent* gebeurtenis) override;

private:
    void werkBij();
    void vulBallon();

    AgendapilModel* m_model;
    QPointer<Ballon> m_ballon;
    QWidget* m_lijst = nullptr;
};
