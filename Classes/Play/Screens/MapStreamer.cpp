/*
 * Holds the previous and the current piece of an endless map and a future for the next. readAhead
 * starts the next one at the current one's right edge, and getTileLayer takes it over when a
 * caller asks for it, which shifts the current piece to previous.
 */
#include "Play/Screens/MapStreamer.h"

#include "App/Logger.h"
#include "Core/Report.h"

namespace nubbo {

bool MapStreamer::readFirstPiece() {
    next_ = {};
    Piece first = readMapInThread(choosePiece_(), 0, chapter_, current_ ? current_->file : PieceFile{});
    // Emptied so that takeOver leaves previous_ empty too, and no layer from before the restart is
    // handed out.
    current_.reset();
    takeOver(std::move(first));
    return current_->reader.getTileLayer(kBlockLayerName) != nullptr;
}

void MapStreamer::readAhead() {
    if (!current_ || next_.valid()) return;
    // A first piece 40 columns wide puts the second at 40; if that is 30 wide, the third starts at
    // 70.
    const int xOffset = current_->reader.getXOffset() + current_->reader.getMapWidth();
    // Where no thread can be started, the piece is read when it is needed.
    next_ = std::async(std::launch::async | std::launch::deferred, readMapInThread, choosePiece_(), xOffset, chapter_,
                       current_->file);
}

MapStreamer::Piece MapStreamer::readMapInThread(std::string name, int xOffset, int chapter, PieceFile spare) {
    Piece piece{{name, NubboMapReader::readMapBytes(name)}, NubboMapReader(xOffset, chapter)};
    if (piece.reader.LoadFromBytes(piece.file.bytes)) return piece;

    piece.failedName = std::move(name);
    piece.file = std::move(spare);
    // The same reader loads the spare, so it takes the place meant for the failed piece.
    piece.reader.LoadFromBytes(piece.file.bytes);
    return piece;
}

void MapStreamer::takeOver(Piece piece) {
    if (!piece.failedName.empty()) reportMissing("map", piece.failedName);
    Logger::log(piece.file.name);
    previous_ = std::exchange(current_, std::move(piece));
}

TileLayer* MapStreamer::getTileLayer(std::string_view name, bool next) {
    // get() waits for an unfinished read and leaves next_ invalid. Asking for a second layer
    // therefore stays on the same piece, and readAhead may start again.
    if (next && next_.valid()) takeOver(next_.get());
    const std::optional<Piece>& piece = !next && previous_ ? previous_ : current_;
    return piece ? piece->reader.getTileLayer(name) : nullptr;
}

}  // namespace nubbo
