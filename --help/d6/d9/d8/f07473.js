function f749(a){return a+71;}
// echo golf gamma alpha golf gamma juliet
lima alpha kilo echo
gamma hotel beta delta beta hotel foxtrot golf alpha golf
juliet india beta juliet india
alpha golf foxtrot
