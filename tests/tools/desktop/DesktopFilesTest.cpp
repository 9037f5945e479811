/*
 * Checks the three texts that describe the program to a Linux desktop: the manual page, the
 * desktop entry and the metainfo XML. One fixed set of program details feeds all three writers,
 * while translations come from small CSV tables parsed in the tests. The output is checked by
 * searching for expected fragments, so most of the layout stays free to change.
 */
#include "AppTexts.h"
#include "DesktopEntryWriter.h"
#include "ManPageWriter.h"
#include "MetainfoWriter.h"
#include "app/CommandLine.h"
#include "app/OptionTable.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {

// The homepage contains an ampersand so that the XML test has an address to escape, and there are
// two screenshots so that a default one has to be picked out.
DesktopFileInfo Info() {
    return {.appId = "org.example.App",
            .binary = "tintora",
            .wmClass = "Tintora",
            .version = "1.2.3",
            .releaseDate = "2026-12-30",
            .homepage = "https://example.org/app?id=a&b",
            .screenshots = {"https://example.org/s/1.png", "https://example.org/s/2.png"}};
}

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. The table
// is moved into the result.
AppTexts Texts(const std::string& csv) {
    TermTable table;
    EXPECT_TRUE(TermTable::Parse(csv, table));
    return AppTexts(std::move(table));
}

// In roff a bare - may be set as a hyphen, while \- is a minus sign that can be copied into a
// shell. So "--help" is looked for as "\-\-help".
std::string Roff(const std::string& text) {
    std::string out;
    for (const char c : text)
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

} // namespace

// --help and the manual page come from one table: every option, with its argument, is in both.
TEST(DesktopFiles, TheManualPageAndHelpListEveryOption) {
    const std::string man = ManPageWriter::Write(Info());
    const std::string help = CommandLine::Usage();
    // Without this check an empty table would let the loop below pass without testing anything.
    ASSERT_FALSE(OptionTable::Options().empty());
    for (const OptionHelp& option : OptionTable::Options()) {
        std::string inMan = ".B " + Roff(option.flag);
        if (!option.argument.empty())
            inMan += " \\fI" + Roff(option.argument) + "\\fR";
        // The line break ends the match, so an option that lacks its argument, or one that merely
        // begins with the same letters, is not taken for it.
        EXPECT_NE(man.find(inMan + "\n"), std::string::npos) << option.flag;
        EXPECT_NE(help.find("  " + option.flag + (option.argument.empty() ? "" : " " + option.argument)),
                  std::string::npos)
            << option.flag;
    }
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // starts-with test.
    EXPECT_EQ(man.rfind(".TH TINTORA 1 \"2026-12-30\" \"tintora 1.2.3\"", 0), 0u);
}

// English is the untranslated key; each other language that has the term gets its own
// localised key; an untranslated cell is left out rather than written empty.
TEST(DesktopFiles, TheEntryCarriesEveryTranslationAndNoEmptyOne) {
    const std::string entry = DesktopEntryWriter::Write(
        Info(), Texts("Term,en,vi,de\nApp_Name,Paint,Tô,Malen\nApp_Comment,Colour it,,Mal es aus\n"
                      "App_Keywords,paint;colour;,vẽ;,\n"));
    for (const char* line : {"Name=Paint\n", "Name[vi]=Tô\n", "Name[de]=Malen\n", "Comment=Colour it\n",
                             "Comment[de]=Mal es aus\n", "Keywords=paint;colour;\n", "Keywords[vi]=vẽ;\n",
                             "Icon=org.example.App\n", "Exec=tintora\n", "Categories=Graphics;Education;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    // The Vietnamese comment and the German keywords are the empty cells of the table above.
    EXPECT_EQ(entry.find("Comment[vi]"), std::string::npos);
    EXPECT_EQ(entry.find("Keywords[de]"), std::string::npos);
}

TEST(DesktopFiles, TheMetainfoEscapesTextAndAddresses) {
    // Doubled quotes inside a quoted CSV field stand for one, so the description is read as: Pick
    // "one".
    const std::string xml = MetainfoWriter::Write(
        Info(), Texts("Term,en,fr\nApp_Name,Paint & Co,Peinture & Co\nApp_Comment,<b>Colour</b>,\n"
                      "App_Description,\"Pick \"\"one\"\"\",Choisissez\nApp_Keywords,paint;colour;,\n"));
    // The keywords fragment runs up to its closing tag, so the semicolon at the end of
    // "paint;colour;" must not produce a third, empty keyword.
    for (const char* part :
         {"<name>Paint &amp; Co</name>", "<name xml:lang=\"fr\">Peinture &amp; Co</name>",
          "<summary>&lt;b&gt;Colour&lt;/b&gt;</summary>", "<p>Pick &quot;one&quot;</p>",
          "<p xml:lang=\"fr\">Choisissez</p>",
          "<url type=\"homepage\">https://example.org/app?id=a&amp;b</url>",
          "<screenshot type=\"default\">\n      <image>https://example.org/s/1.png</image>",
          "<keyword>paint</keyword>\n    <keyword>colour</keyword>\n  </keywords>",
          "<launchable type=\"desktop-id\">org.example.App.desktop</launchable>",
          "<release version=\"1.2.3\" date=\"2026-12-30\"/>", "<content_rating type=\"oars-1.1\">"})
        EXPECT_NE(xml.find(part), std::string::npos) << part;
}
