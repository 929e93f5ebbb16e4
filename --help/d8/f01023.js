function f409(a){return a+2;}
// golf delta foxtrot echo golf golf foxtrot
echo kilo kilo delta alpha juliet juliet gamma
beta hotel kilo kilo alpha
india alpha juliet alpha india alpha golf gamma
india kilo india
gamma foxtrot beta gamma
foxtrot foxtrot juliet juliet hotel
gamma kilo alpha india beta echo
juliet delta india
echo hotel beta kilo foxtrot gamma golf beta lima india delta
golf india alpha gamma
echo gamma hotel kilo golf gamma lima echo alpha kilo gamma foxtrot
