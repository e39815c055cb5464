#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Core/Popup.h"
#include "Game/Utility/Bundle.h"

/// A popup that sells products of the platform's store: it shows their prices, and grants them while it is enabled.
class StorePopup : public Popup {
public:
    struct Product {
        std::string_view id;
        Bundle contents;
    };

    void GetPrices();

protected:
    struct PriceLabel {
        std::string_view productId;
        Ref<Text> text;
    };

    explicit StorePopup(std::string analyticsName) : screenName_(std::move(analyticsName)) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopSelling(); }
    /// Until it is enabled again it grants nothing: what is paid for meanwhile waits for another screen.
    void StopSelling() { sale_.End(); }
    /// One for each product on sale.
    virtual std::vector<PriceLabel> PriceLabels() const = 0;
    /// Grants a product that has been paid for.
    virtual void CheckPurchase(const std::string& productId) = 0;

    static void Buy(std::string_view productId);
    static void Grant(const Bundle& bundle);
    /// Outside a level it also tells the player where the boosters went.
    static void GrantWithNotice(const Bundle& bundle);

private:
    std::string screenName_;
    Span sale_;
};
