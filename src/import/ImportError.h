#pragma once
// ImportError: why a file or a pasted image cannot become a picture. The screens show each as a
// term of the term table; ImportErrorText gives the English words for the command line.

namespace tintora {

enum class ImportError {
    None,
    Missing,           // the file cannot be opened
    Empty,             // zero bytes
    NotAnImage,        // no image reader knows the format
    Damaged,           // a known format that does not decode (cut short, corrupt)
    TooManyPixels,     // over ImportLimits::MaxPixels
    TooLarge,          // a side over ImportLimits::MaxSide
    ExternalReference, // an SVG that loads another file or a web address
};

const char* ImportErrorText(ImportError error);
// The term-table key of the message the screens show.
const char* ImportErrorTerm(ImportError error);

} // namespace tintora
