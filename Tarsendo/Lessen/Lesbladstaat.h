#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Geluid/Opnemer.h"
#include "Kern/Administratie/Bestandswissel.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Lessen/Les.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Opnamebalie;

// The state behind a lesson sheet, of a pupil or of a group: the working copy of one lesson, the
// version last written, the quiet-time save, the merge of versions stored elsewhere and the
// recordings that end up on the lesson. Qt Core only, so the sheets' rules are tested without a
// window.
class Lesbladstaat : public QObject {
    Q_OBJECT

public:
    // `les` is the lesson the sheet opens with (stored, or new with carried texts); opening writes
    // nothing. `inschrijvingId` (an enrolment's id or "groep-" and an hour's id) and `datum` find
    // the stored version. Recordings come from the desk's recorder when there is a desk, else from
    // `eigenOpnemer` (one that records nothing when none is given).
    Lesbladstaat(Administratie& administratie, QString inschrijvingId, QDateTime datum, Les les,
                 Opnamebalie* balie = nullptr, std::unique_ptr<Opnemer> eigenOpnemer = nullptr,
                 Wekker& wekker = Wekker::systeem(), QObject* ouder = nullptr);
    // Saves what is pending, and stops and stores a running recording on this lesson.
    ~Lesbladstaat() override;

    const Les& les() const { return m_bewaar->waarde(); }
    const std::optional<Les>& laatstGeschreven() const { return m_laatstGeschreven; }
    const QString& inschrijvingId() const { return m_inschrijvingId; }
    const QDateTime& datum() const { return m_datum; }
    Administratie& administratie() const;
    // The desk's recorder when there is a desk, else the sheet's own.
    Opnemer& opnemer() const;
    // Whether a save waits for the quiet time to end.
    bool wachtend() const { return m_bewaar->wachtend(); }

    // Every edit of the sheet's blocks: changes the copy and restarts the 1.0-second wait.
    void wijzig(const std::function<void(Les&)>& wijziging);
    void zetLes(Les les);

    // The sheet was shown for the first time: from now on stored versions are merged in, and a
    // recording finished in the desk is taken over (also one that is there already).
    void begin();
    // Saves at once when this object (the sheet, its window) hides, closes or is deactivated.
    void volg(QObject* object);
    // A pending change is saved now.
    void bewaarNu();
    // The same for a change that lets go of stored files or brings new ones: the files follow the
    // repository's answer to the write (`Administratie::wisselBestanden`), and a refused write is
    // undone in the copy by `terug`. Answers how the write was answered.
    QCoro::Task<Bevestiging> bewaarNu(Bestandswissel wissel, std::function<void(Les&)> terug);
    // The sheet disappears: a pending change is saved and a running recording stopped and stored.
    void verdwijnt();

    // Starts the recorder for this lesson: whichever sheet stops it, the recording is stored with the
    // lesson where it started.
    QCoro::Task<bool> neemOp();
    // The sheet whose lesson the running recording of this sheet's recorder belongs to; none when
    // nothing records, or when it was started elsewhere than through a sheet.
    Lesbladstaat* opnameVan() const;
    // Stops the recorder and stores what it recorded on the lesson where it started (this one when
    // that sheet is gone or unknown); nothing when it gave nothing.
    void bewaarLopendeOpname();
    // Uploads the sound as a recording of the lesson (its id when the task starts) and, once the
    // store gave it an id, appends it to the copy as it is then and saves at once. When the sheet
    // is gone by then, it goes on the lesson the store holds then (else on the last copy).
    QCoro::Task<> bewaarOpname(QByteArray data, double duur);

signals:
    // The copy changed: by an edit, a merge or a recording.
    void lesGewijzigd();

private:
    static QCoro::Task<Bevestiging> zetTerugBijWeigering(QPointer<Lesbladstaat> zelf,
                                                         QCoro::Task<Bevestiging> gewisseld,
                                                         std::function<void(Les&)> terug);
    void zetKopie(Les les);
    void schrijf(const Les& les);
    void voegOpnameToe(const Les::Opname& opname);
    void opgeslagenGewijzigd();
    void neemKlaarOver();

    QPointer<Administratie> m_administratie;
    QString m_inschrijvingId;
    QDateTime m_datum;
    QPointer<Opnamebalie> m_balie;
    std::unique_ptr<Opnemer> m_eigenOpnemer;
    std::optional<Les> m_laatstGeschreven;
    // What the store held for this lesson the last time we looked; only a change of it is merged.
    std::optional<Les> m_opgeslagen;
    bool m_begonnen = false;
    bool m_neemtOver = false;
    // Being destroyed: nobody is told of changes any more.
    bool m_weg = false;
    // The copy as the sheet left it, for uploads that end after it is gone.
    std::shared_ptr<Les> m_nalaat;
    // Declared last: its destructor may still save through the members above.
    std::unique_ptr<BewaarNaRust<Les>> m_bewaar;
};
