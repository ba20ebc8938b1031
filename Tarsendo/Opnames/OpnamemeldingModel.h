#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Opnemer;

// The notice of a running recording: how long it ran, how long it may still run, and its two ends,
// "Stop" (kept, through `stop`) and "Weg" (thrown away). It has no state of its own beyond the
// recorder's.
class OpnamemeldingModel : public QObject {
    Q_OBJECT

public:
    OpnamemeldingModel(Opnemer& opnemer, std::function<void()> stop, QObject* ouder = nullptr);

    // "Aan het opnemen — m:ss" and "nog m:ss", both with the fraction of a second dropped.
    QString opgenomen() const;
    QString over() const;
    static QString opgenomenNa(double verstreken);
    static QString overNa(double verstreken);

    void stop();
    void weg();

signals:
    void gewijzigd();

private:
    QPointer<Opnemer> m_opnemer;
    std::function<void()> m_stop;
};
