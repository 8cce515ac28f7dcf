/*
 * Fixture header declaring low() for the other fixture sources.
 */
#pragma once

int low();
