/*
 * Runs `library edit` steps on a program library through the console's own ProgramEditor,
 * selecting rows and clicking as an operator would. parseLibraryEdit looks each word up in kSteps,
 * which fixes how many positions and whether a name follow it. editLibrary loads the input into an
 * EditSession, runs the steps in order and writes the output only if none was refused. Message
 * boxes and the name entry both record refusals in one shared string, which each step reads back.
 */
#include "app/tool/LibraryEdit.h"

#include "app/tool/LibraryWrite.h"
#include "app/tool/Tool.h"
#include "console/EntryModes.h"
#include "core/MessageCatalogue.h"
#include "core/OperatorDialogs.h"
#include "core/texts/EntryDialogTexts.h"
#include "programs/IniProgramSettings.h"
#include "programs/NameRules.h"
#include "programs/ProgramEditor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace krn::tool {

namespace {

using Handler = void (ProgramEditor::*)();

// A step word: how many positions it selects (mass, then layer), whether it types a name, and
// the editor handler it clicks.
struct StepSpec {
    std::string_view word;
    // Positions after the word: 0 none, 1 a mass, 2 a mass and a layer. operandsOf indexes its
    // texts by this count, so only 0 to 2 fit.
    int positions;
    bool named;
    bool pressing; // the entry dialog's pressing tick
    Handler handler;
};

// findStep takes the first entry whose word matches, so each word appears once.
constexpr std::array<StepSpec, 13> kSteps{{
    {"add-mass", 0, true, false, &ProgramEditor::btnAddMassClick},
    {"add-layer", 1, true, false, &ProgramEditor::btnAddLayerClick},
    {"add-pressing-layer", 1, true, true, &ProgramEditor::btnAddLayerClick},
    {"rename-mass", 1, true, false, &ProgramEditor::lbNamesDblClick},
    {"rename-layer", 2, true, false, &ProgramEditor::lbLayersDblClick},
    {"delete-mass", 1, false, false, &ProgramEditor::btnDelMassClick},
    {"delete-layer", 2, false, false, &ProgramEditor::btnDelLayerClick},
    {"mass-up", 1, false, false, &ProgramEditor::sbUpMassClick},
    {"mass-down", 1, false, false, &ProgramEditor::sbDnMassClick},
    {"layer-up", 2, false, false, &ProgramEditor::sbUpMassClick},
    {"layer-down", 2, false, false, &ProgramEditor::sbDnMassClick},
    {"copy", 2, false, false, &ProgramEditor::mmCopyClick},
    {"paste", 2, false, false, &ProgramEditor::mmPasteClick},
}};

const StepSpec* findStep(std::string_view word) {
    const auto* found = std::find_if(kSteps.begin(), kSteps.end(),
                                     [word](const StepSpec& kind) { return kind.word == word; });
    return found != kSteps.end() ? found : nullptr;
}

// Accepts only a whole unsigned decimal: "12" gives 12, while "", "3x", "-1" and a value beyond
// int give no position.
std::optional<int> position(const std::string& arg) {
    int value = 0;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    if (error != std::errc() || end != arg.data() + arg.size() || value < 0)
        return std::nullopt;
    return value;
}

// For example rename-layer, with two positions and a name, gives " M L NAME".
std::string operandsOf(const StepSpec& kind) {
    static constexpr std::array<std::string_view, 3> kPositions{"", " M", " M L"};
    return std::string(kPositions.at(static_cast<std::size_t>(kind.positions))) +
           (kind.named ? " NAME" : "");
}

// The refusals an operator would see: every box but a question (answered Yes).
class RecordingDialogs final : public OperatorDialogs {
public:
    // Every Yes/No question answers Yes, so the operation goes ahead. Any other box counts as a
    // refusal, and its text is kept until the next step clears it.
    DialogAnswer show(const DialogMessage& message) override {
        if (message.buttons == DialogButtons::YesNo)
            return DialogAnswer::Yes;
        refusal = message.text;
        return DialogAnswer::Ok;
    }
    std::string refusal;
};

// Types the step's name into the entry dialog: its filter and length limit apply, and an empty
// field is refused as the dialog refuses it.
class TypedNameEntry final : public NameEntry {
public:
    TypedNameEntry(const MessageCatalogue& catalogue, std::string& refusal)
        : m_catalogue(catalogue)
        , m_refusal(refusal) {}

    void type(std::string text, bool pressing) {
        m_text = std::move(text);
        m_pressing = pressing;
    }

    // Filters the typed text as the entry mode's dialog does. It then refuses an empty result or a
    // name the program file cannot store, and returning nullopt cancels the editor's operation.
    std::optional<NameEntryAnswer> ask(NameEntryMode mode, std::string_view) override {
        const EntryModeSpec& kind = entryModeSpec(entryModeOf(mode));
        std::string text = finishEntryText(typeEntryText(m_text, kind), kind.input);
        const bool massName = mode == NameEntryMode::AddMass || mode == NameEntryMode::RenameMass;
        if (text.empty())
            m_refusal = m_catalogue.str(texts::entry::kFieldRequired);
        else if (!(massName ? isStorableMassName(text) : isStorableLayerName(text)))
            m_refusal = "the name \"" + text + "\" cannot be stored in a program file";
        if (!m_refusal.empty())
            return std::nullopt;
        return NameEntryAnswer{std::move(text), m_pressing};
    }

private:
    const MessageCatalogue& m_catalogue;
    std::string& m_refusal;
    std::string m_text;
    bool m_pressing = false;
};

// Rename-layer on mass 0, layer 2, named Base reads: rename-layer 0 2 "Base".
std::string describe(const EditStep& step) {
    std::string text = step.word;
    for (const int at : step.positions)
        text += " " + std::to_string(at);
    if (step.name)
        text += " \"" + *step.name + "\"";
    return text;
}

// The editor on the library, selecting and clicking as the operator would.
class EditSession {
public:
    // m_dialogs is declared before m_entry, so the refusal string the entry writes into already
    // exists; each editor log line goes to out.
    explicit EditSession(std::ostream& out)
        : m_entry(m_catalogue, m_dialogs.refusal)
        , m_editor(m_model, m_catalogue, m_dialogs, m_entry,
                   [&out](const std::string& line) { out << line << "\n"; }, {}) {
        m_catalogue.setLanguageIndex(Language::English);
    }

    ProgramLibrary& library() { return m_model.library(); }

    // Why the step was refused; empty when it went through.
    std::string run(const EditStep& step) {
        // The step must come from parseLibraryEdit, which accepts only words found in kSteps.
        const StepSpec& kind = *findStep(step.word);
        if (std::string missing = select(step.positions); !missing.empty())
            return missing;
        // The name is typed before the click because the handler asks for it while it runs. The
        // refusal is cleared after selecting, so only the handler's boxes and entry count.
        m_entry.type(step.name.value_or(""), kind.pressing);
        m_dialogs.refusal.clear();
        (m_editor.*kind.handler)();
        return m_dialogs.refusal;
    }

private:
    std::string select(const std::vector<int>& positions) {
        if (positions.empty())
            return {};
        const int mass = positions[0];
        if (mass >= library().massCount())
            return "there is no mass " + std::to_string(mass);
        m_editor.lbNamesClick(mass);
        if (positions.size() < 2)
            return {};
        const int layer = positions[1];
        // The editor's own click reports whether the selected mass has that layer row.
        if (!m_editor.lbLayersClick(layer))
            return "mass " + std::to_string(mass) + " has no layer " + std::to_string(layer);
        return {};
    }

    IniProgramSettings m_settings; // no user: the selection is not remembered
    ProgramModel m_model{m_settings};
    MessageCatalogue m_catalogue;
    RecordingDialogs m_dialogs;
    TypedNameEntry m_entry;
    ProgramEditor m_editor;
};

} // namespace

// Steps are read by count, not by word: after add-mass the next argument is always the name, so
// "add-mass copy" names a mass "copy". "in out rename-layer 0 2 Base" gives one step with
// positions 0 and 2 and name Base.
LibraryEditParse parseLibraryEdit(std::span<const std::string> args) {
    if (args.size() < 3)
        return {std::nullopt, "library edit takes IN, OUT and at least one step"};
    LibraryEdit command{args[0], args[1], {}};
    for (std::size_t at = 2; at < args.size();) {
        const StepSpec* kind = findStep(args[at]);
        if (kind == nullptr)
            return {std::nullopt, "unknown edit step " + args[at]};
        // The bool adds one operand when the step takes a name.
        const std::size_t operands = static_cast<std::size_t>(kind->positions) + kind->named;
        // at stays below args.size(), so the subtraction cannot wrap.
        if (args.size() - at - 1 < operands)
            return {std::nullopt, "edit step " + args[at] + " takes" + operandsOf(*kind)};
        EditStep step{args[at], {}, std::nullopt};
        for (int k = 1; k <= kind->positions; ++k) {
            const std::string& arg = args[at + static_cast<std::size_t>(k)];
            const auto value = position(arg);
            if (!value)
                return {std::nullopt, "edit step " + step.word + ": " + arg + " is no position"};
            step.positions.push_back(*value);
        }
        if (kind->named)
            step.name = args[at + operands];
        command.steps.push_back(std::move(step));
        at += operands + 1;
    }
    return {std::move(command), {}};
}

int editLibrary(const LibraryEdit& command, const ProgramFileContent& content, std::ostream& out,
                std::ostream& err) {
    EditSession session(out);
    appendToLibrary(session.library(), content);
    for (std::size_t k = 0; k < command.steps.size(); ++k) {
        const EditStep& step = command.steps[k];
        // Steps share one session, so each sees the library and selection left by the one before.
        const std::string refusal = session.run(step);
        if (!refusal.empty()) {
            // Steps are numbered from 1 in the message, and nothing is written.
            err << "krn-tool: step " << k + 1 << " (" << describe(step) << ") refused: " << refusal
                << "\n";
            return kExitCheckFailed;
        }
    }
    ProgramFileContent written = contentOf(session.library());
    // Zone delta and telemetry are taken from the input unchanged.
    written.delta = content.delta;
    written.telemetry = content.telemetry;
    return writeLibraryFile(command.out, written, err) ? kExitOk : kExitFile;
}

} // namespace krn::tool
