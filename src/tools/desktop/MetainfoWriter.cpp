/*
 * Builds the metainfo XML as one string from top to bottom. Term texts and info values go through
 * Xml before they are placed in elements or attributes; the markup around them is literal. Name,
 * summary and description appear once per language that has the term, while the developer name and
 * the keywords use the English text alone.
 */
#include "MetainfoWriter.h"

namespace tintora {

namespace {

// Goes through the text once, so an ampersand it has added is not escaped again: "A & B" becomes
// "A &amp; B". Bytes of multi-byte UTF-8 characters match no case and pass unchanged. Double
// quotes are covered because the result also fills attributes.
std::string Xml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void AddLocalised(std::string& out, const std::string& indent, const std::string& tag, const AppTexts& texts,
                  const std::string& term) {
    for (const AppTexts::Translation& t : texts.All(term)) {
        // The English element carries no xml:lang, which makes it the default that readers fall
        // back to for languages not listed.
        const std::string lang = t.language == "en" ? "" : " xml:lang=\"" + t.language + "\"";
        out += indent;
        out += '<';
        out += tag;
        out += lang;
        out += '>';
        out += Xml(t.text);
        out += "</";
        out += tag;
        out += ">\n";
    }
}

} // namespace

std::string MetainfoWriter::Write(const DesktopFileInfo& info, const AppTexts& texts) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<component type=\"desktop-application\">\n";
    out += "  <id>" + Xml(info.appId) + "</id>\n";
    out += "  <metadata_license>CC0-1.0</metadata_license>\n";
    out += "  <project_license>MIT</project_license>\n";
    AddLocalised(out, "  ", "name", texts, "App_Name");
    AddLocalised(out, "  ", "summary", texts, "App_Comment");
    out += "  <description>\n";
    AddLocalised(out, "    ", "p", texts, "App_Description");
    out += "  </description>\n";
    // Must equal the file name that main gives the menu entry, or software centres cannot connect
    // this description to it.
    out += "  <launchable type=\"desktop-id\">" + Xml(info.appId) + ".desktop</launchable>\n";
    out += "  <url type=\"homepage\">" + Xml(info.homepage) + "</url>\n";
    out += "  <developer_name>" + Xml(texts.English("App_Name")) + "</developer_name>\n";
    out += "  <categories>\n    <category>Graphics</category>\n    <category>Education</category>\n"
           "  </categories>\n";
    out += "  <keywords>\n";
    const std::string keywords = texts.English("App_Keywords");
    // Splits at semicolons. For "paint;draw;" the parts are 0 to 5 and 6 to 10, then from is 11,
    // the size, and the loop ends. Without a final semicolon find returns npos, which min cuts
    // down to the size, so the last keyword is still taken.
    for (std::size_t from = 0; from < keywords.size();) {
        const std::size_t end = std::min(keywords.find(';', from), keywords.size());
        // Two semicolons in a row make an empty part, which gets no element.
        if (end > from)
            out += "    <keyword>" + Xml(keywords.substr(from, end - from)) + "</keyword>\n";
        from = end + 1;
    }
    out += "  </keywords>\n";
    out += "  <screenshots>\n";
    for (std::size_t i = 0; i < info.screenshots.size(); ++i) {
        // The std::string is needed because two character pointers cannot be added. The first
        // screenshot given is marked as the default.
        out += std::string("    <screenshot") + (i == 0 ? " type=\"default\"" : "") + ">\n";
        out += "      <image>" + Xml(info.screenshots[i]) + "</image>\n    </screenshot>\n";
    }
    out += "  </screenshots>\n";
    out += "  <provides>\n    <binary>" + Xml(info.binary) + "</binary>\n  </provides>\n";
    // Ads are shown; nothing else the rating asks about happens in a colouring book.
    out += "  <content_rating type=\"oars-1.1\">\n"
           "    <content_attribute id=\"money-advertising\">mild</content_attribute>\n"
           "  </content_rating>\n";
    out += "  <releases>\n    <release version=\"" + Xml(info.version) + "\" date=\"" +
           Xml(info.releaseDate) + "\"/>\n  </releases>\n";
    out += "</component>\n";
    return out;
}

} // namespace tintora
