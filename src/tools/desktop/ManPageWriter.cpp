/*
 * Assembles the roff page section by section from the app's info and the option table. Texts from
 * the option table pass through Roff, while the macros and font changes around them are written
 * raw.
 */
#include "ManPageWriter.h"

#include "app/OptionTable.h"

namespace tintora {

namespace {

// roff reads a backslash as an escape and a leading dot or quote as a request.
std::string Roff(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // roff may typeset a plain hyphen as a typographic one, so "--help" is written as
        // "\-\-help" and can still be copied into a shell.
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // "\&" has no width; it only moves the dot or quote away from the start of the line, so ".5"
    // becomes "\&.5" and prints as text.
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

} // namespace

std::string ManPageWriter::Write(const DesktopFileInfo& info) {
    std::string out = ".TH TINTORA 1 \"" + info.releaseDate + "\" \"" + info.binary + " " + info.version +
                      "\" \"User Commands\"\n";
    out += ".SH NAME\n" + Roff(info.binary) + " \\- " + Roff(OptionTable::Summary()) + "\n";
    out += ".SH SYNOPSIS\n.B " + Roff(info.binary) + "\n[\\fIoptions\\fR]\n";
    out += ".SH OPTIONS\n";
    for (const OptionHelp& option : OptionTable::Options()) {
        // .TP takes the next line as the tag and what follows as the indented body, so the flag
        // and its argument must share one line.
        out += ".TP\n.B " + Roff(option.flag);
        if (!option.argument.empty())
            out += " \\fI" + Roff(option.argument) + "\\fR";
        out += "\n";
        std::string joined;
        // Joined into one line with single spaces; roff refills it to the page width, and Roff has
        // just one line start to guard.
        for (const std::string& line : option.lines)
            joined += (joined.empty() ? "" : " ") + line;
        out += Roff(joined) + "\n";
    }
    out += ".SH EXIT STATUS\n" + Roff(OptionTable::ExitCodes()) + "\n";
    out += ".SH FILES\n.TP\n.I ~/.local/share/Tintora/Tintora\nthe data folder: the saved record, paintings, "
           "preferences, logs and the reminder schedule\n";
    return out;
}

} // namespace tintora
