#pragma once

#include <QString>

#include <memory>
#include <span>

// Writes mono float samples at 44,100 Hz into an m4a file as AAC at 32,000 bit/s (FFmpeg's own
// encoder), while they arrive.
class Aacschrijver {
public:
    ~Aacschrijver();
    Aacschrijver(const Aacschrijver&) = delete;
    Aacschrijver& operator=(const Aacschrijver&) = delete;

    // Nothing, with the reason in `fout`, when the file or the encoder cannot be opened.
    // FFmpeg writes only its errors to the terminal, not the encoder's running notes.
    static void zwijg();

    static std::unique_ptr<Aacschrijver> open(const QString& pad, QString* fout = nullptr);

    bool schrijf(std::span<const float> stalen);
    // Encodes what is left and closes the file; false when that failed.
    bool sluit();

private:
    struct Staat;
    explicit Aacschrijver(std::unique_ptr<Staat> staat);
    std::unique_ptr<Staat> m_staat;
};
