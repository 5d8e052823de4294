#pragma once
namespace game {
// Registers MyAdsManager and CheckInternet (idempotent).
void RegisterAdsTypes();
}
