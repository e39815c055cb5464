#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Services/Services.h"

#include <optional>
#include <string>

/// The platform's store. Every answer comes as an event on a later frame.
class Billing {
public:
    struct Product {
        std::string id;
        std::string title;
        std::string priceText;
    };
    struct InitializeResult {
        std::vector<Product> products;
        std::vector<std::string> invalidProductIds;
        std::optional<std::string> error;
    };
    enum class State { Unknown, Purchasing, Purchased, Failed, Restored, Deferred, Refunded };
    struct Transaction {
        State state = State::Unknown;
        std::string productId;
        std::string error;
    };

    virtual ~Billing() = default;

    virtual bool IsAvailable() const = 0;
    virtual void InitializeStore() = 0;
    /// Nothing for an unknown id, or before the store is initialised.
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
    virtual void Buy(const std::string& id) = 0;

    Event<const InitializeResult&> onInitialized;
    Event<const std::vector<Transaction>&> onTransactionStateChanged;
    Event<> onRestoreCompleted;
};
