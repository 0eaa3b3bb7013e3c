#pragma once
// Error types raised by the model. Every error carries the message the user sees.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) { }
};

// Arithmetic faults: the platform the model was designed on trapped them; we check for them
// explicitly so that a result never reads "nan" or "inf".
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") { }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") { }
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") { }
};

class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") { }
};

// Error with a numeric code, raised by the day-month edit.
class EWbtException : public Exception {
public:
    EWbtException(const std::string& message, int code) : Exception(message), Code(code) { }
    int Code;
};

class EWbtError : public EWbtException {
public:
    using EWbtException::EWbtException;
};
