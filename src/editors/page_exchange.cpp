/*
 * Shows the channel matrix in its exchange mode: it refreshes the exchange data, shows the frame
 * and focuses the map.
 */
#include "editors/page_exchange.h"

void PageExchange::build() {
    Update_exchangeData();
    show();
    focusMap();
}
