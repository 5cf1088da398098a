#pragma once
// The integrated nth-order rate law -dCa/dt = k * Ca^N with Ca = Ca0 * (1 - x):
//   (1 - x)^(1 - N) = 1 + (N - 1) * k * t * Ca0^(N - 1)   for N other than 1,
//   x = 1 - exp(-k * t)                                    for N = 1.
// Pure functions of one parameter line (N, k, Ca0). Nothing is checked: a zero k or time
// scale, or a non-positive Ca0, gives infinities or values that are not numbers.

// Time at which the line reaches conversion x. N counts as 1 from 0.9999999 to 1.0000001,
// both ends included.
double TimeToConversion(double x, double N, double k, double Ca0);

// Conversion that the line reaches at time t. N counts as 1 strictly between 0.9999999 and
// 1.0000001. Only the general formula is limited to 0..1 (a result that is not a number
// becomes 0); the first-order one is not limited.
double ConversionAtTime(double t, double N, double k, double Ca0);

// Rate constant with which the line reaches conversion 0.99 exactly at time T, so that
// TimeToConversion(0.99, N, CompensatedK(T, N, Ca0), Ca0) equals T. Band as for the time.
double CompensatedK(double T, double N, double Ca0);
