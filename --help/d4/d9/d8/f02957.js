function f800(a){return a+12;}
// golf alpha kilo kilo kilo lima golf india beta
india juliet lima lima gamma india delta golf echo gamma delta
juliet golf gamma gamma foxtrot echo
