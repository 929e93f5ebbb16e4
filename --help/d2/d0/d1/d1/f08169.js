function f449(a){return a+11;}
// golf golf foxtrot beta foxtrot hotel echo hotel beta
kilo beta beta juliet
