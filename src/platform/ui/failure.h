#pragma once

#include <QString>

#include <functional>

namespace orvi {

/// A failure that the pupil is told of: the message box, and for the log what was being done and why it failed. The
/// workbooks tell every one through `Ilmoita_virhe` (framework/signin/failure_notice.h), and the reader through its
/// boxes' `Lukijan_ilmoitukset::Ilmoita_virhe` (reader/services/messages.h); each logs it first. A module below them
/// hands its failures up through a signal of its own.
struct Failure {
    enum class Box { Error, Warning, Information };

    QString title;
    QString text;
    /// What was being done, in the log's words, such as "Harjoituksen lataus".
    QString doing;
    /// For the log: the file and the system's words. The text stands there when this is empty.
    QString reason;
    Box box = Box::Error;
};

/// How a window below the programs' own hands a failure up to be told (and logged).
using TellFailure = std::function<void(const Failure&)>;

} // namespace orvi
