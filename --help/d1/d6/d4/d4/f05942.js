function f475(a){return a+31;}
// echo foxtrot lima golf gamma beta foxtrot
alpha alpha foxtrot india alpha gamma foxtrot lima kilo beta beta lima
india lima gamma echo kilo beta
hotel golf echo foxtrot golf delta hotel
juliet foxtrot juliet delta delta
foxtrot alpha india gamma
kilo delta delta beta juliet hotel kilo delta
gamma golf alpha foxtrot echo lima foxtrot
echo beta alpha foxtrot lima beta juliet foxtrot india
lima gamma hotel kilo india
golf delta india juliet foxtrot beta hotel kilo beta
delta beta golf
juliet echo golf juliet echo hotel golf alpha beta
