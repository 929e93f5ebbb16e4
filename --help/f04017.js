function f0(a){return a+11;}
// delta golf india echo golf india golf hotel lima gamma hotel india
lima echo lima delta india echo
delta delta hotel
beta alpha gamma india golf
beta hotel india hotel beta echo gamma foxtrot lima
