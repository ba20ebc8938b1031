#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

// A small coloured pill with a status word in capitals; never stretched, wrapped or cut off.
class Statuspil : public QWidget {
    Q_OBJECT

public:
    Statuspil(const QString& tekst, const QColor& kleur, QWidget* ouder = nullptr);

    QString getoond() const { return m_tekst.toUpper(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_tekst;
    QColor m_kleur;
};

// The frame of a simple list: rows stacked without gaps in a rounded box with a faint fill.
class Tabel : public QWidget {
    Q_OBJECT

public:
    explicit Tabel(QWidget* ouder = nullptr);
    void voegToe(QWidget* rij);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVBoxLayout* m_rijen;
};

struct Status {
    QString tekst;
    QColor kleur;
};

// One row of a simple list: title, optional subtitle and status pill, trailing content; a line above
// every row but the first.
class Tabelrij : public QWidget {
    Q_OBJECT

public:
    Tabelrij(const QString& titel, std::optional<QString> ondertitel, std::optional<Status> status,
             bool eerste, QWidget* rechts = nullptr, Qt::Alignment uitlijning = Qt::AlignVCenter,
             QWidget* ouder = nullptr);

    bool heeftLijn() const { return m_lijn; }
    QLabel* ondertitel() const { return m_ondertitel; }
    Statuspil* status() const { return m_status; }

private:
    bool m_lijn;
    QLabel* m_ondertitel = nullptr;
    Statuspil* m_status = nullptr;
};

// The header bar of a column or section: a bold title, extra content and an optional caption.
class Kolomkop : public QWidget {
    Q_OBJECT

public:
    Kolomkop(const QString& titel, std::optional<QString> bijschrift = std::nullopt, QWidget* extra = nullptr,
             QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The orange no-entry mark of a lesson that did not take place, with the reason as its tool tip.
class Afgelastteken : public QWidget {
    Q_OBJECT

public:
    explicit Afgelastteken(std::optional<QString> reden, QWidget* ouder = nullptr);

    static QString tekst(const std::optional<QString>& reden);
    QSize sizeHint() const override { return {12, 12}; }

protected:
    void paintEvent(QPaintEvent*) override;
};
