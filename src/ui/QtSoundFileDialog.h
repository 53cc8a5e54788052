#pragma once

#include "core/MessageCatalogue.h"
#include "programs/SoundFileDialog.h"

class QWidget;

namespace krn {

// Browse's file dialog for WAVE files: a Qt dialog, the same on every platform and usable by
// touch, starting where the operator last chose a file.
class QtSoundFileDialog final : public SoundFileDialog {
public:
    QtSoundFileDialog(const MessageCatalogue& catalogue, QWidget* owner);

    std::optional<std::filesystem::path> chooseSoundFile() override;

private:
    const MessageCatalogue& m_catalogue;
    QWidget* m_owner;
    std::filesystem::path m_folder;
};

} // namespace krn
