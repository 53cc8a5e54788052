/*
 * Sends the older controllers' library names as two addressed blocks, mass names then layer names,
 * both built in full by start. The base class asks for chunks by stage and hands each answer here.
 * Each answer either sends the next chunk, moves on to the layer names, or passes to the records.
 */
#include "link/programming/OldLibraryTransfer.h"

#include "core/texts/TransferTexts.h"
#include "programs/ProgramLibrary.h"

#include <iterator>

namespace krn {

namespace txt = texts::transfer;

OldLibraryTransfer::OldLibraryTransfer(FurnaceLink& link, TransferLog& log)
    : LibraryTransfer(link, log, kOldStages) {}

bool OldLibraryTransfer::hasSomethingToSend(const ProgramLibrary& library) {
    return library.massCount() > 0 && library.rowCount() > 0;
}

bool OldLibraryTransfer::start(ProgramLibrary& library) {
    // Without a mass and a layer, nothing begins and the transfer stays idle.
    if (!hasSomethingToSend(library))
        return false;
    begin(planTransfer(library, kOldNumbering));
    // Only a full list of ten names carries the end byte, where the controller's list ends.
    const bool closed = std::ssize(plan().massNames) == kOldNumbering.maxMasses;
    m_massNames.load(massNameBlock(plan().massNames, closed), kMassNameAddress);
    // Each mass gets a layer section of fixed size, so mass k's names always start at the same
    // offset from the layer-name address.
    m_layerNames.load(sectionedLayerNameBlock(plan().layerNames), kLayerNameAddress);
    log().line(txt::kStartingMasses);
    return true;
}

std::uint8_t OldLibraryTransfer::nameChunk(TransferStage stage, PayloadSlots data) {
    return block(stage).nextChunk(data);
}

TransferOutcome OldLibraryTransfer::namesAnswered(TransferStage stage, StepAnswer answer) {
    const bool masses = stage == TransferStage::MassNames;
    // A refused chunk ends the whole transfer; it is not sent again.
    if (answer != StepAnswer::Advance)
        return fail(masses ? txt::kMassTransferError : txt::kLayerTransferError);
    if (!block(stage).allSent()) {
        sendNext();
        return TransferOutcome::Running;
    }
    block(stage).release();
    if (!masses) {
        log().line(txt::kLayersDone);
        return startRecords();
    }
    log().line(txt::kMassesDone);
    log().line(txt::kStartingLayers);
    enter(TransferStage::LayerNames);
    return TransferOutcome::Running;
}

void OldLibraryTransfer::releaseNames() {
    m_massNames.release();
    m_layerNames.release();
}

} // namespace krn
