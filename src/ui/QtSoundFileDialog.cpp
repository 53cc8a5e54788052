/*
 * Shows a non-native Qt file dialog for picking one existing WAVE file and remembers the chosen
 * file's folder, so the next call opens there; before any choice, no starting folder is given.
 */
#include "ui/QtSoundFileDialog.h"

#include "core/texts/ProgramSettingsTexts.h"
#include "platform/AppDataRoot.h"
#include "ui/QtText.h"

#include <QFileDialog>

namespace krn {

QtSoundFileDialog::QtSoundFileDialog(const MessageCatalogue& catalogue, QWidget* owner)
    : m_catalogue(catalogue)
    , m_owner(owner) {}

std::optional<std::filesystem::path> QtSoundFileDialog::chooseSoundFile() {
    QFileDialog dialog(m_owner, qtext(m_catalogue, texts::tune::kSoundPathHint),
                       m_folder.empty() ? QString() : toQString(m_folder));
    dialog.setObjectName("OpenDialogEndProg");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("WAVE (*.wav)"), QStringLiteral("All Files (*)")});
    dialog.resize(920, 600);
    // Cancelling, or accepting with nothing selected, returns nothing and leaves the remembered
    // folder unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    std::filesystem::path file = toPath(dialog.selectedFiles().front());
    m_folder = file.parent_path();
    return file;
}

} // namespace krn
