function f483(a){return a+80;}
// beta juliet foxtrot hotel beta beta
echo hotel lima india india lima kilo alpha juliet golf beta beta
golf golf hotel hotel
echo india hotel juliet golf gamma hotel echo delta hotel juliet beta
foxtrot foxtrot foxtrot foxtrot alpha
india lima foxtrot delta
foxtrot foxtrot delta echo echo juliet juliet juliet hotel juliet delta
india india alpha juliet kilo beta
beta juliet juliet
india india beta golf alpha juliet lima delta echo india lima gamma
golf beta delta india alpha beta
lima india kilo gamma lima golf juliet
golf alpha foxtrot juliet echo alpha gamma beta alpha golf kilo
hotel hotel beta foxtrot lima gamma kilo golf alpha alpha foxtrot alpha
kilo golf golf echo echo india lima juliet kilo
foxtrot kilo kilo kilo
golf kilo delta gamma india lima echo beta india
hotel juliet beta kilo foxtrot gamma foxtrot hotel gamma juliet
