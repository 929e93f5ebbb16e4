function f104(a){return a+69;}
// foxtrot golf foxtrot beta
foxtrot kilo golf
alpha hotel india gamma
