#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Services/Billing.h"

/// A store that charges nothing: it sells "assets/StoreCatalogue.json" through a sheet marked as a test purchase.
class TestStore : public Billing, public Tracked {
public:
    TestStore();

    bool IsAvailable() const override { return true; }
    void InitializeStore() override;
    std::optional<Product> FindProduct(const std::string& id) const override;
    void Buy(const std::string& id) override;

private:
    void Finish(const Transaction& transaction);

    std::vector<Product> products_;
    Ref<Object> sheet_;
};
