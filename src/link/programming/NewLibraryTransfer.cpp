/*
 * Sends the newer controllers' library names through one chunked block. The block is loaded first
 * with the mass names, then with each mass's layer names in turn. The base class asks it for
 * chunks and hands it each answer, then moves on to the records.
 */
#include "link/programming/NewLibraryTransfer.h"

#include "core/texts/TransferTexts.h"
#include "programs/ProgramLibrary.h"

#include <span>
#include <string>

namespace krn {

namespace txt = texts::transfer;

NewLibraryTransfer::NewLibraryTransfer(FurnaceLink& link, TransferLog& log)
    : LibraryTransfer(link, log, kNewStages) {}

void NewLibraryTransfer::start(ProgramLibrary& library) {
    // begin fills the plan first, and the mass-name block is then built from that plan.
    begin(planTransfer(library, kNewNumbering));
    m_block.load(massNameBlock(plan().massNames, true));
    m_mass = 0;
}

std::uint8_t NewLibraryTransfer::nameChunk(TransferStage, PayloadSlots data) {
    return m_block.nextChunk(data);
}

// The block of mass m_mass: its layer names, or only the end byte for the mass after the last
// one taken, which closes the controller's list.
void NewLibraryTransfer::loadLayerNames() {
    std::span<const std::string> names;
    if (m_mass < plan().layerNames.size())
        names = plan().layerNames[m_mass];
    m_block.load(layerNameBlock(names));
}

TransferOutcome NewLibraryTransfer::namesAnswered(TransferStage stage, StepAnswer answer) {
    if (answer == StepAnswer::Repeat) {
        log().line(txt::kChunkRepeat);
        m_block.repeatLast();
        return TransferOutcome::Running;
    }
    // Any other answer leaves the block and the mass index as they are.
    if (answer != StepAnswer::Advance)
        return TransferOutcome::Running;
    if (stage == TransferStage::MassNames) {
        log().line(txt::kMassNamesSent);
        m_mass = 0;
        loadLayerNames();
        enter(TransferStage::LayerNames);
        return TransferOutcome::Running;
    }
    // With two masses, blocks go out for mass 0, mass 1 and then mass 2, which carries only the
    // end byte. The next Advance releases the block and starts the records.
    if (m_mass < plan().massNames.size()) {
        ++m_mass;
        loadLayerNames();
        return TransferOutcome::Running;
    }
    m_block.release();
    log().line(txt::kLayerNamesSent);
    return startRecords();
}

void NewLibraryTransfer::releaseNames() {
    m_block.release();
    m_mass = 0;
}

} // namespace krn
