/*
 * Maps each import error to English words for the command line and to a term key for the screens.
 * Neither switch has a default, so a compiler that checks enum switches can point out a newly
 * added error.
 */
#include "import/ImportError.h"

namespace tintora {

const char* ImportErrorText(ImportError error) {
    switch (error) {
    case ImportError::None:
        return "no error";
    case ImportError::Missing:
        return "the file cannot be opened";
    case ImportError::Empty:
        return "the file is empty";
    case ImportError::NotAnImage:
        return "this is not an image (PNG, JPEG, WebP, BMP, TIFF or SVG)";
    case ImportError::Damaged:
        return "the image is damaged or incomplete";
    // This text and the next repeat the numbers in ImportLimits by hand; change them together.
    case ImportError::TooManyPixels:
        return "the image has more than 100 million pixels";
    case ImportError::TooLarge:
        return "the image is wider or taller than 16,384 pixels";
    case ImportError::ExternalReference:
        return "the SVG picture loads other files or web addresses";
    }
    // Reached only by a value outside the enumerators.
    return "unknown error";
}

const char* ImportErrorTerm(ImportError error) {
    switch (error) {
    case ImportError::None:
        return "";
    case ImportError::Missing:
        return "Import_Missing";
    case ImportError::Empty:
        return "Import_Empty";
    case ImportError::NotAnImage:
        return "Import_NotAnImage";
    case ImportError::Damaged:
        return "Import_Damaged";
    case ImportError::TooManyPixels:
        return "Import_TooManyPixels";
    case ImportError::TooLarge:
        return "Import_TooLarge";
    case ImportError::ExternalReference:
        return "Import_ExternalReference";
    }
    // An unknown value still gets a real key, so the screen has a message to show.
    return "Import_Damaged";
}

} // namespace tintora
