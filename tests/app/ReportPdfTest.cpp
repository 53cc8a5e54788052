/*
 * Runs the installed krn-tool through the shell to write report PDFs, then checks them with the
 * poppler command-line tools for page count, A4 size, title and lines of page text. A telemetry
 * file copied under a console-style name feeds the firing pages, and the factory library feeds the
 * pressing pages, each in Russian and in English. The output-failure test needs no poppler: it
 * checks only the exit status and that no file appears.
 */
#include "support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace krn {
namespace {

namespace fs = std::filesystem;

struct Process {
    // Stays -1 when the pipe cannot be opened or when the command does not exit normally.
    int status = -1;
    std::string out;
};

// Runs a shell command line; its exit status and standard output.
Process shell(const std::string& command) {
    Process result;
    // popen hands the line to the shell, so every path must already be wrapped by quoted().
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t read = 0;
    // Loops until fread returns 0, so output longer than the 4096-byte buffer is gathered whole.
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, read);
    const int status = pclose(pipe);
    // A command ended by a signal reports -1 rather than a status that could pass for success.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Wraps text in single quotes for the shell. An embedded quote becomes '\'' (close, escaped quote,
// reopen), so a'b yields 'a'\''b'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The page's text as a reader copies it: the font's "fi" ligature read as its two letters.
std::string pageText(const fs::path& pdf) {
    // The trailing - makes pdftotext write to standard output, which shell() collects.
    std::string text = shell("pdftotext -enc UTF-8 " + quoted(pdf.string()) + " -").out;
    const std::string ligature = "\xEF\xAC\x81";
    // Searching again from the replaced position is safe, because the inserted "fi" cannot itself
    // contain the ligature bytes.
    for (std::size_t at = text.find(ligature); at != std::string::npos;
         at = text.find(ligature, at))
        text.replace(at, ligature.size(), "fi");
    return text;
}

bool havePoppler() {
    // Both tools are needed; the page test is skipped when either one is missing.
    return shell("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null").status == 0;
}

// krn-tool as installed writes the report pages of a telemetry file and of the factory library.
class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy_file(KRN_TELEMETRY_FILE, telemetry); }
    Process report(const std::string& file, const fs::path& pdf, const std::string& options) {
        // Standard error is discarded, so only the exit status and the written file show the
        // outcome.
        return shell(quoted(KRN_TOOL) + " report " + quoted(file) + " --pdf " +
                     quoted(pdf.string()) + " " + options + " 2>/dev/null");
    }

    const test::TempFolder folder{"krn_report_pdf_"};
    // The name's fields supply the serial 001234 and the user Анна that the Russian firing page
    // shows.
    const std::string telemetry = (folder.path() / "23_001234_202612131015_Анна.tmt").string();
};

TEST_F(ReportPdfTest, firingAndPressingPagesInBothLanguages) {
    if (!havePoppler())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    struct Case {
        const char* name;
        std::string file;
        std::string options;
        std::string title;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"firing-ru",
         telemetry,
         "--date '05.03.2013 14:07:05'",
         "KRN Firing Report",
         {"SN: 001234 | FW: 0.00 | Наработка ТЭНа: 0", "Пользователь: Анна",
          "Дата отчёта: 05.03.2013 14:07:05", "Масса: Дентин", "Слой: Дентин 1",
          "Параметры обжига:", "4.Нагрев", "Обжиг 1:00 мм:сс", "Вакуум", "Термопрофиль:"}},
        {"firing-en",
         telemetry,
         "--language en --user Bob --firmware 2.05 --heater-worktime 1234",
         "KRN Firing Report",
         {"SN: 001234 | FW: 2.05 | Heater worktime: 1234", "User: Bob", "Mass: Дентин",
          "Firing parameters:", "1.Predrying", "Firing 1:00 mm:ss", "Thermoprofile:"}},
        {"pressing-ru",
         KRN_FACTORY_LIBRARY,
         "--row 53 --model 20",
         "KRN Pressing Report",
         {"FW: 0.00 | Наработка ТЭНа: 0", "Слой: Муфель 100 г", "1.Готовность",
          "Время 15 мин 0 сек", "4.Прессование", "Термопрофиль:"}},
        {"pressing-en",
         KRN_FACTORY_LIBRARY,
         "--row 53 --language en --model 21 --serial 77",
         "KRN Pressing Report",
         {"SN: 000077 | FW: 0.00 | Heater worktime: 0", "Layer: Муфель 100 г", "1.Preparedness",
          "Time 15 min 0 sec", "5.Opening", "Thermoprofile:"}},
    };
    for (const Case& c : cases) {
        const fs::path pdf = folder.path() / (std::string(c.name) + ".pdf");
        ASSERT_EQ(report(c.file, pdf, c.options).status, 0) << c.name;
        const std::string info = shell("pdfinfo " + quoted(pdf.string())).out;
        // pdfinfo pads its labels with spaces, so the exact spacing is part of the match.
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << c.name << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << c.name << info;
        EXPECT_NE(info.find("Title:           " + c.title + "\n"), std::string::npos)
            << c.name << info;
        const std::string text = pageText(pdf);
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << c.name << ": " << line;
    }
}

TEST_F(ReportPdfTest, anUnwritableOutputLeavesNoFileAndExitsThree) {
    // The parent folder does not exist, so the write must fail with status 3 and leave no partial
    // PDF behind.
    const fs::path pdf = folder.path() / "no folder" / "report.pdf";
    EXPECT_EQ(report(telemetry, pdf, "").status, 3);
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace
} // namespace krn
