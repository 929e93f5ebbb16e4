function f430(a){return a+15;}
// juliet gamma alpha gamma juliet beta
kilo hotel beta hotel
