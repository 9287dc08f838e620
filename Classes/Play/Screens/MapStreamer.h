#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "Play/PlayManager/Map/NubboMapReader.h"

namespace nubbo {

/// An endless map: pieces placed one after another, each read on a thread while the one before it is played.
///
/// The thread is given copies of all it needs and hands back one piece, so the two threads share nothing. Pieces are
/// chosen, and failures reported, on the drawing thread at moments that do not depend on how long a read takes.
class MapStreamer {
public:
    /// Gives the file name of the next piece.
    using PieceChooser = std::function<std::string()>;

    MapStreamer(int chapter, PieceChooser choosePiece) : chapter_(chapter), choosePiece_(std::move(choosePiece)) {}

    /// Forgets every piece and reads a first one, at column 0. False when there is nothing to play.
    bool readFirstPiece();
    /// Starts reading the piece after the current one, unless that is under way.
    void readAhead();

    /// With `next`, takes over the piece that was read ahead, if any, and answers from the then current one.
    /// Without, answers from the piece before the current one, or from the current one while it is the first.
    TileLayer* getTileLayer(std::string_view name, bool next);

    int getChapter() const { return chapter_; }
    std::string getCurrentPieceName() const { return current_ ? current_->file.name : std::string(); }

private:
    struct PieceFile {
        std::string name;
        Bytes bytes;
    };
    struct Piece {
        PieceFile file;
        NubboMapReader reader;
        /// The file that was asked for, when it did not load.
        std::string failedName;
    };

    /// A piece that does not load is replaced by `spare`, which has loaded before.
    static Piece readMapInThread(std::string name, int xOffset, int chapter, PieceFile spare);
    void takeOver(Piece piece);

    int chapter_;
    PieceChooser choosePiece_;
    std::optional<Piece> previous_;
    std::optional<Piece> current_;
    /// Letting go of it waits for the thread.
    std::future<Piece> next_;
};

}  // namespace nubbo
