#pragma once

#include "Tarsendo/Onderdelen/Ballon.h"

#include <optional>

class Focusring;
class Voorkeuren;

// The small information button beside a heading: a click opens the explanation in a balloon with the
// button "Niet meer tonen", after which every button with the same explanation disappears for good.
// Tab reaches it, and Space or Return opens it as a click does.
class Infoknop : public QWidget {
    Q_OBJECT

public:
    Infoknop(Voorkeuren& voorkeuren, const QString& uitleg, std::optional<QString> titel = std::nullopt,
             QWidget* ouder = nullptr);

    // "hint.weg.info.", then the title and "." when there is one, then the explanation.
    static QString sleutel(const QString& uitleg, const std::optional<QString>& titel);

    bool weg() const;
    void open();
    void nietMeerTonen();
    Ballon* uitlegvenster() const { return m_venster; }

    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void volg();

    Voorkeuren& m_voorkeuren;
    QString m_uitleg;
    QString m_sleutel;
    Ballon* m_venster = nullptr;
    Focusring* m_focusring;
};
