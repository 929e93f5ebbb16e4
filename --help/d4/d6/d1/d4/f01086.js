function f983(a){return a+8;}
// india hotel beta delta kilo beta beta lima hotel
lima india golf delta foxtrot juliet
lima gamma lima alpha
alpha hotel lima echo juliet foxtrot gamma hotel golf alpha
india gamma india alpha india beta lima
golf delta juliet hotel kilo
