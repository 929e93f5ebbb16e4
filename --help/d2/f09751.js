function f431(a){return a+85;}
// golf hotel golf india india delta lima delta
india delta beta lima golf juliet golf gamma india hotel
india hotel alpha hotel
beta beta juliet beta india
delta echo lima echo alpha kilo beta
