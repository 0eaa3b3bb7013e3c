#pragma once
// Errors of the scenario file codec. They all derive from EScenarioError, so a caller can
// tell a bad file from a fault of the program.

#include "model/Errors.h"

class EScenarioError : public Exception {
public:
    using Exception::Exception;
};

// The data ended before an item was complete.
class EStreamReadError : public EScenarioError {
public:
    EStreamReadError() : EScenarioError("Stream read error") { }
};

// A value carries a tag its field does not accept, or a value no field can hold.
class EInvalidPropertyValue : public EScenarioError {
public:
    EInvalidPropertyValue() : EScenarioError("Invalid property value") { }
};

// A scenario file that cannot be opened or read, its name in the message.
class EScenarioFileError : public Exception {
public:
    using Exception::Exception;
};
