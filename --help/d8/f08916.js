function f513(a){return a+42;}
// lima kilo india delta lima foxtrot gamma hotel hotel beta lima alpha
golf india delta alpha foxtrot delta delta kilo
kilo delta lima india golf
delta lima golf gamma kilo
kilo foxtrot golf alpha hotel gamma gamma alpha alpha delta india
golf juliet alpha juliet india golf
india foxtrot lima golf india kilo beta foxtrot
beta lima kilo alpha golf foxtrot golf
delta hotel foxtrot
foxtrot golf foxtrot delta beta golf india india beta beta echo gamma
