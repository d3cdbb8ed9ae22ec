/*
 * Keeps the hero's energy and shows it as a bar that empties towards the left. startMinusEnergy
 * sets the level back to 50 and starts the timer, and addEnergy raises the level in between.
 * OrbitumGameLayerBase::instance must be set while the timer runs, because the last step calls the
 * hero through it.
 */
#include "Classes/scene/Orbitum/OBEnergyProgress.h"

#include "Classes/scene/Orbitum/OBLeadSprite.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "engine/core/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

bool OBEnergyProgress::init() {
    addChild(engine::Sprite::create("re_cao.png"));
    bar_ = engine::ProgressTimer::create(engine::Sprite::create("re_cao_loading.png"));
    bar_->setType(engine::ProgressTimer::Type::Bar);
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    addChild(bar_);
    const engine::Size canvas = engine::director().visibleSize();
    setPosition(canvas.width / 2, canvas.height - kBelowTop);
    setScale(kScale);
    energy_ = kStart;
    updateEnergyUI();
    return true;
}

void OBEnergyProgress::startMinusEnergy() {
    energy_ = kStart;
    schedule(&OBEnergyProgress::minusEnergy, 0);
}

void OBEnergyProgress::stopMinusEnergy() {
    unschedule(&OBEnergyProgress::minusEnergy);
}

void OBEnergyProgress::minusEnergy(float) {
    // The loss is per call, whatever time has passed: 50 lasts about 600 calls, or 10 s at 60
    // calls a second.
    energy_ -= kLossPerStep;
    if (energy_ <= 0) {
        energy_ = 0;
        // Stopping the timer here keeps outOfEnergy from being called again on the next step.
        stopMinusEnergy();
        OrbitumGameLayerBase::instance->getLeadSprite()->outOfEnergy();
    }
    updateEnergyUI();
}

void OBEnergyProgress::addEnergy(float amount) {
    energy_ += amount;
    updateEnergyUI();
}

void OBEnergyProgress::updateEnergyUI() {
    bar_->setPercentage(energy_ / kMaximum * 100);
}
