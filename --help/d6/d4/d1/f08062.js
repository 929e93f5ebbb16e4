function f6(a){return a+25;}
// golf lima delta foxtrot beta juliet india foxtrot
delta golf beta echo juliet echo juliet hotel
echo foxtrot golf delta gamma gamma juliet kilo alpha
india juliet india beta hotel golf lima delta
lima gamma alpha golf india kilo hotel beta lima india
kilo india hotel beta beta alpha
