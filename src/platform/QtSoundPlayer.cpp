/*
 * Plays the click and wave files through two lazily created QSoundEffect children: one for the
 * synthesised click, kept together with its temporary file, and one reused for every file. Each
 * call first checks for a default audio output, a check made once per player, and does nothing
 * when there is none.
 */
#include "platform/QtSoundPlayer.h"

#include "platform/ClickSound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace krn {

QtSoundPlayer::QtSoundPlayer(QObject* parent)
    : QObject(parent) {}

QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::hasOutput() {
    if (!m_outputChecked) {
        m_outputChecked = true;
        // The device is checked only once, so an output that appears later is not seen by this
        // player.
        m_outputPresent = !QMediaDevices::defaultAudioOutput().isNull();
    }
    return m_outputPresent;
}

// QSoundEffect plays files only, so the synthesised click goes to a private temporary file
// that lives as long as the player.
QSoundEffect* QtSoundPlayer::clickEffect() {
    if (m_click)
        return m_click;
    auto file = std::make_unique<TemporaryWaveFile>(clickWaveFile(), "krn-click");
    // If the file cannot be written, nothing is kept, so the next click tries again.
    if (!file->written())
        return nullptr;
    m_clickFile = std::move(file);
    m_click = new QSoundEffect(this);
    m_click->setSource(
        QUrl::fromLocalFile(QString::fromStdU16String(m_clickFile->path().u16string())));
    return m_click;
}

void QtSoundPlayer::playClick() {
    // A click never interrupts a sound that is already playing, whether it is a click or a file.
    if (!hasOutput() || isPlaying())
        return;
    if (QSoundEffect* effect = clickEffect())
        effect->play();
}

void QtSoundPlayer::playFile(const std::filesystem::path& waveFile, bool looped) {
    if (!hasOutput())
        return;
    // Both effects are stopped, so a new file never plays over the click or over the previous
    // file.
    stop();
    if (!m_file)
        m_file = new QSoundEffect(this);
    m_file->setSource(QUrl::fromLocalFile(QString::fromStdU16String(waveFile.u16string())));
    // A looped file repeats until stop or the next playFile.
    m_file->setLoopCount(looped ? QSoundEffect::Infinite : 1);
    m_file->play();
}

void QtSoundPlayer::stop() {
    if (m_click)
        m_click->stop();
    if (m_file)
        m_file->stop();
}

bool QtSoundPlayer::isPlaying() const {
    return (m_click && m_click->isPlaying()) || (m_file && m_file->isPlaying());
}

} // namespace krn
