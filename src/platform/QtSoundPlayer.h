#pragma once

#include "core/SoundPlayer.h"
#include "platform/TemporaryWaveFile.h"

#include <QObject>
#include <memory>

class QSoundEffect;

namespace krn {

// Sounds through QSoundEffect. The effects are made at the first sound, so a console that never
// plays one never touches the audio system; without an output device every call does nothing.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void playClick() override;
    void playFile(const std::filesystem::path& waveFile, bool looped) override;
    void stop() override;
    bool isPlaying() const override;

private:
    bool hasOutput();
    QSoundEffect* clickEffect();

    std::unique_ptr<TemporaryWaveFile> m_clickFile;
    QSoundEffect* m_click = nullptr;
    QSoundEffect* m_file = nullptr;
    bool m_outputChecked = false;
    bool m_outputPresent = false;
};

} // namespace krn
