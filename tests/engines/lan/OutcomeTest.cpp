// Outcomes of the tethering engine as they travel: the reason texts a
// refusal carries to the other computer (which older copies show as they
// receive them, so they never change), and a received refusal read back.
#include "engines/lan/TransferOutcome.h"

#include <gtest/gtest.h>

using namespace orvane::lan;

namespace {

// Builds an Outcome of the given kind, then lets the lambda fill the fields that Outcome::of
// leaves unset (peer, size, file), so a case needing such a field still fits in one
// brace-initialized table entry.
Outcome With(OutcomeKind kind, const std::function<void(Outcome &)> &detail)
{
    Outcome o = Outcome::of(kind);
    detail(o);
    return o;
}

// Each expected text is the exact sentence sent to the other computer; since older copies show
// received text as it arrives, any edit to a wording in RefusalText breaks this test on purpose.
TEST(TransferOutcomes, RefusalsCarryTheTextsEveryCopySends)
{
    // Pairs an outcome with the sentence RefusalText must produce for it; the size case works out
    // as 268435457 / 1,000,000 = 268.4, shown as 268 MB.
    struct Case {
        Outcome outcome;
        const char *wire;
    };
    const Case cases[] = {
        {Outcome::of(OutcomeKind::PairingNotConfirmed), "The pairing was not confirmed."},
        {Outcome::of(OutcomeKind::CodeNotConfirmed), "The other user did not confirm the pairing code."},
        {Outcome::of(OutcomeKind::PairingBusy), "Another pairing is waiting for an answer; try again in a moment."},
        {Outcome::of(OutcomeKind::WrongPassword), "The other computer answered with a wrong password."},
        {Outcome::of(OutcomeKind::IncompatibleVersion),
         "The other computer runs a version of the program this one cannot talk to."},
        {Outcome::of(OutcomeKind::NotThisProgram), "The other computer is not a copy of this program."},
        {Outcome::of(OutcomeKind::NoIdentity), "The other computer did not say who it is."},
        {With(OutcomeKind::CertificateChanged, [](Outcome &o) { o.peer = "GalveryApp1:Ann 4"; }),
         "Warning: the other computer (GalveryApp1:Ann 4) presents a different certificate than the one you trusted "
         "before. The connection was refused; if that computer's program was reinstalled, pair it again."},
        {Outcome::because(OutcomeKind::NotUnderstood, "no greeting"),
         "The other computer sent something this program does not understand (no greeting); the connection was closed."},
        {Outcome::of(OutcomeKind::StreamNotAccepted), "Something was sent that this program does not accept; it was refused."},
        // Sizes in whole megabytes of 1,000,000 bytes, rounded down.
        {With(OutcomeKind::StreamTooLarge, [](Outcome &o) { o.size = 268435457; }),
         "A transfer of 268 MB was refused: it is larger than this program accepts."},
        {Outcome::of(OutcomeKind::TooManyStreams), "Too many transfers at once."},
        {With(OutcomeKind::CannotStoreIn, [](Outcome &o) { o.file = "/home/ann/Pictures"; }),
         "The received file cannot be written in /home/ann/Pictures."},
        {Outcome::because(OutcomeKind::CannotReceive, "No address to receive on."),
         "The transfer cannot be received: No address to receive on."},
        // Words of their own: the receiver sends the broken connection's reason as it is.
        {Outcome::because(OutcomeKind::ReceivedIncomplete, "The other computer closed the transfer early."),
         "The other computer closed the transfer early."},
        // Streams refused without a sentence: the sender words them itself.
        {Outcome::of(OutcomeKind::TransferIgnored), "ignored"},
        {Outcome::of(OutcomeKind::Cancelled), "cancelled"},
    };
    // Checks every case even after one fails, so a single run reports all changed wordings.
    for (const Case &c : cases) {
        // Labels each failure with the kind's name, since the wire text alone may not show which
        // case it came from.
        SCOPED_TRACE(KindName(c.outcome.kind));
        // Converts the QString so gtest can print both sides when they differ.
        EXPECT_EQ(RefusalText(c.outcome).toStdString(), c.wire);
    }
}

// OutcomeOfRefusal reads a received reason back; these cases expect CertificateChanged with its
// peer restored only for the complete warning that names a peer, and RefusedByPeer otherwise,
// holding the sentence as its reason or no reason when none came.
TEST(TransferOutcomes, AReceivedRefusalIsReadBack)
{
    struct Case {
        const char *situation;
        QString reason;
        Outcome expected;
    };
    // A peer name with its own brackets checks that reading the name back does not stop at the
    // first closing bracket of the name.
    const Outcome changed = With(OutcomeKind::CertificateChanged, [](Outcome &o) { o.peer = "GalveryApp1:Bob (2)"; });
    // Several inputs are RefusalText's own output, so the writer and the reader must change
    // together.
    const Case cases[] = {
        {"the certificate warning, with a name holding brackets", RefusalText(changed), changed},
        {"any other sentence stays the other computer's words", "The other computer answered with a wrong password.",
         Outcome::because(OutcomeKind::RefusedByPeer, "The other computer answered with a wrong password.")},
        {"no reason at all", QString(), Outcome::of(OutcomeKind::RefusedByPeer)},
        {"the warning's start alone is not the warning", "Warning: the other computer (x) is odd",
         Outcome::because(OutcomeKind::RefusedByPeer, "Warning: the other computer (x) is odd")},
        {"the warning without a name", RefusalText(Outcome::of(OutcomeKind::CertificateChanged)),
         Outcome::because(OutcomeKind::RefusedByPeer, RefusalText(Outcome::of(OutcomeKind::CertificateChanged)))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        // Only kind, peer and reason are compared below; other fields of the result are not
        // checked.
        const Outcome got = OutcomeOfRefusal(c.reason);
        // Prints the name of the kind actually read, not just its value.
        EXPECT_EQ(got.kind, c.expected.kind) << KindName(got.kind);
        EXPECT_EQ(got.peer.toStdString(), c.expected.peer.toStdString());
        EXPECT_EQ(got.reason.toStdString(), c.expected.reason.toStdString());
    }
}

} // namespace
