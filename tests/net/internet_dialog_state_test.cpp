/*
 * Tests the state behind the internet connection dialog without any window: which radio buttons
 * are checked, which controls show or are greyed, what the Connect button says, and what a
 * connection attempt asks the caller to do. The state is built from the stored connection type and
 * changed by click with control ids. pressConnect starts an attempt and returns a step naming the
 * request and its target. listenStarted, connectFailed, takeFailed or connected then report how
 * the attempt went, and connected fills the stored last-connection record and gives the role and
 * local side. A helper that cuts text to whole characters is tested last.
 */
#include "net/internet_dialog_state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "net/internet_controls.h"

namespace tessarine::net {
namespace {

namespace id = internet_id;
using settings::ConnectionType;

// Every control in the dialog's table, so the layout test checks each one and not only the
// controls that switch.
std::vector<int> allIds() {
    std::vector<int> ids;
    for (const auto& c : internetControls()) {
        ids.push_back(c.id);
    }
    return ids;
}

// One layout to check: which radio buttons to click, whether to start an attempt, and which
// controls must then show and which of those must be greyed.
struct LayoutCase {
    const char* name;
    bool server;
    bool byAddress;
    bool busy;
    std::set<int> shownOfGroups;  // among both groups and the status line
    std::set<int> grey;           // among the controls on show
    bool bothAddresses = false;   // an IPv6 address for the second line next to the IPv4 one
};

// The controls shown in the idle server and client modes and those greyed during an attempt,
// compared as plain ids.
const std::set<int> kServerGroup = {1055, 2002, 2004, 1058, 1024};
const std::set<int> kClientGroup = {1044, 1043, 1047, 1042, 1046};
const std::set<int> kChoosersGrey = {1045, 1039, 1040, 3010};
// Given only to cases that show the second address line, which then appears in the idle server
// layout.
const LocalAddresses kBothAddresses{"192.0.2.7", "2001:db8::7"};

TEST(InternetDialogState, LayoutFollowsBusyTypeAndNaming) {
    const std::vector<LayoutCase> cases = {
        {"server idle", true, false, false, kServerGroup, {}},
        {"server waiting", true, false, true, {1048}, kChoosersGrey},
        {"client by host", false, false, false, kClientGroup, {1047}},
        {"client by address", false, true, false, kClientGroup, {1046}},
        {"client connecting to host", false, false, true, {1048}, kChoosersGrey},
        {"client connecting to address", false, true, true, {1048}, kChoosersGrey},
        {"server idle with an IPv6 line",
         true,
         false,
         false,
         {1055, 2002, 2004, 1058, 1059, 1024},
         {},
         true},
        {"server waiting with an IPv6 line", true, false, true, {1048}, kChoosersGrey, true},
        {"client with an IPv6 line", false, false, false, kClientGroup, {1047}, true},
    };
    // Every control whose visibility depends on the mode: both groups, the IPv6 line and the
    // status line. Any control outside this set must show in every layout.
    std::set<int> switching = kServerGroup;
    switching.insert(id::Ipv6Address);
    switching.insert(kClientGroup.begin(), kClientGroup.end());
    switching.insert(id::Status);

    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        InternetDialogState state(ConnectionType::Client);
        if (c.bothAddresses) {
            state.setLocalAddresses(kBothAddresses);
        }
        if (c.server) {
            state.click(id::StartServer);
        }
        if (c.byAddress) {
            state.click(id::ByAddress);
        }
        if (c.busy) {
            // Both texts are passed so either naming mode has a target; a server's Listen makes
            // the dialog busy only once listenStarted reports it.
            const ConnectStep step = state.pressConnect("example.org", "10.0.0.1");
            if (step.request == ConnectRequest::Listen) {
                state.listenStarted();
            }
        }
        EXPECT_EQ(state.busy(), c.busy);
        for (int control : allIds()) {
            // A switching control shows only when the case lists it; any other always shows.
            const bool shown = !switching.contains(control) || c.shownOfGroups.contains(control);
            EXPECT_EQ(state.visible(control), shown) << control;
            // Greying is checked only for shown controls, since the cases say nothing about hidden
            // ones.
            if (shown) {
                EXPECT_EQ(state.enabled(control), !c.grey.contains(control)) << control;
            }
        }
    }
}

TEST(InternetDialogState, RadioPairsAreIndependentAndRelayOutTheDialog) {
    InternetDialogState state(ConnectionType::Client);
    // The naming and moves clicks come before the type click, showing that a click in one pair
    // never resets another pair.
    state.click(id::ByAddress);
    state.click(id::Second);
    state.click(id::StartServer);
    EXPECT_TRUE(state.checked(id::StartServer));
    EXPECT_FALSE(state.checked(id::ConnectToServer));
    EXPECT_TRUE(state.checked(id::ByAddress));
    EXPECT_FALSE(state.checked(id::ByHost));
    EXPECT_TRUE(state.checked(id::Second));
    EXPECT_FALSE(state.checked(id::First));
    EXPECT_TRUE(state.visible(id::MovesGroup));
    EXPECT_FALSE(state.visible(id::ConnectGroup));

    // Back to the client: the address stays the way of naming the server.
    state.click(id::ConnectToServer);
    EXPECT_TRUE(state.visible(id::AddressEdit));
    EXPECT_TRUE(state.enabled(id::AddressEdit));
    // Only the edit matching the naming choice accepts input.
    EXPECT_FALSE(state.enabled(id::HostEdit));
    state.click(id::ByHost);
    EXPECT_TRUE(state.enabled(id::HostEdit));
    EXPECT_FALSE(state.enabled(id::AddressEdit));
}

TEST(InternetDialogState, OpensWithTheStoredTypeHostAndFirst) {
    const std::vector<std::pair<ConnectionType, int>> cases = {
        {ConnectionType::Server, id::StartServer},
        {ConnectionType::Client, id::ConnectToServer},
        {ConnectionType::Unset, id::ConnectToServer},
    };
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const InternetDialogState state(type);
        EXPECT_TRUE(state.checked(expected));
        EXPECT_FALSE(
            state.checked(expected == id::StartServer ? id::ConnectToServer : id::StartServer));
        // Whatever the stored type, the dialog opens naming by host and moving first, with no
        // attempt under way.
        EXPECT_TRUE(state.checked(id::ByHost));
        EXPECT_FALSE(state.checked(id::ByAddress));
        EXPECT_TRUE(state.checked(id::First));
        EXPECT_FALSE(state.checked(id::Second));
        EXPECT_FALSE(state.busy());
        EXPECT_EQ(state.visible(id::MovesGroup), expected == id::StartServer);
        EXPECT_EQ(state.visible(id::ConnectGroup), expected != id::StartServer);
        EXPECT_FALSE(state.visible(id::Status));
        EXPECT_STREQ(state.connectText(), "Connect");
    }
}

TEST(InternetDialogState, ClientAttemptShowsItsTargetAndFailsBackToIdle) {
    InternetDialogState state(ConnectionType::Unset);
    // An unset type opens as a client naming by host, so the host text is the target and the
    // address text is not used.
    ConnectStep step = state.pressConnect("example.org", "10.0.0.1");
    EXPECT_EQ(step.request, ConnectRequest::ConnectToHost);
    EXPECT_EQ(step.target, "example.org");
    EXPECT_EQ(state.status(), "Connecting to host : example.org");
    EXPECT_STREQ(state.connectText(), "Abort");

    // connectFailed returns true for a failure of the live attempt and puts the dialog back to
    // idle, with the status cleared and the type buttons usable again.
    EXPECT_TRUE(state.connectFailed());
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(state.status(), "");
    EXPECT_STREQ(state.connectText(), "Connect");
    EXPECT_TRUE(state.visible(id::ConnectGroup));
    EXPECT_TRUE(state.enabled(id::StartServer));

    state.click(id::ByAddress);
    step = state.pressConnect("example.org", "10.0.0.1");
    EXPECT_EQ(step.request, ConnectRequest::ConnectToAddress);
    EXPECT_EQ(step.target, "10.0.0.1");
    EXPECT_EQ(state.status(), "Connecting to IP address : 10.0.0.1");

    // Abort: a failure reported afterwards belongs to a given-up attempt and is not told.
    EXPECT_EQ(state.pressConnect("", "").request, ConnectRequest::Abort);
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(state.status(), "");
    EXPECT_FALSE(state.connectFailed());
    // The by-address choice survives the abort, so the address edit stays the enabled one.
    EXPECT_TRUE(state.enabled(id::AddressEdit));
    EXPECT_FALSE(state.enabled(id::HostEdit));
}

TEST(InternetDialogState, ServerWaitsOnlyOnceListening) {
    InternetDialogState state(ConnectionType::Server);
    EXPECT_EQ(state.pressConnect("x", "y").request, ConnectRequest::Listen);
    EXPECT_FALSE(state.busy());  // a listener that failed to start leaves the dialog as it was
    EXPECT_STREQ(state.connectText(), "Connect");

    // listenStarted is where the dialog turns busy, shows the waiting status and offers Abort.
    state.listenStarted();
    EXPECT_TRUE(state.busy());
    EXPECT_EQ(state.status(), "Waiting for connect ...");
    EXPECT_STREQ(state.connectText(), "Abort");

    // takeFailed returns a waiting server to idle with the server group still on show.
    state.takeFailed();
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(state.status(), "");
    EXPECT_TRUE(state.visible(id::MovesGroup));
    EXPECT_TRUE(state.enabled(id::ConnectToServer));
}

TEST(InternetDialogState, ConnectionDecidesRoleSideAndWhatIsRemembered) {
    struct Case {
        const char* name;
        // type, naming and moves are control ids, clicked in that order.
        int type;
        int naming;
        int moves;
        NetRole role;
        board::Side side;
        settings::LastConnection stored;
    };
    // Longer than the dialog reads, so the cut to 255 characters and the stored cut to 79 both
    // show.
    const std::string longHost(300, 'h');
    // A server keeps its side choice and stores only its type; a client is O in both cases here,
    // whichever moves button was clicked, and stores either the host cut to 79 characters or the
    // address in its short written form.
    const std::vector<Case> cases = {
        {"server moving first",
         id::StartServer,
         id::ByHost,
         id::First,
         NetRole::Server,
         board::Side::X,
         {"old ip", "old host", ConnectionType::Server}},
        {"server moving second",
         id::StartServer,
         id::ByHost,
         id::Second,
         NetRole::Server,
         board::Side::O,
         {"old ip", "old host", ConnectionType::Server}},
        {"client by host",
         id::ConnectToServer,
         id::ByHost,
         id::First,
         NetRole::Client,
         board::Side::O,
         {"old ip", std::string(79, 'h'), ConnectionType::Client}},
        {"client by address",
         id::ConnectToServer,
         id::ByAddress,
         id::Second,
         NetRole::Client,
         board::Side::O,
         {"2001:db8::a:0:0:1", "old host", ConnectionType::Client}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InternetDialogState state(ConnectionType::Unset);
        state.click(c.type);
        state.click(c.naming);
        state.click(c.moves);
        // The address is kept as the address it names, whatever was typed around it.
        const ConnectStep step = state.pressConnect(longHost, " [2001:0DB8:0:0:A:0:0:1] ");
        if (step.request == ConnectRequest::Listen) {
            state.listenStarted();
        } else {
            // What is typed is read up to 255 characters.
            EXPECT_EQ(step.target.size(), c.naming == id::ByHost ? 255u : 25u);
            EXPECT_EQ(step.address.has_value(), c.naming == id::ByAddress);
        }
        // Starting from old values shows which fields each connection overwrites and which it
        // leaves.
        settings::LastConnection last{"old ip", "old host", ConnectionType::Unset};
        const NetOutcome outcome = state.connected(last);
        EXPECT_EQ(outcome.role, c.role);
        EXPECT_EQ(outcome.localSide, c.side);
        EXPECT_EQ(last.ip, c.stored.ip);
        EXPECT_EQ(last.host, c.stored.host);
        EXPECT_EQ(last.type, c.stored.type);
    }
}

TEST(InternetDialogState, TextsAreCutBetweenCharacters) {
    // The count is of characters, not bytes: a multi-byte character is kept whole or dropped
    // whole, never split, and a count of 0 gives the empty string.
    EXPECT_EQ(firstCharacters("abc", 2), "ab");
    EXPECT_EQ(firstCharacters("abc", 5), "abc");
    EXPECT_EQ(firstCharacters("h\xC3\xA9te", 2), "h\xC3\xA9");
    EXPECT_EQ(firstCharacters("\xE2\x82\xAC\xE2\x82\xAC", 1), "\xE2\x82\xAC");
    EXPECT_EQ(firstCharacters("abc", 0), "");
}

}  // namespace
}  // namespace tessarine::net
