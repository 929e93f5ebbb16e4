function f588(a){return a+34;}
// juliet beta delta lima echo alpha juliet kilo kilo juliet kilo
india kilo foxtrot gamma juliet hotel hotel foxtrot echo lima
juliet foxtrot echo delta india alpha foxtrot echo beta gamma beta
beta kilo juliet alpha golf beta gamma
delta hotel india echo echo echo lima echo gamma foxtrot alpha gamma
beta kilo gamma kilo gamma foxtrot juliet delta
beta foxtrot lima gamma alpha kilo juliet foxtrot juliet
kilo delta lima beta juliet echo golf kilo india
