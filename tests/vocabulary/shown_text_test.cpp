#include "vocabulary/shown_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "net/internet_controls.h"
#include "records/psq_reader.h"

namespace tessarine {
namespace {

TEST(FillText, PutsValuesInTheirPlacesInAnyOrder) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"Connecting to host : %1", "Connecting to host : alpha"},
        {"%2 vor %1", "beta vor alpha"},
        {"at most a %2x%2 board, %1", "at most a betaxbeta board, alpha"},
        // A place without a value, a lone percent sign and "%0" stay as they are.
        {"%3 100% %0 %", "%3 100% %0 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillText(c.pattern, {"alpha", "beta"}), c.expected) << c.pattern;
    }
    // A value that looks like a place is not filled in again.
    EXPECT_EQ(fillText("%1 and %2", {"%2", "x"}), "%2 and x");
}

std::string toGerman(const char* english) {
    if (std::strcmp(english, "Your IP address is %1") == 0) {
        return "Ihre IP-Adresse ist %1";
    }
    if (std::strcmp(english, "unknown") == 0) {
        return "unbekannt";
    }
    if (std::strcmp(english, "line %1: %2") == 0) {
        return "Zeile %1: %2";
    }
    if (std::strcmp(english, "the file is empty") == 0) {
        return "Die Datei ist leer";
    }
    return english;
}

TEST(ShownText, CoreTextsFollowTheInstalledTranslatorAndStayEnglishWithout) {
    EXPECT_EQ(net::addressLines({}).first, "Your IP address is unknown");
    setTextTranslator(&toGerman);
    EXPECT_EQ(net::addressLines({"192.0.2.7", {}}).first, "Ihre IP-Adresse ist 192.0.2.7");
    EXPECT_EQ(net::addressLines({}).first, "Ihre IP-Adresse ist unbekannt");
    // A reason is put together when the problem is found, in the language of that moment.
    EXPECT_EQ(records::readPsq("").problem.text(), "Zeile 1: Die Datei ist leer");
    setTextTranslator(nullptr);
    EXPECT_EQ(net::addressLines({"192.0.2.7", {}}).first, "Your IP address is 192.0.2.7");
    EXPECT_EQ(records::readPsq("").problem.text(), "line 1: the file is empty");
}

}  // namespace
}  // namespace tessarine
