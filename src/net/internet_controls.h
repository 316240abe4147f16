#pragma once

#include <optional>
#include <span>
#include <string>

#include "net/local_addresses.h"
#include "vocabulary/dialog_control.h"
#include "vocabulary/shown_text.h"

namespace tessarine::net {

namespace internet_id {
inline constexpr int Connect = 3;  // reads SHOWN_TEXT("Tessarine", "Abort") while an attempt runs
inline constexpr int Help = 3010;
inline constexpr int Cancel = 2;
inline constexpr int TypeGroup = 1045;
inline constexpr int StartServer = 1039;
inline constexpr int ConnectToServer = 1040;
inline constexpr int MovesGroup = 1055;
inline constexpr int First = 2002;
inline constexpr int Second = 2004;
inline constexpr int Address = 1058;
inline constexpr int Ipv6Address = 1059;  // below Address, when both kinds of address are known
inline constexpr int SendByMail = 1024;
inline constexpr int ConnectGroup = 1044;
inline constexpr int ByHost = 1042;
inline constexpr int ByAddress = 1043;
inline constexpr int HostEdit = 1046;
inline constexpr int AddressEdit = 1047;
inline constexpr int Status = 1048;
}  // namespace internet_id

// The caption the dialog is built with, and the title it shows once open.
inline constexpr const char* kInternetCaption = SHOWN_TEXT("Tessarine", "Internet play");
inline constexpr const char* kInternetTitle = SHOWN_TEXT("Tessarine", "InternetPlay");
inline constexpr int kInternetWidth = 238;
inline constexpr int kInternetHeight = 145;
inline constexpr const char* kInternetFont = "MS Sans Serif";
inline constexpr int kInternetFontPoints = 8;

inline constexpr const char* kConnectText = SHOWN_TEXT("Tessarine", "Connect");
inline constexpr const char* kAbortText = SHOWN_TEXT("Tessarine", "Abort");

// The boxes the dialog reports with: failures with the error icon, notes with the information
// icon.
enum class NetBoxIcon { Error, Information };
struct NetBox {
    const char* caption;
    const char* text;
    NetBoxIcon icon = NetBoxIcon::Error;
};
inline constexpr NetBox kConnectToServerFailed{
    SHOWN_TEXT("Tessarine", "Error"),
    SHOWN_TEXT("Tessarine", "Attempt to connect to server failed")};
inline constexpr NetBox kStartServerFailed{
    SHOWN_TEXT("Tessarine", "InternetPlay : Connecting"),
    SHOWN_TEXT("Tessarine", "Attempt to start server failed !")};
inline constexpr NetBox kTakePeerFailed{SHOWN_TEXT("Tessarine", "Error"),
                                        SHOWN_TEXT("Tessarine", "Attempt to connect failed")};
inline constexpr NetBox kAddressUnknown{
    SHOWN_TEXT("Tessarine", "Error"),
    SHOWN_TEXT("Tessarine", "Sorry, but your IP address is unknown.")};
// After "Send by e-mail" on a desktop where nothing handles mail links.
inline constexpr NetBox kNoMailProgram{
    SHOWN_TEXT("Tessarine", "Send by e-mail"),
    SHOWN_TEXT("Tessarine",
               "The address was copied to the clipboard. No mail program was found to send it."),
    NetBoxIcon::Information};

// Every control of the Internet play dialog, in the order it is built.
std::span<const ui::DialogControl> internetControls();

// The server's controls and the client's; the dialog never shows both at once.
std::span<const int> serverControls();
std::span<const int> clientControls();

// The lines that tell the player the addresses a friend connects to: the first names the IPv4
// address, or the IPv6 one when there is no other; the second, empty unless both are known, the
// IPv6 address.
struct AddressLines {
    std::string first;
    std::string second;

    friend bool operator==(const AddressLines&, const AddressLines&) = default;
};
AddressLines addressLines(const LocalAddresses& addresses);

// What "Send by e-mail" puts on the clipboard: each known address on a line of its own, the IPv4
// one first; none when no address is known.
std::optional<std::string> clipboardAddresses(const LocalAddresses& addresses);

}  // namespace tessarine::net
