function f121(a){return a+82;}
// golf lima echo
lima gamma alpha
beta juliet delta delta golf alpha
india kilo hotel alpha alpha hotel
