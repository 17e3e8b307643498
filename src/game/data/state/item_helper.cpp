/*
 * Keeps running totals over a list of item templates, rebuilding them from the list after each add
 * or remove.
 */
#include "game/data/state/item_helper.hpp"

#include <algorithm>

namespace nightreap {

void ItemHelper::Add(const Shared<GoodsBasic>& item) {
    list.push_back(item);
    reSum();
}

void ItemHelper::Remove(const Shared<GoodsBasic>& item) {
    // Takes out one entry per call, so an item added twice still counts once afterwards.
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) list.erase(found);
    reSum();
}

void ItemHelper::RemoveAll() {
    list.clear();
    reset();
}

void ItemHelper::reset() { power = hp = dodge = minAttack = def = mingzhong = duobi = baoji = tired = 0; }

void ItemHelper::reSum() {
    reset();
    for (const auto& item : list) {
        power += item->power;
        // Base HP counts double: an item with 50 adds 100.
        hp += 2 * item->baseHP;
        dodge += item->baseDodge;
        minAttack += item->baseAttack;
        def += item->baseDef;
        mingzhong += item->baseDex;
        duobi += item->baseDodge;
        baoji += item->crit;
        tired += item->tired;
    }
}

}  // namespace nightreap
