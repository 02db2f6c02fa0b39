/*
 * Gives each outcome kind a name for logs, turns an outcome into the refusal text sent to the
 * other computer, and reads a received refusal text back into an outcome. The certificate warning
 * is built from a fixed head and tail around the peer's name. RefusalText and OutcomeOfRefusal
 * share those two constants, so they have to stay in step. If either piece changes, a received
 * warning is no longer recognised and falls back to RefusedByPeer.
 */
#include "engines/lan/TransferOutcome.h"

namespace orvane::lan {

namespace {

// The certificate warning as copies send it: the name is the only variable part.
const QString kCertificateChangedHead = QStringLiteral("Warning: the other computer (");
const QString kCertificateChangedTail =
    QStringLiteral(") presents a different certificate than the one you trusted before. "
                   "The connection was refused; if that computer's program was reinstalled, pair it again.");

} // namespace

// Every enumerator has its own case and there is no default. The final "?" is reached only by a
// value outside the enumerators, such as one cast from an int.
const char *KindName(OutcomeKind kind)
{
    switch (kind) {
    case OutcomeKind::Done: return "Done";
    case OutcomeKind::IdentityUnavailable: return "IdentityUnavailable";
    case OutcomeKind::TransferPortUnavailable: return "TransferPortUnavailable";
    case OutcomeKind::DiscoveryPortUnavailable: return "DiscoveryPortUnavailable";
    case OutcomeKind::OutOfScope: return "OutOfScope";
    case OutcomeKind::PeerClosedConnection: return "PeerClosedConnection";
    case OutcomeKind::ConnectionClosed: return "ConnectionClosed";
    case OutcomeKind::ConnectionFailed: return "ConnectionFailed";
    case OutcomeKind::NoAnswer: return "NoAnswer";
    case OutcomeKind::PairingTimedOut: return "PairingTimedOut";
    case OutcomeKind::PairingNotConfirmed: return "PairingNotConfirmed";
    case OutcomeKind::CodeNotConfirmed: return "CodeNotConfirmed";
    case OutcomeKind::PairingBusy: return "PairingBusy";
    case OutcomeKind::WrongPassword: return "WrongPassword";
    case OutcomeKind::IncompatibleVersion: return "IncompatibleVersion";
    case OutcomeKind::NotThisProgram: return "NotThisProgram";
    case OutcomeKind::NoIdentity: return "NoIdentity";
    case OutcomeKind::CertificateChanged: return "CertificateChanged";
    case OutcomeKind::OtherComputersRefused: return "OtherComputersRefused";
    case OutcomeKind::NoCertificate: return "NoCertificate";
    case OutcomeKind::NotUnderstood: return "NotUnderstood";
    case OutcomeKind::RefusedByPeer: return "RefusedByPeer";
    case OutcomeKind::TransferStalled: return "TransferStalled";
    case OutcomeKind::Cancelled: return "Cancelled";
    case OutcomeKind::StreamNotAccepted: return "StreamNotAccepted";
    case OutcomeKind::StreamTooLarge: return "StreamTooLarge";
    case OutcomeKind::TooManyStreams: return "TooManyStreams";
    case OutcomeKind::CannotStoreIn: return "CannotStoreIn";
    case OutcomeKind::CannotReceive: return "CannotReceive";
    case OutcomeKind::ReceivedIncomplete: return "ReceivedIncomplete";
    case OutcomeKind::TransferRefused: return "TransferRefused";
    case OutcomeKind::TransferIgnored: return "TransferIgnored";
    case OutcomeKind::TransferCancelledByPeer: return "TransferCancelledByPeer";
    case OutcomeKind::TransferFailed: return "TransferFailed";
    }
    return "?";
}

// Kinds with a fixed sentence return it, with their detail field filling %1. Any kind not listed,
// such as RefusedByPeer or TransferRefused, returns o.reason as it stands, which may be empty.
QString RefusalText(const Outcome &o)
{
    switch (o.kind) {
    case OutcomeKind::PairingNotConfirmed: return QStringLiteral("The pairing was not confirmed.");
    case OutcomeKind::CodeNotConfirmed: return QStringLiteral("The other user did not confirm the pairing code.");
    case OutcomeKind::PairingBusy: return QStringLiteral("Another pairing is waiting for an answer; try again in a moment.");
    case OutcomeKind::WrongPassword: return QStringLiteral("The other computer answered with a wrong password.");
    case OutcomeKind::IncompatibleVersion:
        return QStringLiteral("The other computer runs a version of the program this one cannot talk to.");
    case OutcomeKind::NotThisProgram: return QStringLiteral("The other computer is not a copy of this program.");
    case OutcomeKind::NoIdentity: return QStringLiteral("The other computer did not say who it is.");
    // The name is placed between head and tail without escaping, so OutcomeOfRefusal can cut it
    // back out by length alone.
    case OutcomeKind::CertificateChanged: return kCertificateChangedHead + o.peer + kCertificateChangedTail;
    case OutcomeKind::NotUnderstood:
        return QStringLiteral("The other computer sent something this program does not understand (%1); the connection was closed.")
            .arg(o.reason);
    case OutcomeKind::StreamNotAccepted:
        return QStringLiteral("Something was sent that this program does not accept; it was refused.");
    case OutcomeKind::StreamTooLarge:
        // This is integer division in decimal megabytes. For example, 2,500,000 bytes reads "2
        // MB", and any size under 1,000,000 bytes reads "0 MB".
        return QStringLiteral("A transfer of %1 MB was refused: it is larger than this program accepts.").arg(o.size / 1000000);
    case OutcomeKind::TooManyStreams: return QStringLiteral("Too many transfers at once.");
    case OutcomeKind::CannotStoreIn: return QStringLiteral("The received file cannot be written in %1.").arg(o.file);
    case OutcomeKind::CannotReceive: return QStringLiteral("The transfer cannot be received: %1").arg(o.reason);
    // Streams refused without a sentence: the other side words these itself.
    case OutcomeKind::TransferIgnored: return QStringLiteral("ignored");
    // A cancel on this side and a cancel by the peer send the same word.
    case OutcomeKind::Cancelled:
    case OutcomeKind::TransferCancelledByPeer: return QStringLiteral("cancelled");
    // Kinds whose detail is the reason text itself, including Done, pass that text through
    // unchanged.
    default: return o.reason;
    }
}

Outcome OutcomeOfRefusal(const QString &reason)
{
    // The length test requires at least one character between head and tail. A text that is
    // exactly head plus tail, with an empty name, therefore stays RefusedByPeer, and head and tail
    // can never overlap.
    if (reason.startsWith(kCertificateChangedHead) && reason.endsWith(kCertificateChangedTail)
        && reason.size() > kCertificateChangedHead.size() + kCertificateChangedTail.size()) {
        Outcome o = Outcome::of(OutcomeKind::CertificateChanged);
        // The name starts right after the head, and its length is the total minus both pieces.
        // With a 135-character reason, a 30-character head and a 100-character tail, it would be
        // the 5 characters starting at index 30.
        o.peer = reason.mid(kCertificateChangedHead.size(),
                            reason.size() - kCertificateChangedHead.size() - kCertificateChangedTail.size());
        return o;
    }
    // Any other text, including an empty one, is kept whole as the peer's own words.
    return Outcome::because(OutcomeKind::RefusedByPeer, reason);
}

} // namespace orvane::lan
