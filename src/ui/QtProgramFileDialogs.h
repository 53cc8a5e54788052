#pragma once

#include "core/MessageCatalogue.h"
#include "programs/ProgramFiles.h"

#include <QString>
#include <filesystem>
#include <string_view>

class QWidget;

namespace krn {

// A file filter in the "description|pattern|description|pattern" form as a Qt name filter
// list: "KRN (*.krn)|*.krn|All files|*.*" gives "KRN (*.krn);;All files (*)".
QString qtNameFilters(std::string_view pairs);

// The program files' open, add and save dialogs (`OpenDialog1`, `SaveDialog1`) as Qt file
// dialogs in the console's language. The open dialog starts in the factory folder and then stays
// where the operator left it; the save dialog starts in the user's folder with the user's name.
class QtProgramFileDialogs final : public ProgramFileDialogs {
public:
    QtProgramFileDialogs(const MessageCatalogue& catalogue, QWidget* owner,
                         std::filesystem::path firstOpenFolder,
                         std::filesystem::path fallbackSaveFolder);

    std::optional<std::filesystem::path> chooseFileToOpen(std::string_view title) override;
    std::optional<std::filesystem::path> chooseFileToSave(const std::filesystem::path& folder,
                                                          std::string_view proposedName) override;

private:
    const MessageCatalogue& m_catalogue;
    QWidget* m_owner;
    std::filesystem::path m_openFolder;
    std::filesystem::path m_fallbackSaveFolder;
};

} // namespace krn
