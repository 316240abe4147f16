/*
 * Holds the Internet play dialog's table of controls and the two groups of ids shown for the
 * server role and the client role. It also turns the machine's known addresses into the dialog's
 * text lines and the clipboard text. The tables are constexpr arrays handed out as spans that view
 * them in place. Both address helpers prefer the IPv4 address and fall back to the IPv6 one.
 */
#include "net/internet_controls.h"

#include <array>

#include "vocabulary/shown_text.h"

namespace tessarine::net {

namespace {

using K = ui::ControlKind;
using ui::DialogControl;

// The ids are the values named in internet_id, so the dialog state can reach each control here by
// name.
constexpr std::array kControls = {
    DialogControl{3, K::DefaultButton, SHOWN_TEXT("Tessarine", "Connect"), 91, 124, 40, 14},
    DialogControl{3010, K::Button, SHOWN_TEXT("Tessarine", "Help"), 141, 124, 40, 14},
    DialogControl{2, K::Button, SHOWN_TEXT("Tessarine", "Cancel"), 191, 124, 40, 14},
    DialogControl{1045, K::GroupBox, SHOWN_TEXT("Tessarine", "Connection type"), 7, 7, 224, 29},
    DialogControl{1039, K::RadioButton, SHOWN_TEXT("Tessarine", "Start server"), 17, 20, 83, 11},
    DialogControl{1040, K::RadioButton, SHOWN_TEXT("Tessarine", "Connect to server"), 124, 20, 83,
                  11},
    DialogControl{1055, K::GroupBox, SHOWN_TEXT("Tessarine", "You moves ..."), 7, 76, 224, 28},
    DialogControl{2002, K::RadioButton, SHOWN_TEXT("Tessarine", "first"), 18, 89, 58, 9},
    DialogControl{2004, K::RadioButton, SHOWN_TEXT("Tessarine", "second"), 125, 88, 58, 9},
    DialogControl{1058, K::ReadOnlyEdit, "", 7, 50, 165, 11},
    DialogControl{1059, K::ReadOnlyEdit, "", 7, 63, 165, 11},
    DialogControl{1024, K::Button, SHOWN_TEXT("Tessarine", "Send by e-mail"), 172, 48, 59, 14},
    DialogControl{1044, K::GroupBox, SHOWN_TEXT("Tessarine", "Connect to ..."), 7, 49, 224, 68},
    DialogControl{1042, K::RadioButton, SHOWN_TEXT("Tessarine", "host"), 19, 66, 32, 11},
    DialogControl{1043, K::RadioButton, SHOWN_TEXT("Tessarine", "IP address"), 19, 97, 47, 11},
    DialogControl{1046, K::Edit, "", 82, 66, 140, 13},
    DialogControl{1047, K::Edit, "", 82, 95, 140, 13},
    DialogControl{1048, K::CentredText, "", 7, 68, 224, 11},
};

// Ipv6Address (1059) belongs to the server group, but layout hides it again when there is no
// second address line. Status (1048) is in neither group, so layout can show it on its own while
// an attempt runs.
constexpr std::array kServer = {1055, 2002, 2004, 1058, 1059, 1024};
constexpr std::array kClient = {1044, 1043, 1047, 1042, 1046};

}  // namespace

std::span<const DialogControl> internetControls() {
    return kControls;
}
std::span<const int> serverControls() {
    return kServer;
}
std::span<const int> clientControls() {
    return kClient;
}

AddressLines addressLines(const LocalAddresses& addresses) {
    // With no IPv4 address the first line falls back to IPv6, and with neither it shows the
    // "unknown" text.
    const std::optional<std::string>& first = addresses.ipv4 ? addresses.ipv4 : addresses.ipv6;
    AddressLines lines{fillText(shownText(SHOWN_TEXT("Tessarine", "Your IP address is %1")),
                                {first.value_or(shownText(SHOWN_TEXT("Tessarine", "unknown")))}),
                       {}};
    // The second line is filled only when both kinds are known, so the IPv6 address never appears
    // on both lines.
    if (addresses.ipv4 && addresses.ipv6) {
        lines.second = fillText(shownText(SHOWN_TEXT("Tessarine", "IPv6: %1")), {*addresses.ipv6});
    }
    return lines;
}

std::optional<std::string> clipboardAddresses(const LocalAddresses& addresses) {
    // With both known, the IPv4 address, a newline, then the IPv6 one. Otherwise it returns
    // whichever one is known, or nullopt when neither is.
    if (addresses.ipv4 && addresses.ipv6) {
        return *addresses.ipv4 + '\n' + *addresses.ipv6;
    }
    return addresses.ipv4 ? addresses.ipv4 : addresses.ipv6;
}

}  // namespace tessarine::net
