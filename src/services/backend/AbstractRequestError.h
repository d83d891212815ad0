#pragma once
// Outcomes of a request in which no HTTP answer could be handled. A request
// gets exactly one outcome: a completion with the answer, or one of these.
//
//   CancelledError       cancelled while queued or running (-1)
//   NoConnectionError    no HTTP answer: network, time-out, unreachable (-2)
//   ProtocolError        could not be built ("Misformed request."), or its
//                        background task expired (-3)
//   ResponseStatusError  any status given to it; nothing here makes one
//
// ToString gives the class's full name, then, when there is a message,
// "- ErrorMessage: " and the message with no blank before it.

#include <optional>
#include <string>

#include "services/backend/ResponseStatusCodes.h"

namespace services {

class AbstractRequestError {
public:
    virtual ~AbstractRequestError() = default;

    virtual std::string ToString() const;
    virtual ResponseStatusCodes GetResponseStatus() const = 0;
    // The status number as decimal text ("-2" for a missing connection).
    std::string GetErrorCodeStr() const;
    const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }

protected:
    AbstractRequestError() = default;
    explicit AbstractRequestError(std::string message) : errorMessage_(std::move(message)) {}
    virtual const char* FullName() const = 0;

private:
    std::optional<std::string> errorMessage_;
};

class CancelledError final : public AbstractRequestError {
public:
    CancelledError() = default;
    explicit CancelledError(std::string message) : AbstractRequestError(std::move(message)) {}
    ResponseStatusCodes GetResponseStatus() const override { return ResponseStatusCodes::Cancelled; }

protected:
    const char* FullName() const override { return "services::CancelledError"; }
};

class NoConnectionError final : public AbstractRequestError {
public:
    NoConnectionError() = default;
    explicit NoConnectionError(std::string message) : AbstractRequestError(std::move(message)) {}
    ResponseStatusCodes GetResponseStatus() const override { return ResponseStatusCodes::NoConnection; }

protected:
    const char* FullName() const override { return "services::NoConnectionError"; }
};

class ProtocolError final : public AbstractRequestError {
public:
    static constexpr const char* MISFORMED_MESSAGE = "Misformed request.";
    static constexpr const char* EXPIRED_MESSAGE = "Task running this WebRequest expired.";

    ProtocolError() = default;
    explicit ProtocolError(std::string message) : AbstractRequestError(std::move(message)) {}
    ResponseStatusCodes GetResponseStatus() const override { return ResponseStatusCodes::ProtocolError; }

protected:
    const char* FullName() const override { return "services::ProtocolError"; }
};

class ResponseStatusError final : public AbstractRequestError {
public:
    explicit ResponseStatusError(ResponseStatusCodes status) : responseStatus_(status) {}
    ResponseStatusError(ResponseStatusCodes status, std::string message)
        : AbstractRequestError(std::move(message)), responseStatus_(status) {}
    ResponseStatusCodes GetResponseStatus() const override { return responseStatus_; }

protected:
    const char* FullName() const override { return "services::ResponseStatusError"; }

private:
    ResponseStatusCodes responseStatus_;
};

}  // namespace services
