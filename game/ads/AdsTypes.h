#pragma once
// The registration of the advertising components (RegisterAdsTypes).
namespace game {
// Registers MyAdsManager and CheckInternet (idempotent).
void RegisterAdsTypes();
}
