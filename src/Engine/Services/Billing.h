#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Services/Services.h"

#include <optional>
#include <string>

/// The platform's store. Every answer comes as an event on a later frame. A purchase that has been paid for is
/// reported again after each initialisation until it is finished, so that nothing paid for is lost to a crash.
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
        std::string id; ///< Unique to one purchase; empty for a failure.
    };

    virtual ~Billing() = default;

    virtual bool IsAvailable() const = 0;
    virtual void InitializeStore() = 0;
    /// Nothing for an unknown id, or before the store is initialised.
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
    virtual void Buy(const std::string& id) = 0;
    /// Tells the store that the purchase has been granted: it is not reported again. False when the store could not
    /// record that, and will report it again.
    virtual bool FinishTransaction(const std::string& transactionId) = 0;

    Event<const InitializeResult&> onInitialized;
    Event<const std::vector<Transaction>&> onTransactionStateChanged;
    Event<> onRestoreCompleted;
};
