#pragma once
// PaintingSaveError: why a painting could not be written to the "Drawing" folder, in terms a
// user can act on. None means it was written.

namespace tintora {

enum class PaintingSaveError {
    None,
    // There was no painting to write (no paint layer).
    NoPainting,
    // The app has no data folder to keep paintings in.
    NoDataFolder,
    // The picture's name cannot be a file name inside the folder (a separator, "." or "..").
    UnsafeName,
    // The picture's file name is longer than the file system allows (255 bytes).
    NameTooLong,
    // Something that is not a folder stands where the "Drawing" folder (or the data folder) must be.
    FolderIsFile,
    // The folder cannot be written to (a read-only storage, or no permission).
    FolderReadOnly,
    // The storage has no room left for the painting.
    StorageFull,
    // The write failed for another reason (logged).
    WriteFailed,
};

} // namespace tintora
